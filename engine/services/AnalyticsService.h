#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/services/AdService.h"
#include "engine/services/ServiceCore.h"

namespace engine {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsEvent {
    std::string name;
    EventParameters parameters;  // in the order given
};

// The ad types the analytics client knows.
enum class AdRevenueType : std::uint8_t { Interstitial, Reward, Banner };

struct AdRevenueReport {
    AdRevenueType adType = AdRevenueType::Banner;
    std::string provider;
    std::string adUnitName;
    std::string location;
    double revenue = 0;
};

struct StorePurchaseReport {
    std::string store;
    std::string currency;
    float amount = 0;
    std::string itemId;
    std::string category;
    std::string receipt;
    std::string signature;
};

// Stand-in for an analytics and remote-configuration client. Initialize reports started at a
// later frame; the remote values (from the settings file or `remoteValues`) arrive
// `remoteConfigDelayFrames` after that and raise every registered updated action. Events are taken
// before the start too, as the real client queues them.
class AnalyticsService {
public:
    void Initialize();
    bool IsInitialized() const { return initialized_; }

    void CustomEvent(const std::string& name, EventParameters parameters = {});
    void AdRevenueEvent(const AdRevenueReport& report);
    void StorePurchaseEvent(const StorePurchaseReport& report);

    // Called whenever remote values arrive.
    void RemoteConfigsUpdated(std::function<void()> action);
    bool RemoteConfigsReady() const { return configReady_; }
    std::string GetRemoteConfigForKey(const std::string& key, const std::string& defaultValue) const;

    const std::vector<AnalyticsEvent>& events() const { return events_; }
    const std::vector<AdRevenueReport>& adRevenue() const { return adRevenue_; }
    const std::vector<StorePurchaseReport>& purchases() const { return purchases_; }
    // The number of events named `name`.
    int Count(const std::string& name) const;

    // The values the next remote-configuration answer delivers; when it fails none arrive.
    std::map<std::string, std::string> remoteValues;
    bool remoteConfigFails = false;
    int remoteConfigDelayFrames = 1;

    ServiceLog& log() { return log_; }
    void Apply(const nlohmann::ordered_json& settings);

private:
    ServiceLog log_{"Analytics"};
    bool initialized_ = false;
    bool initializing_ = false;
    bool configReady_ = false;
    std::map<std::string, std::string> config_;
    std::vector<std::function<void()>> configActions_;
    std::vector<AnalyticsEvent> events_;
    std::vector<AdRevenueReport> adRevenue_;
    std::vector<StorePurchaseReport> purchases_;
};

}  // namespace engine
