/*
 * Hands out instances of a template and stacks them again when the bus reports their entity
 * uninitialised. For a template with id 42, the first spawn instantiates, stamps prefabID 42 and
 * creates an empty stack; the removal pushes the instance there, and the next spawn pops it while
 * pool[42] still holds one entry.
 */
#include "game/framework/PoolSystem.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/scene/Content.h"
#include "game/framework/GameEvent.h"

namespace game {

void PoolSystem::SetupEvents() {
    Assign(gameEvent->OnSpawnEntityFromPool, engine::Bind<&PoolSystem::OnSpawnEntityFromPool>(this));
    Assign(gameEvent->OnSpawnEntityBrandNew, engine::Bind<&PoolSystem::OnSpawnEntityBrandNew>(this));
    Connect(gameEvent->OnUninitializeEntity, engine::Bind<&PoolSystem::OnRemovedEntity>(this));
}

Entity* PoolSystem::OnSpawnEntityFromPool(EntityComponent* prefab) {
    if (!prefab) return nullptr;
    const int key = prefab->GetInstanceID();
    if (auto it = inactivePool.find(key); it != inactivePool.end()) {
        auto& stack = it->second;
        while (!stack.empty()) {
            // An instance destroyed while it waited is dropped.
            EntityComponent* instance = stack.back().get();
            stack.pop_back();
            if (!instance) continue;
            // Cleared on leaving the stack; otherwise the next removal would be taken for a second
            // return and ignored.
            instance->inPool_ = false;
            instance->gameObject().SetActive(true);
            return instance->owner();
        }
    }
    EntityComponent& instance = engine::Instantiate(*prefab);
    Entity* entity = instance.ToEntity();
    instance.prefabID = key;
    if (!pool.contains(key)) {
        pool.emplace(key, std::vector<engine::Ref<EntityComponent>>{});
        // The stack is created empty at the first spawn because OnRemovedEntity pools only
        // instances whose key it finds here.
        inactivePool.emplace(key, std::vector<engine::Ref<EntityComponent>>{});
    }
    pool[key].emplace_back(&instance);
    return entity;
}

Entity* PoolSystem::OnSpawnEntityBrandNew(EntityComponent* prefab) {
    if (!prefab) return nullptr;
    return engine::Instantiate(*prefab).ToEntity();
}

void PoolSystem::OnRemovedEntity(Entity* entity) {
    entity->sceneObject->SetActive(false);
    auto* holder = entity->sceneObject->GetComponent<EntityComponent>();
    if (!holder) return;
    auto it = inactivePool.find(holder->prefabID);
    if (it == inactivePool.end()) return;
    assert(!holder->inPool_ && "pooled instance returned twice");
    // Still needed where the assert is compiled out: an instance stacked twice would be handed to
    // two callers.
    if (holder->inPool_) return;
    holder->inPool_ = true;
    it->second.emplace_back(holder);
}

}  // namespace game
