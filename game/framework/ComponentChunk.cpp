/*
 * Stores the groups of one class in pages that double in size and hands them to entities.
 * AddEntity reuses a freed index when there is one and appends otherwise; it records the index in
 * the entity's groupIds, where RemoveEntity reads it to free the group. The searches go through
 * the indexes made so far and skip inactive groups.
 */
#include "game/framework/ComponentChunk.h"

#include <bit>

namespace game {

ComponentChunk::ComponentChunk(const GroupKind& kind, int slot)
    : groupSlotID(slot), bitset(kind.targetBitset()), kind_(kind), stride_(kind.size), align_(kind.alignment) {}

ComponentChunk::~ComponentChunk() { ReleasePages(); }

ComponentGroup* ComponentChunk::Slot(std::size_t index) const {
    // Page k starts at index kFirstPage * (2^k - 1).
    const std::size_t page = static_cast<std::size_t>(std::bit_width(index / kFirstPage + 1)) - 1;
    // For index 50, 50 / 16 + 1 is 4, whose bit width of 3 gives page 2; that page starts at 16 *
    // 3 = 48, so the group lies 2 strides in.
    const std::size_t first = kFirstPage * ((std::size_t{1} << page) - 1);
    return std::launder(reinterpret_cast<ComponentGroup*>(pages_[page] + (index - first) * stride_));
}

ComponentGroup* ComponentChunk::GroupAt(std::size_t index) const {
    if (index >= count_) throw std::out_of_range("ComponentChunk: no group at this index");
    return Slot(index);
}

ComponentGroup* ComponentChunk::AddEntity(Entity& entity) {
    if (!entity.HasComponents(bitset)) return nullptr;
    const auto slot = static_cast<size_t>(groupSlotID);
    if (bannedIndex.empty()) {
        const std::size_t capacity = kFirstPage * ((std::size_t{1} << pages_.size()) - 1);
        if (count_ == capacity) {
            // Reserved first, so that push_back cannot throw and lose the page just allocated.
            pages_.reserve(pages_.size() + 1);
            pages_.push_back(static_cast<std::byte*>(
                ::operator new(PageCapacity(pages_.size()) * stride_, std::align_val_t{align_})));
        }
        std::byte* at = reinterpret_cast<std::byte*>(Slot(count_));
        ComponentGroup* group = kind_.construct(at);
        ++count_;
        kind_.init(*group, entity);
        group->entity = &entity;
        entity.groupIds[slot] = static_cast<int>(count_ - 1);
        return group;
    }
    const int index = bannedIndex.back();
    ComponentGroup* group = Slot(static_cast<size_t>(index));
    group->entity = &entity;
    group->isActivated = true;
    entity.groupIds[slot] = index;
    kind_.init(*group, entity);
    bannedIndex.pop_back();
    return group;
}

void ComponentChunk::RemoveEntity(Entity& entity) {
    if (!entity.HasComponents(bitset)) return;
    const int index = entity.groupIds[static_cast<size_t>(groupSlotID)];
    Slot(static_cast<size_t>(index))->isActivated = false;
    bannedIndex.push_back(index);
    // Tells a walk in progress that a group was freed, so it leaves the run that reads no flags
    // and checks isActivated from then on.
    ++frees_;
}

std::vector<Entity*> ComponentChunk::GetEntityCloseToPoint(const engine::Vector3& position, float distance) const {
    std::vector<Entity*> result;
    const float limit = distance * distance;
    for (std::size_t i = 0; i < count_; ++i) {
        const ComponentGroup* g = Slot(i);
        if (!g->isActivated) continue;
        if ((g->entity->transform->position() - position).sqrMagnitude() <= limit) result.push_back(g->entity);
    }
    return result;
}

Entity* ComponentChunk::GetClosestEntityToPoint(const engine::Vector3& position) const {
    Entity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < count_; ++i) {
        const ComponentGroup* g = Slot(i);
        if (!g->isActivated) continue;
        const float d = (g->entity->transform->position() - position).sqrMagnitude();
        // Squared distances sort like true ones, so no root is needed. The !best test accepts the
        // first active group even at an infinite distance.
        if (!best || d < bestDistance) {
            best = g->entity;
            bestDistance = d;
        }
    }
    return best;
}

Entity* ComponentChunk::GetFirstEntity() const {
    for (std::size_t i = 0; i < count_; ++i)
        if (const ComponentGroup* g = Slot(i); g->isActivated) return g->entity;
    return nullptr;
}

// Groups are trivially destructible, so releasing the raw memory is enough; the alignment must
// match the one used to allocate.
void ComponentChunk::ReleasePages() {
    for (std::byte* page : pages_) ::operator delete(page, std::align_val_t{align_});
    pages_.clear();
    count_ = 0;
}

void ComponentChunk::OnDestroy() {
    ReleasePages();
    // Makes a walk in progress leave its page, after which the zero count_ ends it.
    ++frees_;
    // The freed indexes went with their groups.
    bannedIndex.clear();
}

}  // namespace game
