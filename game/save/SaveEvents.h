#pragma once
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/rx/Observable.h"
#include "game/save/DateTimeRaw.h"
#include "game/save/IAPGrantID.h"

namespace game {

struct PlayerDataComponent;

// The player record's fields and the time-keeping streams over the save tree's dates.
struct SaveEvents {
    using GrantEnd = std::pair<IAPGrantID, DateTimeRaw>;

    engine::Delegate<PlayerDataComponent*()> GetPlayerData;
    engine::Delegate<void()> OnAddPlayerDiedCount;
    engine::Delegate<void(IAPGrantID, DateTimeRaw)> OnUpdateIAPAbilityCloseTime;

    // Set by the timekeeper in its SetupEvents; empty streams (subscribing does nothing) before.
    const engine::Observable<IAPGrantID>& IAPAbilityCloseNotify() const { return iapAbilityCloseNotify_; }
    void set_IAPAbilityCloseNotify(engine::Observable<IAPGrantID> value) {
        iapAbilityCloseNotify_ = std::move(value);
    }
    // Replays its latest value to a late subscriber.
    const engine::Observable<DateTimeRaw>& DayPassNotify() const { return dayPassNotify_; }
    void set_DayPassNotify(engine::Observable<DateTimeRaw> value) { dayPassNotify_ = std::move(value); }
    const engine::Observable<GrantEnd>& IAPAbilityCloseUpdatedNotify() const { return iapAbilityCloseUpdatedNotify_; }
    void set_IAPAbilityCloseUpdatedNotify(engine::Observable<GrantEnd> value) {
        iapAbilityCloseUpdatedNotify_ = std::move(value);
    }

private:
    engine::Observable<IAPGrantID> iapAbilityCloseNotify_;
    engine::Observable<DateTimeRaw> dayPassNotify_;
    engine::Observable<GrantEnd> iapAbilityCloseUpdatedNotify_;
};

}  // namespace game
