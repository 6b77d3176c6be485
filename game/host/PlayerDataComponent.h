#pragma once
#include "game/framework/IComponent.h"

namespace game {

// On the player's entity; only the first one set up is used.
struct PlayerDataComponent : IComponent {
    // Seconds played in total. A double: a float stops growing by a frame's time past 2^19 s.
    double playTime = 0;
    int diedCount = 0;

    void ResetRuntimeData() {
        playTime = 0;
        diedCount = 0;
    }
};

}  // namespace game
