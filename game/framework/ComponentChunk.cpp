#include "game/framework/ComponentChunk.h"

namespace game {

ComponentChunk::ComponentChunk(std::unique_ptr<ComponentGroup> modelGroup, int slot)
    : groupSlotID(slot), bitset(modelGroup->GetTargetBitset()), model(std::move(modelGroup)) {}

ComponentGroup* ComponentChunk::AddEntity(Entity& entity) {
    if (!entity.HasComponents(bitset)) return nullptr;
    const auto slot = static_cast<size_t>(groupSlotID);
    if (bannedIndex.empty()) {
        std::unique_ptr<ComponentGroup> group = model->CloneModel(entity);
        group->entity = &entity;
        entity.groupIds[slot] = static_cast<int>(groups.size());
        groups.push_back(std::move(group));
        return groups.back().get();
    }
    const int index = bannedIndex.back();
    ComponentGroup* group = groups[static_cast<size_t>(index)].get();
    group->entity = &entity;
    group->isActivated = true;
    entity.groupIds[slot] = index;
    group->Init(entity);
    bannedIndex.pop_back();
    return group;
}

void ComponentChunk::RemoveEntity(Entity& entity) {
    if (!entity.HasComponents(bitset)) return;
    const int index = entity.groupIds[static_cast<size_t>(groupSlotID)];
    groups[static_cast<size_t>(index)]->isActivated = false;
    bannedIndex.push_back(index);
}

std::vector<Entity*> ComponentChunk::GetEntityCloseToPoint(const engine::Vector3& position, float distance) const {
    std::vector<Entity*> result;
    const float limit = distance * distance;
    for (const auto& g : groups) {
        if (!g->isActivated) continue;
        if ((g->entity->transform->position() - position).sqrMagnitude() <= limit) result.push_back(g->entity);
    }
    return result;
}

Entity* ComponentChunk::GetClosestEntityToPoint(const engine::Vector3& position) const {
    Entity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& g : groups) {
        if (!g->isActivated) continue;
        const float d = (g->entity->transform->position() - position).sqrMagnitude();
        if (!best || d < bestDistance) {
            best = g->entity;
            bestDistance = d;
        }
    }
    return best;
}

Entity* ComponentChunk::GetFirstEntity() const {
    for (const auto& g : groups)
        if (g->isActivated) return g->entity;
    return nullptr;
}

}  // namespace game
