#pragma once
#include <vector>

#include "engine/render/MaterialPropertyBlock.h"
#include "game/framework/AGameSystem.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// Feeds vertex-animation renderers their playback time and shows one renderer of a model's set
// (one per baked animation).
class InstancingAnimationSystem : public AGameSystem {
public:
    // The shader property "_DT".
    static const int shaderDeltaTimeHash;

    void SetupEvents() override;

    // "_DT" := seconds since the level was loaded.
    void OnUpdateInstancingAnimation(engine::MeshRenderer* renderer);
    // Only the renderer at `index` stays active; an index outside the set deactivates them all.
    void OnPlayInstancingAnimation(const std::vector<engine::MeshRenderer*>& renderers, int index);

private:
    // Reused for every renderer, so a frame's updates allocate nothing once it has grown.
    engine::MaterialPropertyBlock materialBlock;
};

}  // namespace game
