/*
 * Clears the input state of a run; the registered camera angle survives a reset.
 */
#include "game/world/player/PlayerInputComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void PlayerInputComponent::ResetRuntimeData() {
    isInputting = false;
    moveComponent = nullptr;
    OnStarted = nullptr;
    OnStopped = nullptr;
}

ZX_REGISTER(PlayerInputComponent, ZX_BASES(game::IComponent), cameraAngle);

}  // namespace game
