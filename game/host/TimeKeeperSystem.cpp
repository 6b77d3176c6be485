/*
 * Publishes the end of purchase grants and the change of local day through one-shot timers.
 * SetupEvents hands out the streams and builds the grant pipelines; Load then compares the saved
 * dates with now, announces what has already passed and arms timers for the rest. The close
 * streams do not replay, so their subscribers have to be in place before Load, while a late
 * day-pass subscriber still gets the last one.
 */
#include "game/host/TimeKeeperSystem.h"

#include <vector>

#include "engine/rx/Observable.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameTime.h"

namespace game {

namespace {
constexpr SaveData::IAPGrantID kGrantIDs[] = {SaveData::IAPGrantID::DiamondDaily, SaveData::IAPGrantID::NoAds,
                                              SaveData::IAPGrantID::InfiniteFuel, SaveData::IAPGrantID::SpeedDrink};
}  // namespace

// The timer callbacks hold a bare `this` and publish through its members, so pending ones must end
// before those members do, even if OnDestroy was not called.
TimeKeeperSystem::~TimeKeeperSystem() {
    disposables.Dispose();
    dayTick_.Dispose();
}

void TimeKeeperSystem::SetupEvents() {
    gameEvent->set_IAPAbilityCloseNotify(IAPAbilityCloseNotifyAsObservable.AsObservable());
    gameEvent->set_DayPassNotify(dayPassNotifyAsObservable.AsObservable());
    gameEvent->set_IAPAbilityCloseUpdatedNotify(iapAbilityCloseUpdatedNotifyAsObservable.AsObservable());
    Assign(gameEvent->OnUpdateIAPAbilityCloseTime, engine::Bind<&TimeKeeperSystem::OnUpdateIAPAbilityCloseTime>(this));
    InitializeAbilityCloseTimerDictionary();
}

void TimeKeeperSystem::Load(SaveData& saveData) {
    iapSaveData = &saveData.IAP();
    const SaveData::DateTimeRaw now(GameTime::Now());
    CheckIAPAbilityClose(now, *iapSaveData);
    NotifyDayPass(now, saveData.Player());
}

void TimeKeeperSystem::OnDestroy() {
    disposables.Dispose();
    dayTick_.Dispose();
}

void TimeKeeperSystem::OnUpdateIAPAbilityCloseTime(SaveData::IAPGrantID grantID,
                                                   const SaveData::DateTimeRaw& endTime) {
    // An extension of a running grant stores a later end than `endTime`; the timer and the
    // announcement follow what was stored, so the grant closes when the save says it ends.
    SaveData::DateTimeRaw end = endTime;
    // Before Load there is no record to read back, and the passed end is used as it is.
    if (iapSaveData) {
        iapSaveData->AddOrUpdateGrantData(grantID, endTime);
        for (const SaveData::IAPGrantData& grant : iapSaveData->Grants())
            if (grant.ID() == grantID) {
                end = grant.EndDate();
                break;
            }
    }
    SetupAbilityCloseTimer(grantID, end);
    iapAbilityCloseUpdatedNotifyAsObservable.OnNext({grantID, end});
}

void TimeKeeperSystem::InitializeAbilityCloseTimerDictionary() {
    abilityCloseTimerDic.clear();
    for (SaveData::IAPGrantID id : kGrantIDs) AddAbilityCloseTimer(id);
}

void TimeKeeperSystem::AddAbilityCloseTimer(SaveData::IAPGrantID grantID) {
    engine::Subject<TimeSpan> input;
    // The stored copy and `input` have to share one stream: spans are pushed into the copy in the
    // map, while the pipeline hangs on the local one.
    abilityCloseTimerDic.insert_or_assign(grantID, input);
    // Switch drops the pending timer when a new span arrives: 60 s, then 120 s sent 10 s later,
    // closes the grant once, 130 s after the first span.
    input.AsObservable()
        .Select([](const TimeSpan& span) { return engine::Observables::Timer(span.TotalSeconds()); })
        .Switch()
        .Subscribe([this, grantID](const std::int64_t&) { IAPAbilityCloseNotifyAsObservable.OnNext(grantID); })
        .AddTo(disposables);
}

void TimeKeeperSystem::SetupAbilityCloseTimer(SaveData::IAPGrantID grantID, const SaveData::DateTimeRaw& endTime) {
    if (!abilityCloseTimerDic.contains(grantID)) AddAbilityCloseTimer(grantID);
    abilityCloseTimerDic.at(grantID).OnNext(TimeSpan::Between(GameTime::Now(), endTime.ToDateTime()));
}

void TimeKeeperSystem::CheckIAPAbilityClose(const SaveData::DateTimeRaw& now, SaveData::IAPData& iapData) {
    // A copy: a subscriber may change the grant list while it hears about a grant.
    const std::vector<SaveData::IAPGrantData> grants = iapData.Grants();
    const engine::DateTime nowTime = now.ToDateTime();
    for (const SaveData::IAPGrantData& grant : grants) {
        // An end exactly equal to now counts as passed.
        if (grant.EndDate().ToDateTime() <= nowTime) {
            IAPAbilityCloseNotifyAsObservable.OnNext(grant.ID());
        } else {
            SetupAbilityCloseTimer(grant.ID(), grant.EndDate());
            iapAbilityCloseUpdatedNotifyAsObservable.OnNext({grant.ID(), grant.EndDate()});
        }
    }
}

void TimeKeeperSystem::NotifyDayPass(const SaveData::DateTimeRaw& now, SaveData::PlayerData& playerData) {
    const engine::DateTime last = playerData.LastLogoutDate().ToDateTime();
    const engine::DateTime nowTime = now.ToDateTime();
    // Calendar dates are compared, not elapsed time: a logout at 23:50 and a load at 00:10 are a
    // day pass after 20 minutes. A logout date in the Inactive year announces nothing, but the
    // midnight tick is armed either way.
    if (last.year() != SaveData::DateTimeRaw::Inactive.year && nowTime.date() != last.date())
        dayPassNotifyAsObservable.OnNext(now);
    ArmDayTick();
}

void TimeKeeperSystem::ArmDayTick() {
    const engine::DateTime now = GameTime::Now();
    dayTickMidnight_ = now.date().AddDays(1);
    ArmDayTickIn(dayTickMidnight_.SecondsSince(now));
}

void TimeKeeperSystem::ArmDayTickIn(double seconds) {
    dayTick_.Set(engine::Observables::Timer(seconds).Subscribe([this](const std::int64_t&) { OnDayTick(); }));
}

void TimeKeeperSystem::OnDayTick() {
    const engine::DateTime now = GameTime::Now();
    // The timer counts device seconds; when the zone offset moved back since it was armed, local
    // midnight is still ahead.
    if (now < dayTickMidnight_) {
        ArmDayTickIn(dayTickMidnight_.SecondsSince(now));
        return;
    }
    dayPassNotifyAsObservable.OnNext(SaveData::DateTimeRaw(now));
    // Counts from the clock's current date, so a timer that fires more than a day late gives one
    // tick, not one per midnight missed.
    ArmDayTick();
}

}  // namespace game
