#pragma once
#include <functional>
#include <memory>

#include "engine/core/Delegate.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/resources/ResCount.h"
#include "game/save/SaveData.h"
#include "game/save/TimeSpan.h"

namespace game {

class Entity;
struct MaxBridgeComponent;

// The advertisement policy: the banner follows the no-ads status, an interstitial comes every
// interval of play once the countdown is allowed (with an alert naming its money reward five
// seconds before), rewarded advertisements show on request, and paid no-ads periods last for ever
// or until a date. Works on the first MaxBridgeComponent set up; without one every request is
// refused with an error.
class MaxBridgeSystem : public AGameSystem, public IUpdateSystem {
public:
    static constexpr float REMOTE_INTERVAL_MIN = 30;
    static constexpr float REMOTE_INTERVAL_MAX = 1800;
    static constexpr float REMOTE_1ST_DELAY_MIN = 0;
    static constexpr float REMOTE_1ST_DELAY_MAX = 3600;

    // The money credited by interstitial rewards in this process, for the player's summary.
    static inline long long paidInterstitialMoney = 0;

    MaxBridgeComponent* component = nullptr;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;
    void StartGame() override;
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;

    void EnableInterruptingAds();
    void DisableInterruptingAdsForever();
    void DisableInterruptingAdsTemporarily(TimeSpan duration);
    void ShowRewardedAds(std::function<void()> onReward);
    void ShowInterstitialAds();
    void SetTrueCanCooldownInterstitial();
    void SetFalseCanCooldownInterstitial();
    float InterstitialInterval() const;
    float Interstitial1stDelay() const;

    // The money paid when an interstitial is displayed, from the current map's machines.
    ResCount GetInterstitialReward() const;
    // The amount part: a twentieth of the rewarded money, floored to fifties (at least 50) or,
    // above 1000, to hundreds.
    static int InterstitialRewardAmount(int rewardedMoney);

private:
    void OnSetupEntity(Entity* entity);
    void OnConfigUpdated();
    void RecalculateInterstitialCooldown();
    void SetupCanCooldownInterstitial();
    void LoadToComponent();
    void UpdatePropertiesFromRemoteConfig();
    void HandleInterstitial(float deltaTime);
    void ApplyInterstitialReward();
    void ShowBannerAds();
    void HideBannerAds();
    void HideAlert();
    void OnTestRewardClicked();
    bool HasRecord(const char* operation) const;
    engine::DateTime GetLatestDisableAdsUntil() const;

    SaveData::AdsData* adsSaveData_ = nullptr;
    SaveData::PlayerData* playerSaveData_ = nullptr;
    SaveData::TutorialData* tutorialSaveData_ = nullptr;
    SaveData::IAPData* iapSaveData_ = nullptr;
    engine::DelegateToken testRewardToken_{};
    // Actions handed to the ad scripts outlive a reload of the systems; they check this first.
    std::shared_ptr<MaxBridgeSystem*> self_ = std::make_shared<MaxBridgeSystem*>(this);
};

}  // namespace game
