#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/IComponent.h"

namespace game {

// An entity that offers attachment points for pooled effects.
struct PFXTargetComponent : IComponent {
    bool isInitiallyActive = true;
    std::vector<engine::Ref<engine::Transform>> pos;

    bool isActive = false;
};

}  // namespace game
