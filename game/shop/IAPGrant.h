#pragma once
#include <string>

#include "engine/core/Asset.h"
#include "game/save/DateTimeRaw.h"
#include "game/save/IAPGrantID.h"
#include "game/save/TimeSpan.h"

namespace engine {
class Sprite;
}

namespace game {

struct GameEvent;

// What one unit of a store product gives, with what the reward dialog shows after it. Grants hold
// no run-time state: one asset may be granted any number of times.
class IAPGrant : public engine::Asset {
public:
    std::string title = "THANK YOU";
    engine::Sprite* icon = nullptr;
    int count = 1;

    virtual bool CanGrant(GameEvent* gameEvent) = 0;
    virtual void Grant(GameEvent* gameEvent) = 0;
    // Whether a restore of an earlier purchase gives this again.
    virtual bool DoesRequireRegrant(GameEvent* gameEvent);
    virtual bool CanIdempotentRegrant(GameEvent* gameEvent) { return CanGrant(gameEvent); }
    virtual void IdempotentRegrant(GameEvent* gameEvent) { Grant(gameEvent); }
    // The grant, then the reward dialog (no callback) when one is listening.
    void GrantFirstTime(GameEvent* gameEvent);
};

// A grant that runs for a time, kept as the end date of the save's grant entry `grantID`.
class IAPGrant_Temporary : public IAPGrant {
public:
    IAPGrantID grantID = IAPGrantID::DiamondDaily;
    // Read as a duration: 365-day years, 30-day months, then days, hours, minutes, seconds.
    DateTimeRaw duration;

    TimeSpan DurationTimeSpan() const { return duration.ToTimeSpan(); }
    // End = now + the duration, through OnAddOrUpdateIAPGrant (which extends a running grant).
    void UpdateSaveData(GameEvent* gameEvent);

    // A restore gives it again only when the save has no entry of its id, ended or not.
    bool DoesRequireRegrant(GameEvent* gameEvent) override;
    void IdempotentRegrant(GameEvent* gameEvent) override;
};

}  // namespace game
