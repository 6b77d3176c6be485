#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"

namespace engine {
class AudioClip;
}

namespace game {

struct PFXTargetComponent;

// A trigger that puts a pooled effect onto the targets that enter it.
struct PFXApplierComponent : IComponent {
    bool isInitiallyColActive = false;
    // Apply on entry; otherwise remember the target until told to apply.
    bool isAutoApply = true;
    std::int32_t spawnCountMax = 3;
    engine::Ref<EntityComponent> pfxPrefab;
    engine::AudioClip* sfxClip = nullptr;
    engine::Ref<ColliderTriggerProxy> colliderProxy;

    bool isColActive = false;
    std::vector<PFXTargetComponent*> cachedtargets;

    void ResetRuntimeData() {
        isColActive = isInitiallyColActive;
        cachedtargets.clear();
    }
};

}  // namespace game
