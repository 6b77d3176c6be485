#pragma once
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"

namespace game {

// The canvas holder of the price signs.
struct ResDotPoleUIComponent : IComponent {
    // Spawned when a raiser has no template of its own.
    engine::Ref<EntityComponent> resDotPolePrefab;
};

}  // namespace game
