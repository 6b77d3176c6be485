#pragma once
#include <cstdint>

#include "game/framework/IComponent.h"

namespace game {

// Gives the player experience when its entity's health dies.
struct PlayerEXPDropperComponent : IComponent {
    std::int32_t dropCount = 5;
};

}  // namespace game
