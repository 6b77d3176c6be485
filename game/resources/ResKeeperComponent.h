#pragma once
#include "game/framework/ComponentGroup.h"
#include <vector>

#include "game/framework/IComponent.h"

namespace game {
class ResItem;
}

namespace game {

// A storage pile that takes items from the player.
struct ResKeeperComponent : IComponent {
    // In priority order.
    std::vector<ResItem*> targetItems;
};

class ResKeeperComponentGroup : public ComponentGroup1<ResKeeperComponentGroup, ResKeeperComponent> {};

}  // namespace game
