#pragma once
#include "engine/core/Delegate.h"
#include "game/resources/ResCount.h"

namespace game {

struct HealthComponent;
struct ResObjComponent;
struct StaminaComponent;

struct DormantEvents {
    engine::Delegate<void()> OnHideBagUI;
    engine::Delegate<void(ResCount)> OnIncreaseResToResultsUI;
    // Their owners are never created: raising them does nothing.
    engine::Delegate<void(HealthComponent*)> OnForceDie;
    engine::Delegate<void(ResObjComponent*)> OnForceRegenerateResObj;
    engine::Delegate<void(HealthComponent*)> OnSetHealthCanBeDamaged;
    engine::Delegate<bool(StaminaComponent*, int)> OnSetMaxStaminaIncrement;
};

}  // namespace game
