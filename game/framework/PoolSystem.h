#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"

namespace game {

// Entities made from templates and taken back when they leave play. A template's key is the
// instance id of its EntityComponent; each instance carries it in prefabID.
class PoolSystem : public AGameSystem {
public:
    // Every instance ever made per key; only grows.
    std::unordered_map<int, std::vector<engine::Ref<EntityComponent>>> pool;
    // Free instances per key, the most recently returned on top.
    std::unordered_map<int, std::vector<engine::Ref<EntityComponent>>> inactivePool;

    void SetupEvents() override;

    // The entity is converted but not initialised. A reused instance keeps the pose, parent
    // and record values it had when it was removed.
    Entity* OnSpawnEntityFromPool(EntityComponent* prefab);
    // Never recorded in a pool.
    Entity* OnSpawnEntityBrandNew(EntityComponent* prefab);
    // Deactivates the object and, for a pooled instance, puts it back on its stack. A second
    // return of an instance already on its stack is ignored (asserts in debug builds).
    void OnRemovedEntity(Entity* entity);
};

}  // namespace game
