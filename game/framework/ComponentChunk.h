#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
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
//
// Groups are held by value in pages that never move (page k holds kFirstPage << k groups of the
// chunk's class), so a walk reads them from a few dense runs and a group keeps its address for
// the life of the chunk.
class ComponentChunk {
public:
    ComponentChunk(const GroupKind& kind, int groupSlotID);
    // A chunk of the model's class; the model itself is not kept.
    template <class G>
    ComponentChunk(std::unique_ptr<G> /*model*/, int slot) : ComponentChunk(GroupKindOf<G>(), slot) {}
    ComponentChunk(const ComponentChunk&) = delete;
    ComponentChunk& operator=(const ComponentChunk&) = delete;
    ~ComponentChunk();

    int groupSlotID;
    std::vector<std::uint64_t> bitset;
    std::vector<int> bannedIndex;
    engine::Delegate<void(ComponentGroup*)> OnSetupComponent;
    engine::Delegate<void(ComponentGroup*)> OnAfterSetupComponent;

    const std::vector<std::uint64_t>& GetBitset() const { return bitset; }
    const GroupKind& groupKind() const { return kind_; }

    // Null when the entity lacks some bit of the chunk.
    ComponentGroup* AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);

    void TriggerOnSetupComponent(ComponentGroup* group) const {
        if (OnSetupComponent) OnSetupComponent(group);
    }
    void TriggerOnAfterSetupComponent(ComponentGroup* group) const {
        if (OnAfterSetupComponent) OnAfterSetupComponent(group);
    }

    int GetEntityNumbers() const { return static_cast<int>(count_ - bannedIndex.size()); }
    // Every group made so far, freed ones included, by index.
    std::size_t GroupCount() const { return count_; }
    ComponentGroup* GroupAt(std::size_t index) const;

    // The count is taken once: groups appended during the walk are not visited.
    template <class G, class F>
    void Iterate(F&& callback) {
        CheckClass<G>();
        const std::size_t count = count_;
        for (std::size_t p = 0, first = 0; first < count; first += PageCapacity(p), ++p) {
            std::byte* it = pages_[p];
            std::byte* const end = it + std::min(PageCapacity(p), count - first) * sizeof(G);
            for (; it != end; it += sizeof(G)) {
                G& g = As<G>(it);
                if (g.isActivated) callback(g);
            }
        }
    }
    // The count is re-read every step: groups appended during the walk are visited in it.
    template <class G, class F>
    void Iterate(F&& callback, float deltaTime) {
        CheckClass<G>();
        for (std::size_t p = 0, first = 0; first < count_; first += PageCapacity(p), ++p) {
            std::byte* const page = pages_[p];
            for (std::size_t k = 0, capacity = PageCapacity(p); k < capacity && first + k < count_; ++k) {
                G& g = As<G>(page + k * sizeof(G));
                if (g.isActivated) callback(g, deltaTime);
            }
        }
    }
    // As the previous walk; stops at the first callback that returns false.
    template <class G, class F>
    void IterateIf(F&& callback) {
        CheckClass<G>();
        for (std::size_t p = 0, first = 0; first < count_; first += PageCapacity(p), ++p) {
            std::byte* const page = pages_[p];
            for (std::size_t k = 0, capacity = PageCapacity(p); k < capacity && first + k < count_; ++k) {
                G& g = As<G>(page + k * sizeof(G));
                if (g.isActivated && !callback(g)) return;
            }
        }
    }

    // Inclusive: squared distance <= distance squared. In index order.
    std::vector<Entity*> GetEntityCloseToPoint(const engine::Vector3& position, float distance) const;
    // Lowest index on equal distances; null when no group is active.
    Entity* GetClosestEntityToPoint(const engine::Vector3& position) const;
    Entity* GetFirstEntity() const;

    // Destroys every group; the chunk starts over empty.
    void OnDestroy();

private:
    static constexpr std::size_t kFirstPage = 16;
    static constexpr std::size_t PageCapacity(std::size_t page) { return kFirstPage << page; }
    template <class G>
    static G& As(std::byte* at) {
        return *std::launder(reinterpret_cast<G*>(at));
    }
    ComponentGroup* Slot(std::size_t index) const;
    void ReleasePages();

    // Every group of a chunk is of its kind's exact class; asking for another class is a
    // programming error, reported once per walk.
    template <class G>
    void CheckClass() const {
        if (&kind_ != &GroupKindOf<G>() && kind_.type != typeid(G)) [[unlikely]]
            throw std::logic_error("ComponentChunk: walked with another group class");
    }

    const GroupKind& kind_;
    std::size_t stride_;
    std::size_t align_;
    std::size_t count_ = 0;
    std::vector<std::byte*> pages_;
};

}  // namespace game
