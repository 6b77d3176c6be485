/*
 * Builds a dropper's spots from the children of a transform, tells when a spot can take a new
 * drop, and registers the authored fields.
 */
#include "game/progression/BuffDropperComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/progression/BuffDropComponent.h"

namespace game {

bool BuffDropperComponent::PosRuntime::IsFree() const {
    const Entity* entity = SpawnedBuffDrop ? SpawnedBuffDrop->owner() : nullptr;
    // The spot keeps its pointer after the drop is gone, so the object's active state is what
    // shows whether it is still taken.
    return !entity || !entity->sceneObject || !entity->sceneObject->activeSelf();
}

std::vector<BuffDropperComponent::PosRuntime> BuffDropperComponent::PosRuntime::Build(engine::Transform* parent) {
    std::vector<PosRuntime> spots;
    // Without a parent there are no spots, and the dropper then has nothing to fill.
    if (!parent) return spots;
    spots.reserve(static_cast<std::size_t>(parent->childCount()));
    for (int i = 0; i < parent->childCount(); ++i) spots.emplace_back(&parent->GetChild(i));
    return spots;
}

ZX_REGISTER(BuffDropperComponent, ZX_BASES(game::IComponent), posParent, buffDropPrefabs, isDropAllFromStart,
            dropInitialDelay, dropInterval);
ZX_NON_NEGATIVE(BuffDropperComponent, dropInitialDelay, dropInterval);

}  // namespace game
