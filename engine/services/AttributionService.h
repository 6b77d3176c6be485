#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/services/ServiceCore.h"

namespace engine {

struct AttributionTransaction {
    std::string productId;
    std::string currencyCode;
    int quantity = 0;
    double unitPrice = 0;
    std::string transactionId;
    std::string receipt;
    std::string signature;
};

// Stand-in for an attribution client. The real client hands out one instance per service key;
// the key lives in the settings file (`sdkKey()`), and a call with another key is recorded as
// such. Keys are never written to the log or the call record.
class AttributionService {
public:
    // The client for a key: selects it for the calls that follow.
    AttributionService& GetInstance(const std::string& key);
    const std::string& sdkKey() const { return settingsKey_; }
    bool usingSettingsKey() const { return !key_.empty() && key_ == settingsKey_; }

    void OptIn();
    void SetAppStore(const std::string& store);
    void Connect();
    void SubscribeToAdImpressions();
    void Transaction(const AttributionTransaction& t);
    void EventWithName(const std::string& name);

    bool optedIn() const { return optedIn_; }
    const std::string& appStore() const { return appStore_; }
    int connectCount() const { return connects_; }
    bool subscribedToAdImpressions() const { return subscribed_; }
    const std::vector<AttributionTransaction>& transactions() const { return transactions_; }
    const std::vector<std::string>& namedEvents() const { return named_; }

    ServiceLog& log() { return log_; }
    void Apply(const nlohmann::ordered_json& settings);

private:
    ServiceLog log_{"Attribution"};
    std::string settingsKey_;
    std::string key_;
    bool optedIn_ = false;
    bool subscribed_ = false;
    int connects_ = 0;
    std::string appStore_;
    std::vector<AttributionTransaction> transactions_;
    std::vector<std::string> named_;
};

}  // namespace engine
