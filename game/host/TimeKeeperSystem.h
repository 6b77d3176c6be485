#pragma once
#include <map>
#include <utility>

#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "game/framework/AGameSystem.h"
#include "game/save/SaveData.h"
#include "game/save/TimeSpan.h"

namespace game {

// Turns the save tree's dates into bus streams: a close event per purchase grant when its end
// time passes, and a tick at every local midnight. The timers run on the device clock and end
// with the system, so a run replaced by a reload never hears from them again.
class TimeKeeperSystem : public AGameSystem {
public:
    TimeKeeperSystem() = default;
    ~TimeKeeperSystem() override;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void OnDestroy() override;

    // Stores the new end in the grant record (which may extend a running grant), re-arms the
    // grant's close timer with the end the record now holds and announces that end.
    void OnUpdateIAPAbilityCloseTime(SaveData::IAPGrantID grantID, const SaveData::DateTimeRaw& endTime);

    engine::Subject<SaveData::IAPGrantID> IAPAbilityCloseNotifyAsObservable;
    engine::ReplaySubject<SaveData::DateTimeRaw> dayPassNotifyAsObservable{1};
    // Each grant's timer input: the span until its end. A new span replaces the pending one.
    std::map<SaveData::IAPGrantID, engine::Subject<TimeSpan>> abilityCloseTimerDic;
    engine::Subject<std::pair<SaveData::IAPGrantID, SaveData::DateTimeRaw>> iapAbilityCloseUpdatedNotifyAsObservable;
    engine::CompositeDisposable disposables;
    SaveData::IAPData* iapSaveData = nullptr;

private:
    void InitializeAbilityCloseTimerDictionary();
    void AddAbilityCloseTimer(SaveData::IAPGrantID grantID);
    void SetupAbilityCloseTimer(SaveData::IAPGrantID grantID, const SaveData::DateTimeRaw& endTime);
    void CheckIAPAbilityClose(const SaveData::DateTimeRaw& now, SaveData::IAPData& iapData);
    void NotifyDayPass(const SaveData::DateTimeRaw& now, SaveData::PlayerData& playerData);
    // Arms the one-shot tick for the local midnight after the game clock's now. A fixed 24-hour
    // period would drift from midnight when the zone offset changes.
    void ArmDayTick();
    void ArmDayTickIn(double seconds);
    void OnDayTick();

    engine::SerialDisposable dayTick_;
    // The local midnight of the armed tick.
    engine::DateTime dayTickMidnight_;
};

}  // namespace game
