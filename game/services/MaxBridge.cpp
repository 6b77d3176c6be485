/*
 * Connects the advertisement service to the game through one starter script and one script for
 * each format. MaxBridge subscribes, starts the service and, when it reports ready, initialises
 * the banner, rewarded and interstitial scripts found on its object before raising its own event.
 * The full-screen formats keep an ad loaded: they load at initialisation, after an ad closes or
 * fails to display, and after a growing delay when a load fails. The caller's action is stored
 * until the matching service event takes it. The banner script instead works with a single delayed
 * show that can be cancelled.
 */
#include "game/services/MaxBridge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/ServiceCore.h"

namespace game {

ZX_REGISTER(MaxBridge, ZX_BASES(engine::Behaviour));
ZX_REGISTER(MaxBridgeBanner, ZX_BASES(engine::Behaviour));
ZX_REGISTER(MaxBridgeInterstitial, ZX_BASES(engine::Behaviour));
ZX_REGISTER(MaxBridgeRewarded, ZX_BASES(engine::Behaviour));

using engine::AdFormat;

namespace {

engine::AdService& Ads() { return engine::Services::ads(); }

}  // namespace

// The clamp bounds the exponent on both sides: attempt 0 waits 2 seconds like attempt 1, attempt 3
// waits 8, and attempt 9 waits 64 like attempt 6.
float AdRetryDelaySeconds(int retryAttempt) {
    return std::pow(2.0f, static_cast<float>(std::clamp(retryAttempt, 1, 6)));
}

// ---- MaxBridge

void MaxBridge::Awake() {
    // Subscribing comes before Initialize, so a report raised during that call is not missed. The
    // token is kept because OnDestroy needs it to unsubscribe.
    initializedToken_ = Ads().initialized += engine::Bind<&MaxBridge::HandleInitialized>(this);
    Ads().Initialize();
}

void MaxBridge::OnDestroy() { Ads().initialized -= initializedToken_; }

void MaxBridge::HandleInitialized(const engine::AdConfiguration& configuration) {
    // The flag and the configuration are set first, so listeners of OnSdkInitialized find both
    // filled in and the format scripts ready.
    IsSdkInitialized = true;
    SdkConfiguration = configuration;
    if (auto* banner = GetComponent<MaxBridgeBanner>()) banner->Initialize();
    if (auto* rewarded = GetComponent<MaxBridgeRewarded>()) rewarded->Initialize();
    if (auto* interstitial = GetComponent<MaxBridgeInterstitial>()) interstitial->Initialize();
    OnSdkInitialized(SdkConfiguration);
}

// ---- MaxBridgeBanner

void MaxBridgeBanner::Initialize() {
    // A second call would create the banner again and overwrite the token, leaving the first
    // subscription impossible to remove.
    if (isInitialized) return;
    isInitialized = true;
    const std::string& unit = Ads().unitId(AdFormat::Banner);
    Ads().CreateBanner(unit, engine::BannerPosition::BottomCenter);
    if (Ads().IsTablet()) Ads().SetBannerWidth(unit, 728);
    // Alpha 0 makes the area behind the banner fully transparent.
    Ads().SetBannerBackgroundColor(unit, engine::Color(0, 0, 0, 0));
    loadFailedToken_ = Ads().events(AdFormat::Banner).loadFailed += engine::Bind<&MaxBridgeBanner::OnLoadFailed>(this);
}

void MaxBridgeBanner::ShowBannerAds() {
    if (isHideForever) return;
    // Before initialisation there is no banner to show, so the request becomes a delayed one that
    // ShowAfter repeats until the service has started.
    if (isInitialized) Ads().ShowBanner(Ads().unitId(AdFormat::Banner));
    else ShowBannerDelayed(kShowDelaySeconds);
}

void MaxBridgeBanner::HideBannerAds() {
    if (corShowBannerDelayed) StopCoroutine(corShowBannerDelayed);
    corShowBannerDelayed = {};
    if (isInitialized) Ads().HideBanner(Ads().unitId(AdFormat::Banner));
}

void MaxBridgeBanner::HideBannerAdsForever() {
    // The flag is set as well as hiding, because ShowBannerAds and ShowAfter both test it and so
    // refuse later shows. Nothing here clears it again.
    isHideForever = true;
    HideBannerAds();
}

void MaxBridgeBanner::ShowBannerDelayed(float seconds) {
    // At most one delayed show is pending; a new request replaces the old one and starts its wait
    // afresh.
    if (corShowBannerDelayed) StopCoroutine(corShowBannerDelayed);
    corShowBannerDelayed = StartCoroutine(ShowAfter(seconds));
}

engine::Routine MaxBridgeBanner::ShowAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // The handle is cleared before ShowBannerDelayed can run below, which would otherwise stop the
    // very routine that is calling it.
    corShowBannerDelayed = {};
    // A refusal ends the chain without another delay, so a later banner needs a new ShowBannerAds
    // call. An unset canShow counts as permission.
    if (isHideForever || (canShow && !canShow())) co_return;
    if (isInitialized) Ads().ShowBanner(Ads().unitId(AdFormat::Banner));
    else ShowBannerDelayed(kShowDelaySeconds);
}

void MaxBridgeBanner::OnLoadFailed(const std::string& /*unitId*/, const engine::AdError& error) {
    engine::Debug::LogWarning("[MaxBridgeBanner]: Banner ad load failed:\n  AdLoadFailureInfo: " + error.adLoadFailureInfo +
                              "\n  Message: " + error.message + "\n  Code: " + error.codeName +
                              "\n  MediatedNetworkErrorCode: " + std::to_string(error.mediatedNetworkErrorCode) +
                              "\n  MediatedNetworkErrorMessage: " + error.mediatedNetworkErrorMessage + "\n");
    // The failed banner is hidden now and asked for again after kRetryShowSeconds, through
    // ShowAfter and its checks.
    if (isInitialized) Ads().HideBanner(Ads().unitId(AdFormat::Banner));
    if (corShowBannerDelayed) StopCoroutine(corShowBannerDelayed);
    corShowBannerDelayed = {};
    ShowBannerDelayed(kRetryShowSeconds);
}

void MaxBridgeBanner::OnDestroy() {
    // The token is valid only after Initialize, hence the test.
    if (isInitialized) Ads().events(AdFormat::Banner).loadFailed -= loadFailedToken_;
    isInitialized = false;
}

// ---- MaxBridgeInterstitial

void MaxBridgeInterstitial::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    auto& e = Ads().events(AdFormat::Interstitial);
    // A successful load ends the run of failures, so the next failure waits 2 seconds again.
    tokens_[0] = e.loaded += [this](const std::string&, const engine::AdInfo&) { retryAttempt = 0; };
    tokens_[1] = e.loadFailed += [this](const std::string&, const engine::AdError&) {
        ++retryAttempt;
        // The counter was raised just before, so the first failure passes 1 and waits 2 seconds; a
        // third in a row waits 8.
        StartCoroutine(LoadAfter(AdRetryDelaySeconds(retryAttempt)));
    };
    tokens_[2] = e.displayed += [this](const std::string&, const engine::AdInfo&) {
        // Once per request: a repeated displayed report finds nothing kept.
        auto action = std::exchange(onReceiveReward, nullptr);
        if (action) action();
    };
    // A loaded ad serves one show, so both a failed display and a closed ad fetch the next one.
    tokens_[3] = e.displayFailed += [this](const std::string&, const engine::AdError&, const engine::AdInfo&) { Load(); };
    tokens_[4] = e.hidden += [this](const std::string&, const engine::AdInfo&) { Load(); };
    Load();
}

void MaxBridgeInterstitial::Load() { Ads().LoadInterstitial(Ads().unitId(AdFormat::Interstitial)); }

engine::Routine MaxBridgeInterstitial::LoadAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    Load();
}

void MaxBridgeInterstitial::ShowInterstitialAds(std::function<void()> onDisplayed) {
    const std::string& unit = Ads().unitId(AdFormat::Interstitial);
    if (isInitialized && Ads().IsInterstitialReady(unit)) {
        // Stored before the show call, so a displayed event raised during that call already finds
        // it. When no ad is ready, onDisplayed is not stored at all.
        onReceiveReward = std::move(onDisplayed);
        Ads().ShowInterstitial(unit);
        return;
    }
    engine::Debug::LogWarning("MaxBridgeInterstitial: Interstitial ad not ready");
    // Asks for an ad at once, so a later request has a chance without waiting for a retry delay.
    if (isInitialized) Load();
}

// The handlers capture this, so they must be gone before the object is. Each index must match the
// event it was assigned to in Initialize.
void MaxBridgeInterstitial::Unsubscribe() {
    auto& e = Ads().events(AdFormat::Interstitial);
    e.loaded -= tokens_[0];
    e.loadFailed -= tokens_[1];
    e.displayed -= tokens_[2];
    e.displayFailed -= tokens_[3];
    e.hidden -= tokens_[4];
}

void MaxBridgeInterstitial::OnDestroy() {
    if (isInitialized) Unsubscribe();
    isInitialized = false;
}

// ---- MaxBridgeRewarded

void MaxBridgeRewarded::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    auto& e = Ads().events(AdFormat::Rewarded);
    tokens_[0] = e.loaded += [this](const std::string&, const engine::AdInfo&) { retryAttempt = 0; };
    tokens_[1] = e.loadFailed += [this](const std::string&, const engine::AdError&) {
        ++retryAttempt;
        StartCoroutine(LoadAfter(AdRetryDelaySeconds(retryAttempt)));
    };
    // The reward is paid on this event and not on hidden, so closing the ad early pays nothing.
    tokens_[2] = e.receivedReward += [this](const std::string&, const engine::AdReward&, const engine::AdInfo&) {
        // Cleared before it runs: a second reward notification must not pay twice.
        auto action = std::exchange(onReceivedReward, nullptr);
        if (action) action();
    };
    tokens_[3] = e.displayFailed += [this](const std::string&, const engine::AdError&, const engine::AdInfo&) { Load(); };
    tokens_[4] = e.hidden += [this](const std::string&, const engine::AdInfo&) { Load(); };
    Load();
}

void MaxBridgeRewarded::Load() { Ads().LoadRewarded(Ads().unitId(AdFormat::Rewarded)); }

engine::Routine MaxBridgeRewarded::LoadAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    Load();
}

void MaxBridgeRewarded::ShowRewardedAds(std::function<void()> onReward) {
    // Replaces an action left over from an earlier show that was closed without a reward, so this
    // show cannot pay that one.
    onReceivedReward = std::move(onReward);
    const std::string& unit = Ads().unitId(AdFormat::Rewarded);
    if (isInitialized && Ads().IsRewardedReady(unit)) {
        Ads().ShowRewarded(unit);
        return;
    }
    engine::Debug::LogWarning("MaxBridgeRewarded: Rewarded ad not ready");
    if (isInitialized) Load();
}

void MaxBridgeRewarded::Unsubscribe() {
    auto& e = Ads().events(AdFormat::Rewarded);
    e.loaded -= tokens_[0];
    e.loadFailed -= tokens_[1];
    e.receivedReward -= tokens_[2];
    e.displayFailed -= tokens_[3];
    e.hidden -= tokens_[4];
}

void MaxBridgeRewarded::OnDestroy() {
    // Without initialisation there are no subscriptions to remove.
    if (isInitialized) Unsubscribe();
    isInitialized = false;
}

}  // namespace game
