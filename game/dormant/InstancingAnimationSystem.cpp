/*
 * Writes the level time into renderers' property blocks and switches between the renderers of a
 * set. Both jobs are driven by events, and switching also goes through the time update, so the
 * renderer just shown has a current value at once.
 */
#include "game/dormant/InstancingAnimationSystem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Time.h"
#include "game/framework/GameEvent.h"

namespace game {

const int InstancingAnimationSystem::shaderDeltaTimeHash = engine::Shader::PropertyToID("_DT");

void InstancingAnimationSystem::SetupEvents() {
    Connect(gameEvent->onUpdateInstancingDeltaTime,
            engine::Bind<&InstancingAnimationSystem::OnUpdateInstancingAnimation>(this));
    Connect(gameEvent->onPlayInstancingAnimation,
            engine::Bind<&InstancingAnimationSystem::OnPlayInstancingAnimation>(this));
}

void InstancingAnimationSystem::OnUpdateInstancingAnimation(engine::MeshRenderer* renderer) {
    if (!renderer) return;
    // The shared block still holds the previous renderer's values, so it is refilled from this
    // renderer first; that keeps the renderer's other overrides when the block is written back.
    renderer->GetPropertyBlock(materialBlock);
    materialBlock.SetFloat(shaderDeltaTimeHash, engine::Time::timeSinceLevelLoad());
    renderer->SetPropertyBlock(materialBlock);
}

void InstancingAnimationSystem::OnPlayInstancingAnimation(const std::vector<engine::MeshRenderer*>& renderers,
                                                          int index) {
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        engine::MeshRenderer* renderer = renderers[i];
        // A null slot is skipped but still counted, so an index keeps meaning the same position in
        // the set.
        if (!renderer) continue;
        // Compared as signed numbers, so an index of -1 matches no slot.
        const bool shown = static_cast<int>(i) == index;
        renderer->gameObject().SetActive(shown);
        if (shown) OnUpdateInstancingAnimation(renderer);
    }
}

}  // namespace game
