#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"

namespace engine {
class Button;
}

namespace game {

class InterstitialAlertUI;
class MaxBridgeBanner;
class MaxBridgeInterstitial;
class MaxBridgeRewarded;
class ResItem;

// The advertisement policy's record: the ad scripts it drives, the interstitial timing (seconds of
// play) and the reward item. One in the base scene.
struct MaxBridgeComponent : IComponent {
    enum class InterruptingAdsStatus : std::int32_t { Enabled = 0, DisabledForever = 1, DisabledTemporarily = 2 };

    // Play time after which the countdown runs without any other trigger.
    static constexpr float AUTO_TRUE_CAN_COOLDOWN_INTERSTITIAL_PLAYTIME_THRESHOLD = 1080.0f;
    static constexpr float TRY_UPDATE_PROPERTIES_FROM_REMOTE_CONFIG_INTERVAL = 15.0f;

    engine::Ref<MaxBridgeBanner> maxBridgeBanner;
    engine::Ref<MaxBridgeRewarded> maxBridgeRewarded;
    engine::Ref<MaxBridgeInterstitial> maxBridgeInterstitial;
    float interstitial1stDelay = 200;
    float interstitialInterval = 180;
    // The alert shows once the countdown is below this.
    float interstitialAlertTiming = 5;
    // Used when no current-map query answers.
    ResItem* defaultInterstitialRewardResItem = nullptr;
    engine::Ref<InterstitialAlertUI> interstitialAlertUI;
    engine::Ref<engine::Button> testRewardButton;
    ResItem* testRewardItem = nullptr;
    int testRewardAmount = 100;

    InterruptingAdsStatus interruptingAdsStatus = InterruptingAdsStatus::Enabled;
    // Seconds; -1 outside a temporary no-ads period.
    float disableInterruptingAdsDurationLeft = -1;
    bool canCooldownInterstitial = false;
    float autoTrueCanCooldownInterstitialCooldown = AUTO_TRUE_CAN_COOLDOWN_INTERSTITIAL_PLAYTIME_THRESHOLD;
    float interstitialCooldown = 200;
    bool hasShownInterstitialAlert = false;
    float interstitialAlertUpdateTimer = 0;
    bool hasUpdatedPropertiesFromRemoteConfig = false;
    float tryUpdatePropertiesFromRemoteConfigCooldown = TRY_UPDATE_PROPERTIES_FROM_REMOTE_CONFIG_INTERVAL;

    void ResetRuntimeData() {
        interruptingAdsStatus = InterruptingAdsStatus::Enabled;
        disableInterruptingAdsDurationLeft = -1;
        canCooldownInterstitial = false;
        autoTrueCanCooldownInterstitialCooldown = AUTO_TRUE_CAN_COOLDOWN_INTERSTITIAL_PLAYTIME_THRESHOLD;
        interstitialCooldown = interstitial1stDelay;
        hasShownInterstitialAlert = false;
        interstitialAlertUpdateTimer = 0;
        hasUpdatedPropertiesFromRemoteConfig = false;
        tryUpdatePropertiesFromRemoteConfigCooldown = TRY_UPDATE_PROPERTIES_FROM_REMOTE_CONFIG_INTERVAL;
    }
};

}  // namespace game
