#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IFixedUpdateSystem.h"

namespace game {

// Throw-away ragdoll bodies: a push, a rest, a sink through the ground, back to the pool.
class RagdollFaderSystem : public AGameSystem, public IFixedUpdateSystem {
public:
    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;
    void OnFixedUpdate(float deltaTime) override;

private:
    void SetupComponent(ComponentGroup* group);
};

}  // namespace game
