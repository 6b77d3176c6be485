#pragma once
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"

namespace game {

// The scene's default stamina-bar template.
struct StaminaUIComponent : IComponent {
    engine::Ref<EntityComponent> staminaBarPrefab;
};

}  // namespace game
