#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct HealthComponent : IComponent {
    // Set when the record's run-time data is reset.
    bool isInitialized = false;
    bool isDead = false;
};

class HealthComponentGroup : public ComponentGroup1<HealthComponentGroup, HealthComponent> {};

}  // namespace game
