#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/dormant/RecordEvent.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

// Brings its entity's health back a fixed time after it died.
struct ResurrectorComponent : IComponent {
    // Seconds from death to resurrection.
    float cooldownDuration = 60.0f;
    // Where the entity comes back; where it lies when unset.
    engine::Ref<engine::Transform> resurrectPos;

    bool isResurrecting = false;
    float cooldown = 0.0f;
    RecordEvent<void()> onResurrected;
};

class ResurrectorComponentGroup : public ComponentGroup1<ResurrectorComponentGroup, ResurrectorComponent> {};

}  // namespace game
