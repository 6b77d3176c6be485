#pragma once
#include "engine/core/Delegate.h"
#include "game/shop/SaleTriggerConditions.h"

namespace game {

struct ShopEvents {
    // Offers the timed sales of the trigger; the sale system decides whether one starts.
    engine::Delegate<void(SaleTriggerConditions::SaleTriggerID)> OnStartSaleByTriggerID;
};

}  // namespace game
