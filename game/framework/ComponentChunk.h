#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/Entity.h"

namespace game {

// Every group of one group class. Indexes never change and the list never shrinks; freed
// groups are reused last in, first out, so entities cycling through pools allocate nothing.
class ComponentChunk {
public:
    ComponentChunk(std::unique_ptr<ComponentGroup> model, int groupSlotID);
    ComponentChunk(const ComponentChunk&) = delete;
    ComponentChunk& operator=(const ComponentChunk&) = delete;

    int groupSlotID;
    std::vector<std::uint64_t> bitset;
    std::unique_ptr<ComponentGroup> model;
    std::vector<std::unique_ptr<ComponentGroup>> groups;
    std::vector<int> bannedIndex;
    engine::Delegate<void(ComponentGroup*)> OnSetupComponent;
    engine::Delegate<void(ComponentGroup*)> OnAfterSetupComponent;

    const std::vector<std::uint64_t>& GetBitset() const { return bitset; }

    // Null when the entity lacks some bit of the chunk.
    ComponentGroup* AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);

    void TriggerOnSetupComponent(ComponentGroup* group) const {
        if (OnSetupComponent) OnSetupComponent(group);
    }
    void TriggerOnAfterSetupComponent(ComponentGroup* group) const {
        if (OnAfterSetupComponent) OnAfterSetupComponent(group);
    }

    int GetEntityNumbers() const { return static_cast<int>(groups.size() - bannedIndex.size()); }

    // The count is taken once: groups appended during the walk are not visited.
    template <class G, class F>
    void Iterate(F&& callback) {
        CheckClass<G>();
        const size_t count = groups.size();
        for (size_t i = 0; i < count; ++i) {
            ComponentGroup* g = groups[i].get();
            if (g->isActivated) callback(*Cast<G>(g));
        }
    }
    // The count is re-read every step: groups appended during the walk are visited in it.
    template <class G, class F>
    void Iterate(F&& callback, float deltaTime) {
        CheckClass<G>();
        for (size_t i = 0; i < groups.size(); ++i) {
            ComponentGroup* g = groups[i].get();
            if (g->isActivated) callback(*Cast<G>(g), deltaTime);
        }
    }
    // As the previous walk; stops at the first callback that returns false.
    template <class G, class F>
    void IterateIf(F&& callback) {
        CheckClass<G>();
        for (size_t i = 0; i < groups.size(); ++i) {
            ComponentGroup* g = groups[i].get();
            if (g->isActivated && !callback(*Cast<G>(g))) return;
        }
    }

    // Inclusive: squared distance <= distance squared. In index order.
    std::vector<Entity*> GetEntityCloseToPoint(const engine::Vector3& position, float distance) const;
    // Lowest index on equal distances; null when no group is active.
    Entity* GetClosestEntityToPoint(const engine::Vector3& position) const;
    Entity* GetFirstEntity() const;

    void OnDestroy() { groups.clear(); }

private:
    // Every group of a chunk is of its model's exact class; asking for another class is a
    // programming error, reported once per walk.
    template <class G>
    void CheckClass() const {
        if (typeid(*model) != typeid(G)) [[unlikely]]
            throw std::logic_error("ComponentChunk: walked with another group class");
    }
    template <class G>
    static G* Cast(ComponentGroup* g) {
        return static_cast<G*>(g);
    }
};

}  // namespace game
