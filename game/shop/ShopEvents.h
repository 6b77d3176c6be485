#pragma once
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/resources/ResCount.h"
#include "game/shop/OpenCollectionPackShowParameters.h"
#include "game/shop/SaleTriggerConditions.h"

namespace engine {
class Sprite;
}

namespace game {

class Collection;
class CollectionPack;
struct CollectorComponent;

struct ShopEvents {
    // Offers the timed sales of the trigger; the sale system decides whether one starts.
    engine::Delegate<void(SaleTriggerConditions::SaleTriggerID)> OnStartSaleByTriggerID;
    // The sale of that shop item has run out (raised by the badge column, possibly twice).
    engine::Delegate<void(const std::string&)> OnEndSale;
    engine::Delegate<void()> OnShowShopUI;

    // The card collection. Copies may be 0 or negative and are added as they are; a card
    // obtained for the first time gets its ability applied.
    engine::Delegate<void(CollectorComponent*, Collection*, int)> OnAddCollection;
    // Upgrades the card when its copies, its cost table and the holder's resources allow; true
    // when it did, so that callers celebrate only a real upgrade.
    engine::Delegate<bool(CollectorComponent*, Collection*)> OnTryUpgradeCollection;
    // Draws the pack, credits its cards and items, then presents it.
    engine::Delegate<void(CollectorComponent*, CollectionPack*)> OnOpenCollectionPack;
    // As above for a pack out of the treasure grinder: the treasure's items are credited and
    // shown with it (holder, pack, treasure items, treasure icon).
    engine::Delegate<void(CollectorComponent*, CollectionPack*, const std::vector<ResCount>&, engine::Sprite*)>
        OnOpenCollectionPackFromTreasure;
    // Presents a pack whose contents are already credited; a request replaces the pack on show.
    // The treasure mode's parameters are OpenCollectionPackShowParameters_WithResCounts.
    engine::Delegate<void(const OpenCollectionPackShowParameters&)> OnShowOpenCollectionPackUI;

    // The collection screen.
    engine::Delegate<void()> OnShowCollectionUI;
    engine::Delegate<void()> OnHideCollectionUI;
    // Rebuilds the tiles whether the screen is open or not.
    engine::Delegate<void()> OnUpdateCollectionUI;
    // A card whose ability cooldown is still running at start; accepted and ignored.
    engine::Delegate<void(Collection*)> OnShowCollectionCardNotification;
    // The chances of a pack's rarities and cards.
    engine::Delegate<void(CollectionPack*)> OnShowCollectionProbabilityUI;
};

}  // namespace game
