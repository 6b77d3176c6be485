#pragma once
#include <functional>
#include <string>

#include "engine/core/Delegate.h"
#include "game/save/TimeSpan.h"
#include "game/services/HapticsType.h"

namespace engine {
struct PurchaseOrder;
}

namespace game {

struct ServiceEvents {
    // Analytics events; each sends one event with string parameters (see ByteBrewBridgeSystem).
    // (group id, clear count after this clear).
    engine::Delegate<void(std::string, int)> OnByteBrew_Event_MapCleared;
    engine::Delegate<void()> OnByteBrew_Event_GameOver;
    engine::Delegate<void()> OnByteBrew_Event_Stuck;
    engine::Delegate<void(std::string)> OnByteBrew_Event_QuestCleared;
    // (upgrade id, level index after the upgrade, counted from 0).
    engine::Delegate<void(std::string, int)> OnByteBrew_Event_Upgraded;
    engine::Delegate<void()> OnByteBrew_Event_PlayerDied;
    engine::Delegate<void(std::string)> OnByteBrew_Event_HealthDied;
    // (reward id, desc): sent before a rewarded advertisement is requested, and in its reward
    // action after the reward is applied. Ids: "Upgrade", "Buff", "BuffPromo", "Treasure_Skip",
    // "Refuel".
    engine::Delegate<void(std::string, std::string)> OnByteBrew_Event_Reward;
    engine::Delegate<void(std::string, std::string)> OnByteBrew_Event_RewardReceived;
    engine::Delegate<void()> OnByteBrew_Event_Interstitial;
    engine::Delegate<void()> OnByteBrew_Event_InterstitialReceived;
    // Percent of the current map group's maximum, rounded.
    engine::Delegate<void(int)> OnByteBrew_Event_Progress;
    engine::Delegate<void()> OnByteBrew_Event_DebugInGameUI;
    // (card id as decimal digits, new level).
    engine::Delegate<void(std::string, int)> OnByteBrew_Event_CollectionUpgraded;
    // (report user id, report timestamp).
    engine::Delegate<void(std::string, std::string)> OnByteBrew_Event_ContactSupport;
    engine::Delegate<void(const engine::PurchaseOrder&)> OnByteBrew_TrackIAP;
    engine::Delegate<bool()> GetByteBrew_IsInitialized;
    engine::Delegate<bool()> GetByteBrew_Config_IsReady;
    // (key, default) -> the remote value as text, else the default.
    engine::Delegate<std::string(std::string, std::string)> GetByteBrew_Config;

    // The advertisement policy. Interrupting advertisements are the banner and the interstitials;
    // rewarded ones are never blocked by the no-ads status.
    engine::Delegate<void()> OnMax_EnableInterruptingAds;
    engine::Delegate<void()> OnMax_DisableInterruptingAdsForever;
    // Extends a running no-ads period by the span rather than restarting it.
    engine::Delegate<void(TimeSpan)> OnMax_DisableInterruptingAdsTemporarily;
    // The action runs only when the service reports the reward (never on an early close or when
    // nothing is ready); the interstitial countdown restarts at once either way.
    engine::Delegate<void(std::function<void()>)> OnMax_ShowRewardedAds;
    engine::Delegate<void()> OnMax_ShowInterstitialAds;
    // Raised by the analytics bridge when remote values have arrived; handlers are added.
    engine::Delegate<void()> CbByteBrew_Config_Updated;
    // Seconds.
    engine::Delegate<float()> GetMax_InterstitialInterval;
    engine::Delegate<float()> GetMax_Interstitial1stDelay;
    // The shop pauses the interstitial countdown while it is open; quests and the shop allow it.
    engine::Delegate<void()> OnMax_SetTrueCanCooldownInterstitial;
    engine::Delegate<void()> OnMax_SetFalseCanCooldownInterstitial;

    // Attribution: reports each cart item of a completed store purchase.
    engine::Delegate<void(const engine::PurchaseOrder&)> OnTenjin_Transaction;

    // Tiny never vibrates; nothing vibrates while the player has switched vibration off.
    engine::Delegate<void(HapticsType)> OnVibrate;
    engine::Delegate<void(bool)> OnSetVibration;
};

}  // namespace game
