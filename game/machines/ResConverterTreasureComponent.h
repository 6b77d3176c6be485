#pragma once
#include <string>
#include <vector>

#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

class ResItem;

// A treasure grinder: takes treasures one at a time through the payment point on its entity.
struct ResConverterTreasureComponent : IComponent {
    // Editor settings.
    std::string id;
    // Tried in this order by the payment point.
    std::vector<ResItem*> targetTreasures;

    // Run-time: accepts payments.
    bool isActive = false;
};

class ResConverterTreasureComponentGroup : public ComponentGroup1<ResConverterTreasureComponentGroup, ResConverterTreasureComponent> {};

}  // namespace game
