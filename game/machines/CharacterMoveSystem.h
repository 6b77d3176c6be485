#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class ComponentChunk;
class ComponentGroup;
struct CharacterMoveComponent;

// Walks characters on their navigation agents toward the targets their behaviours set, at most
// one path request per interval, and turns them to face the target once they are there.
class CharacterMoveSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void SetTarget(CharacterMoveComponent* c, engine::Transform* target);
    void AllowMoving(CharacterMoveComponent* c);
    void AllowMovingAfterDelay(CharacterMoveComponent* c, float seconds);
    void DisallowMoving(CharacterMoveComponent* c);
    void PlayWalkVFX_R(CharacterMoveComponent* c);
    void PlayWalkVFX_L(CharacterMoveComponent* c);

private:
    void OnSetupComponent(ComponentGroup* group);
    static void MoveToTarget(CharacterMoveComponent* c, float dt);
    void DecreaseStartMovingDelayTime(CharacterMoveComponent* c, float dt);
    static void RotateToTarget(CharacterMoveComponent* c, float dt);

    ComponentChunk* chunk = nullptr;
};

}  // namespace game
