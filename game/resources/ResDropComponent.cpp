/*
 * Returns a drop to its starting runtime state and registers its fields with the engine. The first
 * reset also does the one-time setup; every reset, the first included, then leaves the drop
 * uncollectable, with no current phase, effect or callback.
 */
#include "game/resources/ResDropComponent.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/progression/BuffContainer.h"
#include "game/resources/ResItem.h"

namespace game {

void ResDropComponent::ResetRuntimeData() {
    if (!isInitialized) {
        materialPropertyBlock.Clear();
        animationDrop.SetupInitialMeshColor(meshRenderer.get());
        animationIdle.SetupInitialMeshColor(meshRenderer.get());
        animationCollect.SetupInitialMeshColor(meshRenderer.get());
        // Destroyed transforms go first, so a list holding nothing else counts as empty and falls
        // back to the owner's transform. With no owner the list stays empty, and as the flag is
        // set anyway, the fallback is not tried again.
        std::erase_if(multiModelPos, [](const engine::Ref<engine::Transform>& t) { return !t; });
        if (multiModelPos.empty() && owner() && owner()->transform)
            multiModelPos.emplace_back(owner()->transform);
        isInitialized = true;
    }
    if (collider) collider->set_enabled(false);
    canBeCollected = false;
    isCollected = false;
    currentAnimationState = nullptr;
    currentVFX = nullptr;
    OnCollected = nullptr;
}

ZX_REGISTER(ResDropComponent, ZX_BASES(game::IComponent), isSaveable, id, isInitiallyCanBeCollected, item, itemCount,
            buff, model, meshRenderer, collider, multiModelPos, dropVFXPrefab, isIdleAnimationEnabled,
            overrideCollectEndPos, resCollectorIncreaseDelay, animationDrop, animationIdle, animationCollect,
            animationHide);
ZX_NON_NEGATIVE(ResDropComponent, itemCount, resCollectorIncreaseDelay);

}  // namespace game
