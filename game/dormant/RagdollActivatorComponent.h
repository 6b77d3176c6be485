#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/dormant/RagdollParts.h"
#include "game/dormant/RecordEvent.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

class RagdollActivatorState;

// A character that goes limp when knocked hard enough and stands up again once it lies still.
struct RagdollActivatorComponent : IComponent {
    bool isInitiallyRagdoll = false;
    float minimumForceToActivate = 150.0f;
    float forceMultipler = 1.0f;
    // Seconds during which the blow keeps pushing the parts.
    float forceDuration = 0.25f;
    float minimumForceToDeactivate = 50.0f;
    // Holds at least one part.
    engine::Ref<RagdollParts> parts;
    engine::Ref<engine::Rigidbody> parentRigidbody;
    std::vector<engine::Ref<engine::Collider>> parentColliders;
    // Units per second; heights in world units; seconds.
    static constexpr float MAX_VELOCITY = 25.0f;
    static constexpr float MIN_POS_Y = 0.33f;
    static constexpr float DEACTIVATE_POS_Y = -15.0f;
    static constexpr float CHECK_DEACTIVATE_POS_Y_INTERVAL = 3.0f;

    bool isInitialized = false;
    float checkDeactivatePosYTime = 0.0f;
    // None until a state was entered.
    std::shared_ptr<RagdollActivatorState> state;
    RecordEvent<void()> OnRagdollToNonRagdollState;
    RecordEvent<void()> OnNonRagdollState;
    RecordEvent<void()> OnRagdollState;
    RecordEvent<void()> Health_OnForceDie;
};

class RagdollActivatorComponentGroup
    : public ComponentGroup1<RagdollActivatorComponentGroup, RagdollActivatorComponent> {};

}  // namespace game
