/*
 * Brings a drop to a neutral state at set-up, with one part done once per component and the rest
 * on each call, and registers its authored fields.
 */
#include "game/progression/BuffDropComponent.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/progression/BuffContainer.h"

namespace game {

void BuffDropComponent::ResetRuntimeData() {
    // The initial mesh colours are captured only on the first call, before a phase has been played
    // on this component.
    if (!isInitialized) {
        isInitialized = true;
        materialPropertyBlock.Clear();
        animationDrop.SetupInitialMeshColor(meshRenderer.get());
        animationIdle.SetupInitialMeshColor(meshRenderer.get());
        animationCollect.SetupInitialMeshColor(meshRenderer.get());
        std::erase_if(multiModelPos, [](const engine::Ref<engine::Transform>& t) { return !t; });
        // With no usable position left after null entries are erased, the drop's own transform
        // stands in, so the list is empty only when there is no owner transform either.
        if (multiModelPos.empty() && owner() && owner()->transform) multiModelPos.emplace_back(owner()->transform);
    }
    if (engine::Collider* c = collider.get()) c->set_enabled(false);
    canBeCollected = false;
    isCollected = false;
    isFreeFirstTimeCollected = false;
    currentAnimationState = nullptr;
    currentVFX = nullptr;
    // Set-up adds its handler again after this reset; without the clearing, a reused drop would
    // call the handlers of its earlier uses too.
    OnCollected = nullptr;
}

ZX_REGISTER(BuffDropComponent, ZX_BASES(game::IComponent), buffContainer, isInitiallyCanBeCollected, collectMode,
            isFreeFirstTime, tutorialID, model, meshRenderer, collider, multiModelPos, dropVFXPrefab, animationDrop,
            isIdleAnimationEnabled, animationIdle, animationCollect, animationHide);

}  // namespace game
