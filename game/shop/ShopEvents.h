#pragma once
#include <string>

#include "engine/core/Delegate.h"
#include "game/shop/SaleTriggerConditions.h"

namespace game {

struct ShopEvents {
    // Offers the timed sales of the trigger; the sale system decides whether one starts.
    engine::Delegate<void(SaleTriggerConditions::SaleTriggerID)> OnStartSaleByTriggerID;
    // The sale of that shop item has run out (raised by the badge column, possibly twice).
    engine::Delegate<void(const std::string&)> OnEndSale;
    engine::Delegate<void()> OnShowShopUI;
    engine::Delegate<void()> OnShowCollectionUI;
};

}  // namespace game
