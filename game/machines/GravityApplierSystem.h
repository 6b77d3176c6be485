/*
 * Declares the physics-step system that pulls bodies down at their points; its chunk is null until
 * SetupEvents, which must therefore come before OnFixedUpdate.
 */
#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IFixedUpdateSystem.h"

namespace game {

class ComponentChunk;

class GravityApplierSystem : public AGameSystem, public IFixedUpdateSystem {
public:
    void SetupEvents() override;
    // Seconds of one physics step.
    void OnFixedUpdate(float deltaTime) override;

private:
    void OnSetupComponent(ComponentGroup* group);

    ComponentChunk* chunk = nullptr;
};

}  // namespace game
