#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/framework/RecordHandle.h"
#include "game/resources/ResCount.h"

namespace game {

class ColliderTriggerProxy;
class ResItem;
struct ResKeeperComponent;

// An entity with a shopping list and a purse: it takes what it still requests out of every
// storage pile its trigger touches and pays unit for unit with what it offers.
struct ResTraderComponent : IComponent {
    // Meets storage piles.
    engine::Ref<ColliderTriggerProxy> collider;
    std::vector<ResRuntime> requestItems;
    // Only the first entry still open pays.
    std::vector<ResRuntime> offerItems;
    // Seconds between repeated trades with the piles in the trigger.
    float retradeInterval = 2.0f;

    // Entries leave when their count reaches 0.
    std::vector<ResRuntime> remainingRequestItems;
    std::vector<ResRuntime> remainingOfferItems;
    // In order of entry. A pile that leaves play inside the trigger sends no exit, so each is held
    // for the life in which it entered.
    std::vector<RecordHandle<ResKeeperComponent>> tradingKeepers;
    // Seconds until the next repeated trade.
    float retradeCooldown = 0.0f;
    // Received items into the trader's own pile, flying from the given transforms.
    RuntimeCallback<void(ResItem*, int, const std::vector<engine::Transform*>&)> OnIncreased;
    // Paid items out of the trader's own pile.
    RuntimeCallback<void(ResItem*, int)> OnDecreased;
    // Where paid items start their flight.
    RuntimeCallback<engine::Transform*()> GetCurrentCollectPos;
};

class ResTraderComponentGroup : public ComponentGroup1<ResTraderComponentGroup, ResTraderComponent> {};

}  // namespace game
