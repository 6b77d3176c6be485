/*
 * Answers requests for a health bar with a pooled entity that is placed, initialised and then
 * handed back as its bar record. The default template comes from a settings component caught
 * during entity set-up, and requests made before that yield null even when they bring their own
 * template.
 */
#include "game/dormant/HealthUISystem.h"

#include "engine/core/Transform.h"
#include "game/dormant/HealthBarComponent.h"
#include "game/dormant/HealthUIComponent.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"

namespace game {

void HealthUISystem::SetupEvents() {
    Connect(gameEvent->OnSpawnHealthBar, engine::Bind<&HealthUISystem::SpawnHealthBar>(this));
    Connect(gameEvent->OnSetupEntity, engine::Bind<&HealthUISystem::OnSetupEntity>(this));
}

void HealthUISystem::OnSetupEntity(Entity* entity) {
    if (component || !entity->TryGetComponent(component)) return;
    // The first settings found are kept, so there is no need to hear about later entities.
    Disconnect(gameEvent->OnSetupEntity);
}

HealthBarComponent* HealthUISystem::SpawnHealthBar(EntityComponent* prefab, engine::Transform* pos) {
    if (!component) return nullptr;
    EntityComponent* bar = prefab ? prefab : component->healthBarPrefab.get();
    if (!bar) return nullptr;
    Entity* e = gameEvent->OnSpawnEntityFromPool(bar);
    if (!e) return nullptr;
    // Placed before initialisation, so whatever runs there finds the bar already at its target.
    if (pos) e->transform->set_position(pos->position());
    gameEvent->OnInitializeEntity(e);
    HealthBarComponent* record = nullptr;
    if (!e->TryGetComponent(record)) return nullptr;
    record->targetPos = pos;
    return record;
}

}  // namespace game
