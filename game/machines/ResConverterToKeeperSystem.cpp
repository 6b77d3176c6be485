/*
 * Resolves, on request through the event bus, the pile that a converter's link component points
 * to, and caches it in the link. Set-up empties the cache, so the first Reevaluate after it
 * searches the holder's entity; later calls return at once while a pile is known.
 */
#include "game/machines/ResConverterToKeeperSystem.h"

#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/ResConverterToKeeperComponent.h"
#include "game/resources/ResKeeperComponent.h"

namespace game {

void ResConverterToKeeperSystem::SetupEvents() {
    groupIndex = ECSDefinition::GetComponentGroupIDSlot<ResConverterToKeeperComponentGroup>();
    chunk = ConnectSetup<&ResConverterToKeeperSystem::OnSetupComponent>(entityManager->ChunkOf(groupIndex));
    Assign(gameEvent->OnReevaluateResConverterToKeeper, &ResConverterToKeeperSystem::Reevaluate);
}

void ResConverterToKeeperSystem::OnSetupComponent(ComponentGroup* group) {
    static_cast<ResConverterToKeeperComponentGroup*>(group)->data1->resKeeper = nullptr;
}

void ResConverterToKeeperSystem::Reevaluate(ResConverterToKeeperComponent* link) {
    if (!link || link->resKeeper) return;
    const EntityComponent* holder = link->resKeeperEC.get();
    // Nothing is cached on this path, so a later call tries again.
    if (!holder || !holder->owner()) return;
    holder->owner()->TryGetComponent(link->resKeeper);
}

}  // namespace game
