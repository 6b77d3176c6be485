#pragma once
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct MoveComponent;

// The player's steering: pad vectors reach its MoveComponent turned by `cameraAngle`.
struct PlayerInputComponent : IComponent {
    // Degrees, counter-clockwise; authored to match the camera rig's yaw.
    float cameraAngle = 45.0f;

    bool isInputting = false;
    MoveComponent* moveComponent = nullptr;
    // Run after the pad is shown and after it disappears; other features attach to OnStopped to
    // act when the player lets go.
    RuntimeCallback<void()> OnStarted;
    RuntimeCallback<void()> OnStopped;

    void ResetRuntimeData();
};

class PlayerInputComponentGroup : public ComponentGroup1<PlayerInputComponentGroup, PlayerInputComponent> {};

}  // namespace game
