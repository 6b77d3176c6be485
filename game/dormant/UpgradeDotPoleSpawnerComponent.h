#pragma once
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"

namespace engine {
class RectTransform;
}

namespace game {

// The scene's upgrade-pole pool: poles are made under `dotPoleParent` on the screen canvas.
struct UpgradeDotPoleSpawnerComponent : IComponent {
    engine::Ref<engine::RectTransform> dotPoleParent;
    engine::Ref<EntityComponent> dotPolePrefab;

    // Destroys every pole under the parent.
    void ResetRuntimeData();
};

}  // namespace game
