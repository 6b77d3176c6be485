#pragma once
#include <cstdint>

#include "game/framework/IComponent.h"

namespace game {

// The stamina of an entity. Its system is never created, so nothing changes `currentStamina`
// while the game runs: an entity that carries this record moves only if it is authored with
// stamina above 0.
struct StaminaComponent : IComponent {
    std::int32_t baseMaxStamina = 100;

    std::int32_t currentStamina = 0;
};

}  // namespace game
