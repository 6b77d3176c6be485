/*
 * Decides when interrupting ads may appear and pays the rewards tied to ads. Load keeps pointers
 * into the save, OnSetupEntity finds the scene's record and fills it from them, StartGame sets the
 * banner, and OnUpdate runs the timers. The record's interruptingAdsStatus governs banners and
 * interstitials: enabled, off for a time, or off for good, with the lasting part mirrored in the
 * ads save data. Ads requested here come back through callbacks that hold a weak pointer to self_,
 * so a late one finds out whether the system still exists.
 */
#include "game/services/MaxBridgeSystem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "corvash/NumberDisplayUtility.h"
#include "engine/core/Debug.h"
#include "engine/core/InvariantNumber.h"
#include "engine/ui/Selectable.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/save/SaveClock.h"
#include "game/services/InterstitialAlertUI.h"
#include "game/services/MaxBridge.h"
#include "game/services/MaxBridgeComponent.h"
#include "game/services/OutgoingText.h"
#include "game/shop/RewardedMoneyCalculator.h"
#include "game/world/maps/Map.h"

namespace game {

using Status = MaxBridgeComponent::InterruptingAdsStatus;
using Trigger = SaleTriggerConditions::SaleTriggerID;

void MaxBridgeSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&MaxBridgeSystem::OnSetupEntity>(this));
    Assign(gameEvent->OnMax_EnableInterruptingAds, engine::Bind<&MaxBridgeSystem::EnableInterruptingAds>(this));
    Assign(gameEvent->OnMax_DisableInterruptingAdsForever,
           engine::Bind<&MaxBridgeSystem::DisableInterruptingAdsForever>(this));
    Assign(gameEvent->OnMax_DisableInterruptingAdsTemporarily,
           engine::Bind<&MaxBridgeSystem::DisableInterruptingAdsTemporarily>(this));
    Assign(gameEvent->OnMax_ShowRewardedAds, engine::Bind<&MaxBridgeSystem::ShowRewardedAds>(this));
    Assign(gameEvent->OnMax_ShowInterstitialAds, engine::Bind<&MaxBridgeSystem::ShowInterstitialAds>(this));
    Connect(gameEvent->CbByteBrew_Config_Updated, engine::Bind<&MaxBridgeSystem::OnConfigUpdated>(this));
    Assign(gameEvent->GetMax_InterstitialInterval, engine::Bind<&MaxBridgeSystem::InterstitialInterval>(this));
    Assign(gameEvent->GetMax_Interstitial1stDelay, engine::Bind<&MaxBridgeSystem::Interstitial1stDelay>(this));
    Assign(gameEvent->OnMax_SetTrueCanCooldownInterstitial,
           engine::Bind<&MaxBridgeSystem::SetTrueCanCooldownInterstitial>(this));
    Assign(gameEvent->OnMax_SetFalseCanCooldownInterstitial,
           engine::Bind<&MaxBridgeSystem::SetFalseCanCooldownInterstitial>(this));
}

// These are addresses inside saveData, so that object must outlive their use here. The methods
// below test them for null and can run before a load.
void MaxBridgeSystem::Load(SaveData& saveData) {
    adsSaveData_ = &saveData.Ads();
    playerSaveData_ = &saveData.Player();
    tutorialSaveData_ = &saveData.Tutorial();
    iapSaveData_ = &saveData.IAP();
}

// Emptying self_ comes before the early return, so callbacks still held by the ad scripts see a
// null pointer even when no record was ever found.
void MaxBridgeSystem::OnDestroy() {
    *self_ = nullptr;
    if (!component) return;
    if (auto* banner = component->maxBridgeBanner.get()) banner->canShow = nullptr;
    if (auto* button = component->testRewardButton.get()) button->onClick.RemoveListener(testRewardToken_);
}

// Guards the entry points that other systems can call through the event bus: without a record they
// log an error and do nothing.
bool MaxBridgeSystem::HasRecord(const char* operation) const {
    if (component) return true;
    engine::Debug::LogError(std::string("MaxBridgeSystem: no MaxBridgeComponent in the scene; ") + operation +
                            " skipped");
    return false;
}

void MaxBridgeSystem::OnSetupEntity(Entity* entity) {
    MaxBridgeComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    // The first record found is the one used; later entities are no longer examined.
    Disconnect(gameEvent->OnSetupEntity);
    // The reset must come before the calls at the end of this method, because it would wipe the
    // cooldown and status they set.
    component->ResetRuntimeData();
    if (auto* banner = component->maxBridgeBanner.get()) {
        // A show the banner script delays (before the service has started, or after a failed load)
        // must not land in a paid no-ads period.
        banner->canShow = [self = std::weak_ptr<MaxBridgeSystem*>(self_)] {
            auto alive = self.lock();
            return alive && *alive && (*alive)->component &&
                   (*alive)->component->interruptingAdsStatus == Status::Enabled;
        };
    }
    if (auto* button = component->testRewardButton.get())
        testRewardToken_ = button->onClick.AddListener(engine::Bind<&MaxBridgeSystem::OnTestRewardClicked>(this));
    // The order matters: SetupCanCooldownInterstitial may raise the cooldown to its minimum, which
    // a later recalculation would overwrite.
    RecalculateInterstitialCooldown();
    SetupCanCooldownInterstitial();
    LoadToComponent();
}

void MaxBridgeSystem::OnTestRewardClicked() {
    // Item and amount are copied at the click, so the payment does not depend on the record when
    // the reward arrives.
    ShowRewardedAds([bus = gameEvent, item = component->testRewardItem, amount = component->testRewardAmount] {
        bus->OnIncreaseCollectorItem(bus->GetPlayerResCollector(), item, amount);
    });
}

// A new player waits for the rest of the first delay, but not less than one interval. With a delay
// of 200 and an interval of 180, play time 10 gives 190, play time 50 gives 180 (150 is raised),
// and play time 300 gives 180.
void MaxBridgeSystem::RecalculateInterstitialCooldown() {
    if (!component || !playerSaveData_) return;
    const auto playTime = static_cast<float>(playerSaveData_->PlayTime());
    component->interstitialCooldown =
        component->interstitial1stDelay > playTime
            ? std::max(component->interstitial1stDelay - playTime, component->interstitialInterval)
            : component->interstitialInterval;
}

// The countdown starts enabled if an earlier run saved the flag or play time is past the threshold
// of 1080 seconds. Otherwise the remainder is left to OnUpdate: 300 seconds played leaves 780.
void MaxBridgeSystem::SetupCanCooldownInterstitial() {
    const auto playTime = playerSaveData_ ? static_cast<float>(playerSaveData_->PlayTime()) : 0.0f;
    const bool flagged =
        tutorialSaveData_ && tutorialSaveData_->HasTutorial(SaveData::OneTimeTutorialFixedID::CanCooldownInterstitial);
    if (playTime > MaxBridgeComponent::AUTO_TRUE_CAN_COOLDOWN_INTERSTITIAL_PLAYTIME_THRESHOLD || flagged) {
        SetTrueCanCooldownInterstitial();
        return;
    }
    component->autoTrueCanCooldownInterstitialCooldown =
        MaxBridgeComponent::AUTO_TRUE_CAN_COOLDOWN_INTERSTITIAL_PLAYTIME_THRESHOLD - playTime;
}

// A no-ads period can come from the ads save data or from a purchase grant, and the later end
// wins. Without save data the result is MinValue, which reads as already over.
engine::DateTime MaxBridgeSystem::GetLatestDisableAdsUntil() const {
    engine::DateTime latest = adsSaveData_ ? adsSaveData_->DisableAdsUntil().ToDateTime() : engine::DateTime::MinValue();
    engine::DateTime grantEnd;
    if (iapSaveData_ && iapSaveData_->TryGetGrantEndDate(IAPGrantID::NoAds, grantEnd)) latest = std::max(latest, grantEnd);
    return latest;
}

// The permanent flag is tested first, so a dated period cannot downgrade it. A period that ran out
// while the game was closed loads as Enabled.
void MaxBridgeSystem::LoadToComponent() {
    if (adsSaveData_ && adsSaveData_->IsNoAdsForever()) {
        component->interruptingAdsStatus = Status::DisabledForever;
        return;
    }
    const engine::DateTime now = SaveClock::Now();
    const engine::DateTime until = GetLatestDisableAdsUntil();
    if (until > now) {
        component->interruptingAdsStatus = Status::DisabledTemporarily;
        component->disableInterruptingAdsDurationLeft = static_cast<float>(until.SecondsSince(now));
    } else {
        component->interruptingAdsStatus = Status::Enabled;
        component->disableInterruptingAdsDurationLeft = -1;
    }
}

// Writes the remaining seconds back as an end date: 600 seconds left at 12:00 becomes 12:10. The
// seconds fall only in OnUpdate, so clock time that it did not count moves the saved end later.
void MaxBridgeSystem::Save(SaveData& /*saveData*/) {
    if (!component || !adsSaveData_ || adsSaveData_->IsNoAdsForever() ||
        component->interruptingAdsStatus != Status::DisabledTemporarily)
        return;
    const engine::DateTime now = SaveClock::Now();
    // The product is taken in double, because a float's 24 bits of precision are too few for large
    // tick counts.
    const engine::DateTime end = SaveData::IAPData::AddAndClampDateTime(
        now, TimeSpan{static_cast<std::int64_t>(std::llround(static_cast<double>(component->disableInterruptingAdsDurationLeft) *
                                                             static_cast<double>(engine::DateTime::TicksPerSecond)))});
    const engine::DateTime saved = adsSaveData_->DisableAdsUntil().ToDateTime();
    // The saved end of a paid period is never moved earlier.
    if (saved > end) component->disableInterruptingAdsDurationLeft = static_cast<float>(saved.SecondsSince(now));
    else adsSaveData_->set_DisableAdsUntil(SaveData::DateTimeRaw(end));
}

void MaxBridgeSystem::StartGame() {
    if (!HasRecord("StartGame")) return;
    // Remote timings are read before anything is shown. If the configuration is not ready yet,
    // OnUpdate tries again.
    UpdatePropertiesFromRemoteConfig();
    switch (component->interruptingAdsStatus) {
        case Status::Enabled: ShowBannerAds(); break;
        case Status::DisabledForever:
            // The status alone does not reach the banner script, which has to be given its own
            // permanent flag on each start.
            if (auto* banner = component->maxBridgeBanner.get()) banner->HideBannerAdsForever();
            break;
        case Status::DisabledTemporarily: HideBannerAds(); break;
    }
}

// Advances the timers by one frame. HandleInterstitial runs before the two steps that can switch
// the countdown or the ads back on, so such a change first counts on the next frame.
void MaxBridgeSystem::OnUpdate(float deltaTime) {
    if (!component) return;
    MaxBridgeComponent& c = *component;
    // Retried about every 15 seconds until one read succeeds.
    if (!c.hasUpdatedPropertiesFromRemoteConfig) {
        c.tryUpdatePropertiesFromRemoteConfigCooldown -= deltaTime;
        if (c.tryUpdatePropertiesFromRemoteConfigCooldown < 0) {
            UpdatePropertiesFromRemoteConfig();
            c.tryUpdatePropertiesFromRemoteConfigCooldown = MaxBridgeComponent::TRY_UPDATE_PROPERTIES_FROM_REMOTE_CONFIG_INTERVAL;
        }
    }
    HandleInterstitial(deltaTime);
    if (!c.canCooldownInterstitial) {
        // Never set again in a run: once it has run out, a later pause ends on the next frame.
        c.autoTrueCanCooldownInterstitialCooldown -= deltaTime;
        if (c.autoTrueCanCooldownInterstitialCooldown < 0) SetTrueCanCooldownInterstitial();
    }
    if (c.interruptingAdsStatus == Status::DisabledTemporarily) {
        // The time left is reduced only while positive, and the test after it runs on the same
        // frame, so a period ends on the frame it reaches zero.
        if (c.disableInterruptingAdsDurationLeft > 0) c.disableInterruptingAdsDurationLeft -= deltaTime;
        // A period that was already over when it was set (a zero span) ends too.
        if (c.disableInterruptingAdsDurationLeft <= 0) EnableInterruptingAds();
    }
}

// The cooldown stands still while ads are off or the countdown is paused, and goes on from the
// same value afterwards.
void MaxBridgeSystem::HandleInterstitial(float deltaTime) {
    MaxBridgeComponent& c = *component;
    if (c.interruptingAdsStatus != Status::Enabled || !c.canCooldownInterstitial) return;
    c.interstitialCooldown -= deltaTime;
    if (c.interstitialCooldown < c.interstitialAlertTiming) {
        auto* alert = c.interstitialAlertUI.get();
        // Rounding up keeps the number in step with whole seconds left: 4.98 shows 5 and 0.3 shows
        // 1.
        const int countdown = static_cast<int>(std::ceil(c.interstitialCooldown));
        if (!c.hasShownInterstitialAlert) {
            if (alert) {
                const ResCount reward = GetInterstitialReward();
                alert->ShowUI(countdown, reward.item, reward.count);
            }
            c.hasShownInterstitialAlert = true;
            c.interstitialAlertUpdateTimer = 0;
        } else {
            c.interstitialAlertUpdateTimer += deltaTime;
            // The title is rewritten about once a second rather than on each frame.
            if (c.interstitialAlertUpdateTimer > 1) {
                if (alert) alert->SetTitleText(countdown);
                c.interstitialAlertUpdateTimer = 0;
            }
        }
    }
    // ShowInterstitialAds resets the cooldown even when no ad is ready, so this does not fire
    // again on the next frame.
    if (c.interstitialCooldown < 0) ShowInterstitialAds();
}

void MaxBridgeSystem::ShowInterstitialAds() {
    if (!HasRecord("ShowInterstitialAds")) return;
    MaxBridgeComponent& c = *component;
    if (c.interruptingAdsStatus == Status::Enabled) {
        if (auto* interstitial = c.maxBridgeInterstitial.get()) {
            // The reward is tied to the ad reaching the screen, not to this request, and is
            // skipped if the system has been destroyed by then.
            interstitial->ShowInterstitialAds([self = std::weak_ptr<MaxBridgeSystem*>(self_)] {
                if (auto alive = self.lock(); alive && *alive) (*alive)->ApplyInterstitialReward();
            });
        }
        c.hasShownInterstitialAlert = false;
        // Sent whether or not an advertisement was ready.
        gameEvent->OnByteBrew_Event_Interstitial();
    }
    c.interstitialCooldown = c.interstitialInterval;
    // If the ad was displayed during the call above, the thank-you is already running and HideUI
    // leaves it alone.
    HideAlert();
}

// Pays a twentieth of the rewarded money, with a minimum of 50. 800 gives 40 and so pays 50; 2600
// gives 130 and is floored to fifties; 30000 gives 1500 and takes the coarser rounding. Exactly
// 1000 still goes to the fifties branch.
int MaxBridgeSystem::InterstitialRewardAmount(int rewardedMoney) {
    const float m = static_cast<float>(rewardedMoney) / 20.0f;
    if (m > 1000) return corvash::NumberDisplayUtility::RoundToHundredsOrHundredThousands(static_cast<int>(m));
    if (m > 50) return corvash::NumberDisplayUtility::FloorToFifties(static_cast<int>(m));
    return 50;
}

// The current map's money item takes precedence over the record's default. The item can be null
// when neither is set.
ResCount MaxBridgeSystem::GetInterstitialReward() const {
    ResItem* item = component ? component->defaultInterstitialRewardResItem : nullptr;
    if (gameEvent->GetFirstMapWhenLoaded) {
        if (const Map* map = gameEvent->GetFirstMapWhenLoaded(); map && map->ResItemMoney()) item = map->ResItemMoney();
    }
    return ResCount(item, InterstitialRewardAmount(RewardedMoneyCalculator::Calculate(*gameEvent)));
}

void MaxBridgeSystem::ApplyInterstitialReward() {
    if (!HasRecord("ApplyInterstitialReward")) return;
    // Calculated again when the ad appears, so the amount can differ from the one the alert
    // announced if the player's situation changed in between.
    const ResCount reward = GetInterstitialReward();
    ResCollectorComponent* collector = gameEvent->GetPlayerResCollector();
    gameEvent->OnIncreaseCollectorItem(collector, reward.item, reward.count);
    // The running total counts a payment only when there was a collector, an item and a positive
    // count.
    if (collector && reward.item && reward.count > 0) paidInterstitialMoney += reward.count;
    if (auto* alert = component->interstitialAlertUI.get()) alert->ShowThankYouUI();
    gameEvent->OnByteBrew_Event_InterstitialReceived();
    gameEvent->OnStartSaleByTriggerID(Trigger::NoAdsOneDay);
}

// There is no test of interruptingAdsStatus, so rewarded ads stay available to players who have
// interrupting ads turned off.
void MaxBridgeSystem::ShowRewardedAds(std::function<void()> onReward) {
    if (!HasRecord("ShowRewardedAds")) return;
    if (auto* rewarded = component->maxBridgeRewarded.get()) {
        rewarded->ShowRewardedAds(
            [self = std::weak_ptr<MaxBridgeSystem*>(self_), bus = gameEvent, onReward = std::move(onReward)] {
                auto alive = self.lock();
                // Once the system is gone, neither the caller's action nor the sale trigger runs.
                if (!alive || !*alive) return;
                if (onReward) onReward();
                bus->OnStartSaleByTriggerID(Trigger::Diamond100);
            });
    }
    // Asking for a rewarded ad restarts the interstitial wait, whether or not one was ready, so
    // the two do not follow closely on each other.
    component->interstitialCooldown = component->interstitialInterval;
    HideAlert();
}

// Starts or resumes the interstitial countdown. With an alert timing of 5 the cooldown becomes at
// least 6, while a longer one is kept. The saved flag makes SetupCanCooldownInterstitial enable it
// directly on later starts.
void MaxBridgeSystem::SetTrueCanCooldownInterstitial() {
    if (!HasRecord("SetTrueCanCooldownInterstitial")) return;
    component->canCooldownInterstitial = true;
    // At least one second passes before the alert shows.
    component->interstitialCooldown =
        std::max(component->interstitialCooldown, component->interstitialAlertTiming + 1);
    if (tutorialSaveData_) tutorialSaveData_->AddTutorial(SaveData::OneTimeTutorialFixedID::CanCooldownInterstitial);
}

void MaxBridgeSystem::SetFalseCanCooldownInterstitial() {
    if (!HasRecord("SetFalseCanCooldownInterstitial")) return;
    // The cooldown keeps its value; OnUpdate then runs the automatic timer, which can end this
    // pause by itself.
    component->canCooldownInterstitial = false;
    HideAlert();
}

void MaxBridgeSystem::EnableInterruptingAds() {
    if (!HasRecord("EnableInterruptingAds")) return;
    // "No ads for ever" was paid for: neither the end of a temporary period nor an enable undoes it.
    if (component->interruptingAdsStatus == Status::DisabledForever || (adsSaveData_ && adsSaveData_->IsNoAdsForever())) {
        // Also brings the record back in line when only the save data carries the permanent flag.
        component->interruptingAdsStatus = Status::DisabledForever;
        component->disableInterruptingAdsDurationLeft = -1;
        return;
    }
    component->interruptingAdsStatus = Status::Enabled;
    component->disableInterruptingAdsDurationLeft = -1;
    // Clears the saved end, so the next DisableInterruptingAdsTemporarily counts from now.
    if (adsSaveData_) adsSaveData_->set_DisableAdsUntil(SaveData::DateTimeRaw::Inactive);
    // Works only after the status change above, because ShowBannerAds returns unless the status is
    // Enabled.
    ShowBannerAds();
    gameEvent->OnStartSaleByTriggerID(Trigger::VIPPack);
}

// Applies the change to the running game at once and records it in the save data, from which
// LoadToComponent restores it on the next start.
void MaxBridgeSystem::DisableInterruptingAdsForever() {
    if (!HasRecord("DisableInterruptingAdsForever")) return;
    component->interruptingAdsStatus = Status::DisabledForever;
    component->disableInterruptingAdsDurationLeft = -1;
    if (auto* banner = component->maxBridgeBanner.get()) banner->HideBannerAdsForever();
    HideAlert();
    if (adsSaveData_) adsSaveData_->set_IsNoAdsForever(true);
}

// Sets or lengthens a no-ads period. If a day is granted while the saved end is tomorrow at 10:00,
// the new end is 10:00 the day after; if the saved end is past or absent, the day counts from now.
// A permanent purchase makes the call change nothing else.
void MaxBridgeSystem::DisableInterruptingAdsTemporarily(TimeSpan duration) {
    if (!HasRecord("DisableInterruptingAdsTemporarily")) return;
    if (component->interruptingAdsStatus == Status::DisabledForever || (adsSaveData_ && adsSaveData_->IsNoAdsForever())) {
        component->interruptingAdsStatus = Status::DisabledForever;
        return;
    }
    component->interruptingAdsStatus = Status::DisabledTemporarily;
    HideBannerAds();
    HideAlert();
    const engine::DateTime now = SaveClock::Now();
    const engine::DateTime saved =
        adsSaveData_ ? adsSaveData_->DisableAdsUntil().ToDateTime() : engine::DateTime::MinValue();
    // A running period is extended, not restarted.
    const engine::DateTime end = SaveData::IAPData::AddAndClampDateTime(std::max(saved, now), duration);
    if (adsSaveData_) adsSaveData_->set_DisableAdsUntil(SaveData::DateTimeRaw(end));
    // An end that is not after now gives 0 rather than a negative number, and OnUpdate ends such a
    // period on its next frame.
    component->disableInterruptingAdsDurationLeft = static_cast<float>(std::max(0.0, end.SecondsSince(now)));
}

// Without a record both getters answer 0.
float MaxBridgeSystem::InterstitialInterval() const { return component ? component->interstitialInterval : 0.0f; }
float MaxBridgeSystem::Interstitial1stDelay() const { return component ? component->interstitial1stDelay : 0.0f; }

// This helper and the two after it use component without a test, so callers must have made sure
// that it is set.
void MaxBridgeSystem::ShowBannerAds() {
    if (component->interruptingAdsStatus != Status::Enabled) return;
    if (auto* banner = component->maxBridgeBanner.get()) banner->ShowBannerAds();
}

void MaxBridgeSystem::HideBannerAds() {
    if (auto* banner = component->maxBridgeBanner.get()) banner->HideBannerAds();
}

void MaxBridgeSystem::HideAlert() {
    if (auto* alert = component->interstitialAlertUI.get()) alert->HideUI();
}

// Recalculation replaces the countdown in progress, so the new timings apply at once. The reads in
// StartGame and OnUpdate leave the running countdown alone, and a new interval counts from the
// next reset.
void MaxBridgeSystem::OnConfigUpdated() {
    if (!component) return;
    UpdatePropertiesFromRemoteConfig();
    RecalculateInterstitialCooldown();
}

void MaxBridgeSystem::UpdatePropertiesFromRemoteConfig() {
    // The two getters may be unassigned, so each is tested before it is called. Returning here
    // leaves the flag below unset, which keeps the retries going.
    if (!gameEvent->GetByteBrew_Config_IsReady || !gameEvent->GetByteBrew_Config_IsReady() ||
        !gameEvent->GetByteBrew_Config)
        return;
    MaxBridgeComponent& c = *component;
    // A value that does not read leaves ours in use; the read still counts as done.
    ReadRemoteSeconds("interstitial_interval",
                      gameEvent->GetByteBrew_Config("interstitial_interval", engine::FormatInvariant(c.interstitialInterval)),
                      REMOTE_INTERVAL_MIN, REMOTE_INTERVAL_MAX, c.interstitialInterval);
    // As with the interval, the current value is passed along with the key, and the limits are
    // handed to the reader together with the field it may change.
    ReadRemoteSeconds("interstitial_1st_delay",
                      gameEvent->GetByteBrew_Config("interstitial_1st_delay", engine::FormatInvariant(c.interstitial1stDelay)),
                      REMOTE_1ST_DELAY_MIN, REMOTE_1ST_DELAY_MAX, c.interstitial1stDelay);
    // Stops the retries in OnUpdate; later changes arrive through OnConfigUpdated.
    c.hasUpdatedPropertiesFromRemoteConfig = true;
}

}  // namespace game
