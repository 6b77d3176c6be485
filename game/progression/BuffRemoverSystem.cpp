/*
 * Turns trigger entries into buff removal requests. Each remover record that is set up gets a
 * handler on its trigger proxy; the handler resolves the entering collider to an entity and, if
 * that has an applier, raises an event on the bus. The removal itself is left to that event's
 * handlers.
 */
#include "game/progression/BuffRemoverSystem.h"

#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/progression/BuffRemoverComponent.h"

namespace game {

void BuffRemoverSystem::SetupEvents() {
    ConnectSetup<&BuffRemoverSystem::OnSetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<BuffRemoverComponentGroup>()));
}

void BuffRemoverSystem::OnSetupComponent(ComponentGroup* group) {
    BuffRemoverComponent* remover = static_cast<BuffRemoverComponentGroup*>(group)->data1;
    if (ColliderTriggerProxy* proxy = remover->colliderProxy.get()) {
        // Cleared first so that a record set up again does not end up with two handlers.
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent += [this](engine::Collider& other) { OnEnter(other); };
    }
}

void BuffRemoverSystem::OnEnter(engine::Collider& other) {
    EntityComponent* holder = nullptr;
    // Colliders that lead to no owned entity are ignored.
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder) || !holder->owner()) return;
    BuffApplierComponent* applier = nullptr;
    if (holder->owner()->TryGetComponent(applier) && gameEvent->OnRemoveCurrentBuffUpdates)
        gameEvent->OnRemoveCurrentBuffUpdates(applier);
}

}  // namespace game
