/*
 * Sizes an entity's arrays from the built tables and files each record under its class id.
 */
#include "game/framework/Entity.h"

#include "game/framework/EntityManager.h"

namespace game {

Entity::Entity()
    : components(static_cast<size_t>(ECSDefinition::ComponentCount), nullptr),
      groupIds(static_cast<size_t>(ECSDefinition::ComponentGroupCount), 0),
      bitset(static_cast<size_t>(ECSDefinition::BitsetWordCount()), 0) {}

Entity::~Entity() {
    if (inPlay_ && manager_ && *manager_) (*manager_)->UninitializeEntity(this);
}

void Entity::AddComponent(IComponent* component) {
    // The dereference yields the record's runtime class; a second record of that class replaces
    // the first.
    const int id = ECSDefinition::GetComponentId(typeid(*component));
    components[static_cast<size_t>(id)] = component;
    bitset[static_cast<size_t>(id / 64)] |= std::uint64_t{1} << (id % 64);
}

}  // namespace game
