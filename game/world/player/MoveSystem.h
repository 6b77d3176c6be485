#pragma once
#include "engine/math/Vector2.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IFixedUpdateSystem.h"

namespace game {

class ComponentChunk;
class ComponentGroup;
struct MoveComponent;

// Moves the bodies of MoveComponent entities in the physics step: the horizontal velocity is set
// to the commanded direction times the move speed with one velocity-change force, the body turns
// toward the direction at a rate that builds up, and its height is kept inside a band.
class MoveSystem : public AGameSystem, public IFixedUpdateSystem {
public:
    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;
    void OnFixedUpdate(float deltaTime) override;

    void OnStartMoving(MoveComponent* component);
    void OnMove(MoveComponent* component, engine::Vector2 direction);
    void OnStopMoving(MoveComponent* component);
    void OnActivateMove(MoveComponent* component);
    void OnDeactivateMove(MoveComponent* component);
    void OnPlayWalkVFXRight(MoveComponent* component);
    void OnPlayWalkVFXLeft(MoveComponent* component);
    void OnHalfBreak(MoveComponent* component);
    void OnAddMoveSpeedIncrement(MoveComponent* component, int key, float increment);
    void OnRemoveMoveSpeedIncrement(MoveComponent* component, int key);

private:
    void SetupComponent(ComponentGroup* group);
    void Step(MoveComponent& component, float deltaTime);
};

}  // namespace game
