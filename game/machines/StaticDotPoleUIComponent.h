#pragma once
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"

namespace game {

// The canvas holder of the machine signs.
struct StaticDotPoleUIComponent : IComponent {
    // Spawned when a request names no template of its own.
    engine::Ref<EntityComponent> defaultDotPolePrefab;
};

}  // namespace game
