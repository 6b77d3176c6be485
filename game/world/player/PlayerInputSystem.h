#pragma once
#include "engine/math/Vector2.h"
#include "game/framework/AGameSystem.h"

namespace game {

class ComponentChunk;
class ComponentGroup;

// Turns the pad's shown, moved and hidden notifications into movement commands, the pad vector
// turned by each record's camera angle so that pushing up the screen moves away from the camera.
class PlayerInputSystem : public AGameSystem {
public:
    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;

    void OnStartInput();
    void OnMoveInput(engine::Vector2 padVector);
    void OnStopInput();

    // Counter-clockwise by `angle` degrees.
    static engine::Vector2 RotateVector(engine::Vector2 v, float angle);

private:
    void SetupComponent(ComponentGroup* group);
};

}  // namespace game
