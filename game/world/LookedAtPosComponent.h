#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/IComponent.h"

namespace game {

// Where characters look when they walk towards this entity; read by the customers' movement.
struct LookedAtPosComponent : IComponent {
    engine::Ref<engine::Transform> lookedAtPos;
};

}  // namespace game
