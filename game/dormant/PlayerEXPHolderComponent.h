#pragma once
#include <cstdint>

#include "game/framework/IComponent.h"

namespace game {

// The player's experience: a 0-based level and the experience gathered inside it.
struct PlayerEXPHolderComponent : IComponent {
    static constexpr int EXP_BALL_COUNT_PER_EXP = 5;

    std::int32_t currentLevel = 0;
    // May fall below 0 (a negative increase has no lower bound) or pass the maximum after a
    // large overflow; the next increase levels up again.
    std::int32_t currentEXP = 0;

    // Each level needs 100 more than the one before: 100 at level 0, 200 at level 1.
    std::int32_t CurrentMaxEXP() const { return currentLevel * 100 + 100; }
};

}  // namespace game
