/*
 * Steps the limp state of characters every fixed step and starts it on knock-back events.
 * SetupEvents must run before OnFixedUpdate, which iterates the chunk it stores.
 */
#pragma once
#include "engine/math/Vector3.h"
#include "game/dormant/RagdollActivatorState.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IFixedUpdateSystem.h"

namespace game {

struct RagdollActivatorComponent;

// Characters that go limp on a hard knock-back and stand up again when they lie still.
class RagdollActivatorSystem : public AGameSystem, public IFixedUpdateSystem {
public:
    using State = RagdollActivatorState;

    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;
    void OnFixedUpdate(float deltaTime) override;

    // Static, so that state objects can switch states with the component alone. Each of these four
    // calls replaces c->state, so whoever is updating a state must hold it until the update
    // returns.
    static void EnterRagdollState(RagdollActivatorComponent* c, engine::Vector3 force, float duration);
    static void EnterGrabbedState(RagdollActivatorComponent* c);
    static void ChangeStateToNonRagdoll(RagdollActivatorComponent* c);
    static void EnterNonRagdollState(RagdollActivatorComponent* c);

private:
    void SetupComponent(ComponentGroup* group);
    void ActivateRagdoll(RagdollActivatorComponent* c, engine::Vector3 force);
    void CheckFall(RagdollActivatorComponent* c, float deltaTime);
};

}  // namespace game
