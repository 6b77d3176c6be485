#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

// An entity that dirties the pollution objects whose trigger it stands in.
struct PolluterComponent : IComponent {
    bool canInitiallyPollute = true;

    static constexpr float DEFAULT_COLLIDER_RADIUS = 5.0f;

    bool isInitialized = false;
    bool canPollute = false;
    // Of the collider on the polluter's own object, measured at the first set-up only.
    float colliderRadius = DEFAULT_COLLIDER_RADIUS;
};

class PolluterComponentGroup : public ComponentGroup1<PolluterComponentGroup, PolluterComponent> {};

}  // namespace game
