#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

// Takes its entity out of play a while after each initialisation; the host's AutoDisableSystem
// runs it, and the features that spawn such entities (the sound player) set its duration.
struct AutoDisableComponent : IComponent {
    // Seconds of frame time after each initialisation; a feature may overwrite it before it
    // initialises the entity (the sound player sets it to its clip's length).
    float duration = 3.0f;
    // Detach from the parent, keeping the world pose, before the object is deactivated.
    bool nullifyParent = false;

    // Seconds left; the entity goes once this is below 0.
    float cooldown = 0.0f;

    void ResetRuntimeData() { cooldown = duration; }
};

class AutoDisableComponentGroup : public ComponentGroup1<AutoDisableComponentGroup, AutoDisableComponent> {};

}  // namespace game
