#pragma once
#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"

namespace game {

class EntityComponent;

// The scene's source of fragment drops.
struct DynamicResDropperComponent : IComponent {
    engine::Ref<EntityComponent> dynamicPropPrefab;
};

}  // namespace game
