/*
 * Collects reported events, ad revenue and purchases in memory and hands out remote values after a
 * two-step start. Initialize posts the start, and the start posts the arrival of the values. Until
 * that arrival, lookups give the caller's default. Reporting does not depend on the start.
 */
#include "engine/services/AnalyticsService.h"

#include <nlohmann/json.hpp>

namespace engine {

void AnalyticsService::Apply(const nlohmann::ordered_json& s) {
    if (s.contains("remoteConfig"))
        for (const auto& [key, value] : s.at("remoteConfig").items())
            remoteValues[key] = value.is_string() ? value.get<std::string>() : value.dump();
    if (s.contains("remoteConfigFails")) remoteConfigFails = s.at("remoteConfigFails").get<bool>();
    if (s.contains("remoteConfigDelayFrames")) remoteConfigDelayFrames = s.at("remoteConfigDelayFrames").get<int>();
}

void AnalyticsService::Initialize() {
    log_.Record("Initialize", "<key>");
    // The start runs once, so later calls are just logged and do not fetch the values again.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    ServiceDispatcher::Post(Services::defaultDelay(), [this] {
        initialized_ = true;
        initializing_ = false;
        if (remoteConfigFails) return;
        ServiceDelay d = Services::defaultDelay();
        // Replaces the frame part of the default delay and keeps the rest.
        d.frames = remoteConfigDelayFrames;
        ServiceDispatcher::Post(d, [this] {
            // A copy, so later edits to remoteValues do not change what lookups return. It is
            // filled and marked ready before the actions run, because they may read it.
            config_ = remoteValues;
            configReady_ = true;
            log_.Record("RemoteConfigsReceived", std::to_string(config_.size()));
            // An action may register another; it is called from the next arrival on.
            const std::size_t n = configActions_.size();
            for (std::size_t i = 0; i < n; ++i)
                if (configActions_[i]) configActions_[i]();
        });
    });
}

void AnalyticsService::CustomEvent(const std::string& name, EventParameters parameters) {
    std::string detail = name;
    // Level_start with level 3 is logged as "level_start level=3". The text is built before the
    // parameters are moved away below.
    for (const auto& [k, v] : parameters) detail += " " + k + "=" + v;
    log_.Record("CustomEvent", detail);
    events_.push_back({name, std::move(parameters)});
}

void AnalyticsService::AdRevenueEvent(const AdRevenueReport& report) {
    log_.Record("AdRevenueEvent", report.adUnitName + " " + report.location + " " + std::to_string(report.revenue));
    adRevenue_.push_back(report);
}

void AnalyticsService::StorePurchaseEvent(const StorePurchaseReport& report) {
    log_.Record("StorePurchaseEvent", report.itemId + " " + report.currency + " " + std::to_string(report.amount));
    purchases_.push_back(report);
}

// An action registered after the values have arrived is not called for that arrival.
void AnalyticsService::RemoteConfigsUpdated(std::function<void()> action) {
    log_.Record("RemoteConfigsUpdated");
    configActions_.push_back(std::move(action));
}

std::string AnalyticsService::GetRemoteConfigForKey(const std::string& key, const std::string& defaultValue) const {
    auto it = config_.find(key);
    return configReady_ && it != config_.end() ? it->second : defaultValue;
}

int AnalyticsService::Count(const std::string& name) const {
    int n = 0;
    for (const auto& e : events_) n += e.name == name ? 1 : 0;
    return n;
}

}  // namespace engine
