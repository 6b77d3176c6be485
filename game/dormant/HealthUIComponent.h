#pragma once
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"

namespace game {

// The scene's default health-bar template.
struct HealthUIComponent : IComponent {
    engine::Ref<EntityComponent> healthBarPrefab;
};

}  // namespace game
