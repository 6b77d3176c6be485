#pragma once
#include <cstdint>

#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

// Marks the player entity; other systems find it through GetPlayer and read its other records.
struct PlayerComponent : IComponent {
    std::uint8_t id = 0;
};

class PlayerComponentGroup : public ComponentGroup1<PlayerComponentGroup, PlayerComponent> {};

}  // namespace game
