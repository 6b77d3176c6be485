#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/dormant/RagdollParts.h"
#include "game/dormant/RecordEvent.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

// A throw-away ragdoll body: pushed once, left lying, then sunk through the ground and removed.
struct RagdollFaderComponent : IComponent {
    using PartInitialData = RagdollParts::InitialData;

    std::vector<engine::Ref<engine::Collider>> parts;
    // Seconds lying, then seconds sinking.
    float delay = 3.0f;
    float fadeDuration = 1.0f;
    engine::Ref<engine::Rigidbody> forceTarget;
    float force = 22.0f;
    float forceRandomer = 5.0f;
    // Seconds of pushing.
    float forceDuration = 0.175f;

    bool isInitialized = false;
    std::vector<PartInitialData> partsInitialData;
    float delayTimer = 0.0f;
    float fadeTimer = 0.0f;
    bool isFading = false;
    float currentForce = 0.0f;
    float forceTimer = 0.0f;
    RecordEvent<void()> OnFadeStarted;
};

class RagdollFaderComponentGroup : public ComponentGroup1<RagdollFaderComponentGroup, RagdollFaderComponent> {};

}  // namespace game
