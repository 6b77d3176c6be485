#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/ColliderCollisionProxy.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"

namespace game {

// Spawns a pooled effect where its fast body hits something on the chosen layers.
struct CollideToVFXComponent : IComponent {
    // When empty at set-up, the body on the entity's own object.
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<EntityComponent> vfxPrefab;
    engine::Ref<ColliderCollisionProxy> colliderProxy;
    engine::LayerMask targetLayers;
    // Units per second.
    float minVelocity = 4.0f;
    // Seconds between two effects.
    float cooldownDuration = 0.033f;

    // The layer numbers set in targetLayers, ascending.
    std::vector<int> targetLayerNumbers;
    // Seconds since start.
    float lastSpawnedTime = 0.0f;
};

class CollideToVFXComponentGroup : public ComponentGroup1<CollideToVFXComponentGroup, CollideToVFXComponent> {};

}  // namespace game
