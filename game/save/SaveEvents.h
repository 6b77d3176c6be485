#pragma once
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/rx/Observable.h"
#include "game/save/SaveData.h"

namespace game {

struct PlayerDataComponent;

// The player record's fields and the time-keeping streams over the save tree's dates.
struct SaveEvents {
    using GrantEnd = std::pair<SaveData::IAPGrantID, SaveData::DateTimeRaw>;

    engine::Delegate<PlayerDataComponent*()> GetPlayerData;
    engine::Delegate<void()> OnAddPlayerDiedCount;
    engine::Delegate<void(SaveData::IAPGrantID, SaveData::DateTimeRaw)> OnUpdateIAPAbilityCloseTime;

    // Set by the timekeeper in its SetupEvents; empty streams (subscribing does nothing) before.
    const engine::Observable<SaveData::IAPGrantID>& IAPAbilityCloseNotify() const { return iapAbilityCloseNotify_; }
    void set_IAPAbilityCloseNotify(engine::Observable<SaveData::IAPGrantID> value) {
        iapAbilityCloseNotify_ = std::move(value);
    }
    // Replays its latest value to a late subscriber.
    const engine::Observable<SaveData::DateTimeRaw>& DayPassNotify() const { return dayPassNotify_; }
    void set_DayPassNotify(engine::Observable<SaveData::DateTimeRaw> value) { dayPassNotify_ = std::move(value); }
    const engine::Observable<GrantEnd>& IAPAbilityCloseUpdatedNotify() const { return iapAbilityCloseUpdatedNotify_; }
    void set_IAPAbilityCloseUpdatedNotify(engine::Observable<GrantEnd> value) {
        iapAbilityCloseUpdatedNotify_ = std::move(value);
    }

private:
    engine::Observable<SaveData::IAPGrantID> iapAbilityCloseNotify_;
    engine::Observable<SaveData::DateTimeRaw> dayPassNotify_;
    engine::Observable<GrantEnd> iapAbilityCloseUpdatedNotify_;
};

}  // namespace game
