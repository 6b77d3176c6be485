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
        Walk<G>(count_, [&callback](G& g) {
            callback(g);
            return true;
        });
    }
    // The count is re-read every step: groups appended during the walk are visited in it.
    template <class G, class F>
    void Iterate(F&& callback, float deltaTime) {
        CheckClass<G>();
        Walk<G>(kNoLimit, [&callback, deltaTime](G& g) {
            callback(g, deltaTime);
            return true;
        });
    }
    // As the previous walk; stops at the first callback that returns false.
    template <class G, class F>
    void IterateIf(F&& callback) {
        CheckClass<G>();
        Walk<G>(kNoLimit, [&callback](G& g) { return static_cast<bool>(callback(g)); });
    }

    // Inclusive: squared distance <= distance squared. In index order.
    std::vector<Entity*> GetEntityCloseToPoint(const engine::Vector3& position, float distance) const;
    // Lowest index on equal distances; null when no group is active.
    Entity* GetClosestEntityToPoint(const engine::Vector3& position) const;
    Entity* GetFirstEntity() const;

    // Destroys every group; the chunk starts over empty.
    void OnDestroy();

private:
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t kStop = std::numeric_limits<std::size_t>::max();

    // Visits the active groups below `limit` in index order until a visit returns false. Groups
    // appended by a visit lie past the run being walked, so the count is read again at the end
    // of each run; a destroyed chunk ends the walk.
    template <class G, class Visit>
    void Walk(std::size_t limit, Visit&& visit) {
        for (std::size_t p = 0, first = 0; first < std::min(limit, count_); first += PageCapacity(p), ++p) {
            std::byte* const page = pages_[p];
            for (std::size_t k = 0;;) {
                const std::size_t count = std::min(limit, count_);
                const std::size_t end = count > first ? std::min(PageCapacity(p), count - first) : 0;
                if (k >= end) break;
                k = WalkRun<G>(page, k, end, visit);
                if (k == kStop) return;
            }
        }
    }
    // Visits the groups [k, end) of `page` up to the first visit that frees a group: the index
    // after it, `end`, or kStop when a visit says so. While none is freed, every group is active
    // (see isActivated) and no flag needs reading; the compiler drops the check of `frees_` from
    // loops whose visits cannot free, and such a loop of a few instructions gains from being
    // unrolled.
    template <class G, class Visit>
    std::size_t WalkRun(std::byte* const page, std::size_t k, std::size_t end, Visit& visit) {
        std::byte* it = page + k * sizeof(G);
        std::byte* const stop = page + end * sizeof(G);
        const std::uint64_t seen = frees_;
        if (bannedIndex.empty()) {
#pragma GCC unroll 4
            do {
                G& g = As<G>(it);
                it += sizeof(G);
                if (!visit(g)) return kStop;
            } while (it != stop && frees_ == seen);
        } else {
            do {
                G& g = As<G>(it);
                it += sizeof(G);
                if (g.isActivated && !visit(g)) return kStop;
            } while (it != stop && frees_ == seen);
        }
        return static_cast<std::size_t>(it - page) / sizeof(G);
    }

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
    // Counts the frees and destructions, so that a walk sees one happen during a visit.
    std::uint64_t frees_ = 0;
    std::vector<std::byte*> pages_;
};

}  // namespace game
