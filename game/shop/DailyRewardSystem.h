#pragma once
#include <string>

#include "engine/rx/Disposable.h"
#include "engine/runtime/DateTime.h"
#include "game/framework/AGameSystem.h"
#include "game/save/SaveData.h"

namespace game {

// While the daily-diamond grant runs, the player is offered 60 diamonds once per calendar day
// through the reward dialog. The day of the last payment is the grant entry's lastGrantedDate.
//
// The offer is evaluated at start-up and at every day change. The day counts as paid only once
// the player has taken the diamonds (Get credits them, then stamps the day), so an offer closed
// by a crash or a quit comes again at the next start the same day. One offer at a time: a day
// change while an offer is open does not stack a second one.
class DailyRewardSystem : public AGameSystem {
public:
    int dailyDiamondAmount = 60;
    std::string dailyDiamondTitle = "Daily Diamond Reward";

    ~DailyRewardSystem() override;

    void Load(SaveData& saveData) override;
    void StartGame() override;
    void OnDestroy() override;

    // Offers the reward when the grant runs and today is not paid yet.
    void Evaluate();

private:
    void GrantDailyDiamondReward();

    engine::CompositeDisposable disposables;
    SaveData::IAPData* iapSaveData = nullptr;
    // An offer is on screen and not taken yet.
    bool offerOpen = false;
};

}  // namespace game
