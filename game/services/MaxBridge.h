#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/runtime/Routine.h"
#include "engine/services/AdService.h"

namespace game {

class MaxBridgeBanner;
class MaxBridgeInterstitial;
class MaxBridgeRewarded;

// Starts the advertisement service and announces it once its consent handling is done; the
// format scripts on the same object are initialised first. Unit identifiers come from the
// services' settings file only and are never logged.
class MaxBridge : public engine::Behaviour {
public:
    bool IsSdkInitialized = false;
    engine::AdConfiguration SdkConfiguration;
    // Raised once, after the three format scripts are initialised.
    engine::Delegate<void(const engine::AdConfiguration&)> OnSdkInitialized;

    void Awake() override;
    void OnDestroy() override;

private:
    void HandleInitialized(const engine::AdConfiguration& configuration);
    engine::DelegateToken initializedToken_{};
};

// Failed loads are retried after 2, 4, 8, 16, 32 and then 64 seconds, without limit.
float AdRetryDelaySeconds(int retryAttempt);

class MaxBridgeBanner : public engine::Behaviour {
public:
    bool isInitialized = false;
    bool isHideForever = false;
    engine::RoutineHandle corShowBannerDelayed;
    // Asked when a delayed show falls due; the advertisement policy answers whether a banner may
    // show now (not during a no-ads period). Unset: only the hide-for-good flag counts.
    std::function<bool()> canShow;

    void Initialize();
    void ShowBannerAds();
    // Also cancels a pending delayed show, so a show queued before a no-ads purchase never lands.
    void HideBannerAds();
    void HideBannerAdsForever();
    void OnDestroy() override;

    static constexpr float kShowDelaySeconds = 5;
    static constexpr float kRetryShowSeconds = 30;

private:
    void ShowBannerDelayed(float seconds);
    engine::Routine ShowAfter(float seconds);
    void OnLoadFailed(const std::string& unitId, const engine::AdError& error);
    engine::DelegateToken loadFailedToken_{};
};

class MaxBridgeInterstitial : public engine::Behaviour {
public:
    bool isInitialized = false;
    int retryAttempt = 0;
    std::function<void()> onReceiveReward;

    void Initialize();
    // Runs `onDisplayed` once when the interstitial reaches the screen; nothing ready drops it.
    void ShowInterstitialAds(std::function<void()> onDisplayed);
    void OnDestroy() override;

private:
    void Load();
    engine::Routine LoadAfter(float seconds);
    void Unsubscribe();
    engine::DelegateToken tokens_[5]{};
};

class MaxBridgeRewarded : public engine::Behaviour {
public:
    bool isInitialized = false;
    int retryAttempt = 0;
    std::function<void()> onReceivedReward;

    void Initialize();
    // The action runs once, when the service reports the reward; a repeated reward notification
    // for the same show runs nothing more.
    void ShowRewardedAds(std::function<void()> onReward);
    void OnDestroy() override;

private:
    void Load();
    engine::Routine LoadAfter(float seconds);
    void Unsubscribe();
    engine::DelegateToken tokens_[5]{};
};

}  // namespace game
