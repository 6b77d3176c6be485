/*
 * Adopts the first StaminaUIComponent that is set up and from then on answers OnSpawnStaminaBar
 * with a pooled bar. Until one is adopted, or when no template or entity is found, the caller gets
 * null.
 */
#include "game/dormant/StaminaUISystem.h"

#include "engine/core/Transform.h"
#include "game/dormant/StaminaBarComponent.h"
#include "game/dormant/StaminaUIComponent.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"

namespace game {

void StaminaUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&StaminaUISystem::OnSetupEntity>(this));
    Connect(gameEvent->OnSpawnStaminaBar, engine::Bind<&StaminaUISystem::SpawnStaminaBar>(this));
}

void StaminaUISystem::OnSetupEntity(Entity* entity) {
    StaminaUIComponent* ui = nullptr;
    // The first record wins; once it is held, the set-up event is disconnected.
    if (component.get() || !entity->TryGetComponent(ui)) return;
    component = RecordHandle<StaminaUIComponent>(ui);
    Disconnect(gameEvent->OnSetupEntity);
}

StaminaBarComponent* StaminaUISystem::SpawnStaminaBar(EntityComponent* prefab, engine::Transform* pos) {
    StaminaUIComponent* ui = component.get();
    if (!ui) return nullptr;
    EntityComponent* bar = prefab ? prefab : ui->staminaBarPrefab.get();
    if (!bar) return nullptr;
    Entity* e = gameEvent->OnSpawnEntityFromPool(bar);
    if (!e) return nullptr;
    if (pos) e->transform->set_position(pos->position());
    gameEvent->OnInitializeEntity(e);
    StaminaBarComponent* record = nullptr;
    if (!e->TryGetComponent(record)) return nullptr;
    // Written after OnInitializeEntity, so this value stands whatever initialising did to the
    // field.
    record->targetPos = pos;
    return record;
}

}  // namespace game
