#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/dormant/TargetType.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"
#include "game/framework/RecordHandle.h"

namespace engine {
class AudioClip;
}

namespace game {

struct HealthComponent;
struct PFXTargetComponent;

// A trigger that damages and pushes the healths inside it when its own entity's health dies.
struct ExplosionComponent : IComponent {
    TargetType targetType = TargetType::Enemy | TargetType::Other;
    std::int32_t attackPower = 20;
    // Impulse strength of the push.
    float knockbackForce = 100.0f;
    bool isInitiallyColliderEnabled = false;
    engine::Ref<ColliderTriggerProxy> colliderProxy;
    engine::Ref<EntityComponent> explosionVFXPrefab;
    engine::Ref<EntityComponent> pfxPrefab;
    std::int32_t spawnCountMax = 3;
    engine::AudioClip* explosionSFX = nullptr;

    // One entry per entry event of an accepted entity: an entity with two colliders inside is
    // listed twice. Handles, because a record destroyed inside the trigger sends no exit.
    std::vector<RecordHandle<HealthComponent>> currentHealthsInCollider;
    std::vector<RecordHandle<PFXTargetComponent>> currentPFXTargetInCollider;
};

}  // namespace game
