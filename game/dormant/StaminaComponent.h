#pragma once
#include <cstdint>

#include "game/framework/IComponent.h"

namespace game {

// The stamina of an entity. Its system is never created, so nothing changes `currentStamina`
// while the game runs: an entity that carries this record moves only if it is authored with
// stamina above 0. Hazard: `currentStamina` defaults to 0 and the move system stops any entity
// that carries the record, so without its system this record freezes its entity. The shipped
// content carries none (a content test holds that); do not author one until its system runs.
struct StaminaComponent : IComponent {
    std::int32_t baseMaxStamina = 100;

    std::int32_t currentStamina = 0;
};

}  // namespace game
