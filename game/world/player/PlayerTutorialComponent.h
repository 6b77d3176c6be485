#pragma once
#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"
#include "game/world/player/SwipeToMoveCanvas.h"

namespace game {

// The one-time swipe hint of a new player.
struct PlayerTutorialComponent : IComponent {
    engine::Ref<SwipeToMoveCanvas> swipeToMoveCanvas;
    // Seconds after the game start before the hint is shown.
    float delaySwipeToMoveCanvas = 5.0f;

    // Read from the save tree at set-up, or set by a swipe since the start.
    bool hasSwipedToMove = false;

    void ResetRuntimeData() { hasSwipedToMove = false; }
};

}  // namespace game
