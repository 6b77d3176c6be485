/*
 * Takes ad requests, logs them at once and raises their outcome later through ServiceDispatcher,
 * so a listener is not called from inside the request itself. Load and Show share one state entry
 * per unit identifier: a load that fills marks the entry loaded, and a show uses that mark up. The
 * outcome is chosen by the AdBehaviour of the format, which Apply fills from the settings. Posted
 * callbacks hold a raw pointer to the service, so it has to be alive when they run.
 */
#include "engine/services/AdService.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

void Later(std::function<void()> f) { ServiceDispatcher::Post(Services::defaultDelay(), std::move(f)); }

// Adds to the default delay instead of replacing it, so with a wait of zero or more this is not
// due before something posted through Later in the same call.
void After(double seconds, std::function<void()> f) {
    ServiceDelay d = Services::defaultDelay();
    d.seconds += seconds;
    ServiceDispatcher::Post(d, std::move(f));
}

}  // namespace

AdService::AdService() {
    for (int i = 0; i < kAdFormatCount; ++i) behaviour_[i].reward = AdReward{"reward", 1};
}

// These names are also the keys Apply looks up in the settings, so changing one changes both the
// log text and the settings format.
const char* AdService::Name(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "appOpen";
        case AdFormat::MRec: return "mrec";
    }
    return "";
}

const std::string& AdService::unitId(AdFormat format) const { return units_[static_cast<int>(format)]; }

// Overwrites just the keys that are present, so a partial settings object keeps the other values.
// A value of the wrong JSON type makes get throw, with the keys read before it already applied.
void AdService::Apply(const nlohmann::ordered_json& s) {
    if (s.contains("units")) {
        const auto& u = s.at("units");
        for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
            if (u.contains(Name(f))) units_[static_cast<int>(f)] = u.at(Name(f)).get<std::string>();
    }
    if (s.contains("consentGeography")) configuration_.consentFlowUserGeography = s.at("consentGeography").get<int>();
    if (s.contains("tablet")) tablet_ = s.at("tablet").get<bool>();
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        if (!s.contains(Name(f))) continue;
        const auto& b = s.at(Name(f));
        AdBehaviour& out = behaviour(f);
        if (b.contains("fill")) out.fill = b.at("fill").get<bool>();
        if (b.contains("errorCode")) out.error.code = b.at("errorCode").get<int>();
        if (b.contains("errorName")) out.error.codeName = b.at("errorName").get<std::string>();
        if (b.contains("errorMessage")) out.error.message = b.at("errorMessage").get<std::string>();
        if (b.contains("displayFails")) out.displayFails = b.at("displayFails").get<bool>();
        if (b.contains("rewards")) out.rewards = b.at("rewards").get<bool>();
        if (b.contains("clicks")) out.clicks = b.at("clicks").get<bool>();
        if (b.contains("revenue")) out.revenue = b.at("revenue").get<double>();
        if (b.contains("network")) out.network = b.at("network").get<std::string>();
        if (b.contains("rewardLabel")) out.reward.label = b.at("rewardLabel").get<std::string>();
        if (b.contains("rewardAmount")) out.reward.amount = b.at("rewardAmount").get<int>();
        if (b.contains("watchSeconds")) out.watchSeconds = b.at("watchSeconds").get<double>();
    }
}

// The first call posts the start. A call made while that start is still pending is logged but gets
// no answer of its own; the one pending answer serves both.
void AdService::Initialize() {
    log_.Record("Initialize", "<key>");
    // A client started again (the scene that starts it was reloaded) answers again, so that the
    // new listeners learn it has started.
    if (initialized_) {
        Later([this] { initialized(configuration_); });
        return;
    }
    if (initializing_) return;
    initializing_ = true;
    Later([this] {
        // The flags change before the listeners run, so a listener that asks IsInitialized sees
        // true. The configuration is read here, so changes made to it since the call are reported.
        initialized_ = true;
        initializing_ = false;
        initialized(configuration_);
    });
}

// Takes network and revenue from the behaviour at the moment of the call; later changes to the
// behaviour do not reach an AdInfo already built.
AdInfo AdService::Info(AdFormat format, const std::string& unitId, const std::string& placement) const {
    const AdBehaviour& b = behaviour_[static_cast<int>(format)];
    return AdInfo{unitId, format, b.network, placement, b.revenue};
}

void AdService::CreateBanner(const std::string& unitId, BannerPosition position) {
    log_.Record("CreateBanner", unitId + (position == BannerPosition::BottomCenter ? " bottom-center" : " top-center"));
    Unit& u = state_[unitId];
    u.format = AdFormat::Banner;
    u.created = true;
    // Load does not log banners, because the creation has just been recorded above.
    Load(AdFormat::Banner, unitId);
}

void AdService::SetBannerWidth(const std::string& unitId, float width) {
    // The cast drops the fraction: a width of 320.7 is logged as 320.
    log_.Record("SetBannerWidth", unitId + " " + std::to_string(static_cast<int>(width)));
}

void AdService::SetBannerBackgroundColor(const std::string& unitId, Color c) {
    log_.Record("SetBannerBackgroundColor", unitId + " a=" + std::to_string(c.a));
}

void AdService::ShowBanner(const std::string& unitId) {
    log_.Record("ShowBanner", unitId);
    Unit& u = state_[unitId];
    // Showing a visible banner again pays nothing. Revenue is raised once per change from hidden
    // to visible, and then only if the banner is already loaded; hiding and showing it again pays
    // again.
    if (u.visible) return;
    u.visible = true;
    if (u.loaded) {
        AdInfo info = Info(AdFormat::Banner, unitId, {});
        Later([this, info] { events(AdFormat::Banner).revenuePaid(info.adUnitIdentifier, info); });
    }
}

void AdService::HideBanner(const std::string& unitId) {
    log_.Record("HideBanner", unitId);
    state_[unitId].visible = false;
}

bool AdService::IsBannerShowing(const std::string& unitId) const {
    auto it = state_.find(unitId);
    return it != state_.end() && it->second.visible;
}

// State is keyed by the identifier alone, so formats given the same identifier would share their
// loaded and loading marks.
void AdService::Load(AdFormat format, const std::string& unitId) {
    if (format != AdFormat::Banner) log_.Record(std::string("Load ") + Name(format), unitId);
    Unit& u = state_[unitId];
    u.format = format;
    // A second request while one is pending is logged but not posted, so both are answered by a
    // single loaded or loadFailed.
    if (u.loading) return;
    u.loading = true;
    Later([this, format, unitId] {
        Unit& unit = state_[unitId];
        // Cleared before the events, so a listener may ask for the next load from inside
        // loadFailed; with the mark still set, that request would be dropped.
        unit.loading = false;
        // The behaviour is read when the answer is due, not when the load was asked for, so a
        // change in between decides the result.
        const AdBehaviour& b = behaviour(format);
        if (b.fill) {
            unit.loaded = true;
            events(format).loaded(unitId, Info(format, unitId, {}));
        } else {
            // A failed reload also takes away an ad that was loaded before it.
            unit.loaded = false;
            events(format).loadFailed(unitId, b.error);
        }
    });
}

bool AdService::IsReady(const std::string& unitId) const {
    auto it = state_.find(unitId);
    return it != state_.end() && it->second.loaded;
}

void AdService::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    log_.Record(std::string("Show ") + Name(format), unitId + (placement.empty() ? "" : " " + placement));
    Unit& u = state_[unitId];
    const AdBehaviour& b = behaviour(format);
    AdInfo info = Info(format, unitId, placement);
    if (!u.loaded || b.displayFails) {
        // The error has to be chosen before the mark is cleared below: a loaded ad that fails to
        // display gives -23, nothing loaded gives -24. Cleared first, both cases would give -24.
        AdError error = u.loaded ? AdError{-23, "FullscreenAdAlreadyShowing", "Display failed", 0, "", ""}
                                 : AdError{-24, "FullscreenAdNotReady", "Ad not ready", 0, "", ""};
        u.loaded = false;
        Later([this, format, unitId, error, info] { events(format).displayFailed(unitId, error, info); });
        return;
    }
    // Used up at once rather than when the ad is displayed, so a second Show in the same frame
    // fails as not ready and shown_ counts one ad.
    u.loaded = false;
    ++shown_;
    // Copied now, so both callbacks follow the behaviour as it was at the call, even if it is
    // changed while the ad is on screen.
    const bool clicks = b.clicks;
    const bool rewards = format == AdFormat::Rewarded && b.rewards;
    const AdReward reward = b.reward;
    Later([this, format, unitId, info, clicks] {
        AdEvents& ev = events(format);
        ev.displayed(unitId, info);
        ev.revenuePaid(unitId, info);
        if (clicks) ev.clicked(unitId, info);
    });
    // With a default delay of 1 second and watchSeconds of 5, display comes after 1 second and
    // this after 6. The reward is raised before hidden, so a listener to hidden already knows
    // whether it was earned.
    After(b.watchSeconds, [this, format, unitId, info, rewards, reward] {
        AdEvents& ev = events(format);
        if (rewards) ev.receivedReward(unitId, reward, info);
        ev.hidden(unitId, info);
    });
}

void AdService::ShowConsentFlowForExistingUser(std::function<void(const AdError*)> completion) {
    log_.Record("ShowConsentFlowForExistingUser");
    // Sampled at the call; changing the flag afterwards does not alter this answer.
    const bool fails = consentFlowFails;
    Later([completion = std::move(completion), fails] {
        if (!completion) return;
        if (fails) {
            // The error lives on the stack of this callback, so completion must copy what it wants
            // to keep and not store the pointer.
            AdError e{1, "FormUnavailable", "The consent form is not available", 0, "", ""};
            completion(&e);
        } else {
            completion(nullptr);
        }
    });
}

}  // namespace engine
