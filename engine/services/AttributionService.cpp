/*
 * Records attribution calls in the log and in fields that can be queried later; nothing is posted,
 * so the effect of a call is visible as soon as it returns.
 */
#include "engine/services/AttributionService.h"

#include <nlohmann/json.hpp>

namespace engine {

void AttributionService::Apply(const nlohmann::ordered_json& s) {
    if (s.contains("sdkKey")) settingsKey_ = s.at("sdkKey").get<std::string>();
}

AttributionService& AttributionService::GetInstance(const std::string& key) {
    key_ = key;
    // Logs which kind of key was given, not the key itself. Emptiness is tested first, so an empty
    // key is not reported as the settings key even when none is configured.
    log_.Record("GetInstance", key.empty() ? "<no key>" : key == settingsKey_ ? "<key>" : "<other key>");
    return *this;
}

void AttributionService::OptIn() {
    log_.Record("OptIn");
    optedIn_ = true;
}

void AttributionService::SetAppStore(const std::string& store) {
    log_.Record("SetAppStore", store);
    appStore_ = store;
}

void AttributionService::Connect() {
    log_.Record("Connect");
    // Repeated connects add up, unlike OptIn, where a repeat changes nothing but the log.
    ++connects_;
}

void AttributionService::SubscribeToAdImpressions() {
    log_.Record("SubscribeToAdImpressions");
    subscribed_ = true;
}

void AttributionService::Transaction(const AttributionTransaction& t) {
    log_.Record("Transaction", t.productId + " " + t.currencyCode + " x" + std::to_string(t.quantity) + " " +
                                   std::to_string(t.unitPrice));
    transactions_.push_back(t);
}

void AttributionService::EventWithName(const std::string& name) {
    log_.Record("EventWithName", name);
    named_.push_back(name);
}

}  // namespace engine
