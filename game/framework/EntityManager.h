#pragma once
#include <cassert>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"

namespace game {

struct GameEvent;

// One chunk per group slot; brings entities into play and out of it.
class EntityManager {
public:
    // Assigns OnInitializeEntity and adds the first handler of OnUninitializeEntity.
    explicit EntityManager(GameEvent& gameEvent);
    // Entities still in play are let go: they leave play without notification.
    ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    GameEvent* gameEvent;
    std::vector<std::unique_ptr<ComponentChunk>> componentChunks;
    int groupNumbers;
    // Per component id, the slots (ascending) whose chunk needs that id.
    std::vector<std::vector<int>> componentToChunks;
    std::vector<char> candidateChunksBuffer;

    // Joins every chunk the entity satisfies in slot order, then raises each joined chunk's
    // OnSetupComponent, then each OnAfterSetupComponent, then OnSetupEntity; a hook that takes
    // the entity out of play ends its set-up there. An entity already in play is ignored
    // (asserts in debug builds).
    void InitializeEntity(Entity* entity);
    // Frees the entity's groups; no notification. An entity not in play is ignored (asserts in
    // debug builds): a second removal would hand the same group to two entities.
    void UninitializeEntity(Entity* entity);
    // Lets go of every entity in play (without notification) and destroys every group.
    void OnDestroy();

    // A slot without a chunk is a programming error (a group class the registry does not list).
    ComponentChunk& ChunkOf(int slot) {
        assert(slot >= 0 && static_cast<size_t>(slot) < componentChunks.size() && "no chunk for this group slot");
        return *componentChunks[static_cast<size_t>(slot)];
    }
    template <class G>
    ComponentChunk& ChunkOf() {
        return ChunkOf(GroupSlotCache<G>::Slot());
    }

    template <class G, class F>
    void Foreach(F&& callback) {
        ChunkOf<G>().template Iterate<G>(std::forward<F>(callback));
    }
    template <class G, class F>
    void Foreach(F&& callback, float deltaTime) {
        ChunkOf<G>().template Iterate<G>(std::forward<F>(callback), deltaTime);
    }
    template <class G, class F>
    void ForeachIf(F&& callback) {
        ChunkOf<G>().template IterateIf<G>(std::forward<F>(callback));
    }
    template <class G>
    Entity* GetFirst() {
        return ChunkOf<G>().GetFirstEntity();
    }
    template <class G>
    Entity* GetClosestEntityToPoint(const engine::Vector3& position) {
        return ChunkOf<G>().GetClosestEntityToPoint(position);
    }
    template <class G>
    std::vector<Entity*> GetEntitiesCloseToPoint(const engine::Vector3& position, float distance) {
        return ChunkOf<G>().GetEntityCloseToPoint(position, distance);
    }
    template <class G>
    int GetEntityNumbers() {
        return ChunkOf<G>().GetEntityNumbers();
    }

private:
    // Entities in play through a group leave it without notification and forget this manager.
    void ReleaseEntities();
    // What the entities in play hold of this manager; set to null when it goes.
    std::shared_ptr<EntityManager*> self_;
    // Flags the slots whose chunk needs at least one of the entity's component ids.
    void MarkCandidates(const Entity& entity);
};

}  // namespace game
