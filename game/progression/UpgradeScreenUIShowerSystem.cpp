/*
 * Turns trigger contacts of the player's body into show and hide events for an upgrade screen.
 * Set-up hooks two handlers to the area's collider proxy; they filter the collider through
 * IsPlayerBody and send only the screen id, so the screen system decides whether anything opens.
 * Only showing is limited by a cooldown.
 */
#include "game/progression/UpgradeScreenUIShowerSystem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Time.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/progression/UpgradeScreenUIShowerComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {

namespace {

// The player's own body entering or leaving; its trigger areas do not count.
bool IsPlayerBody(engine::Collider& other) {
    if (other.isTrigger) return false;
    EntityComponent* holder = nullptr;
    // TryGetEntityComponent must succeed before holder is read, so the order of these tests
    // matters.
    return EntityComponentProxyUtility::TryGetEntityComponent(other, holder) && holder->owner() &&
           holder->owner()->HasComponent<PlayerComponent>();
}

}  // namespace

void UpgradeScreenUIShowerSystem::SetupEvents() {
    ConnectSetup<&UpgradeScreenUIShowerSystem::OnSetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<UpgradeScreenUIShowerComponentGroup>()));
}

void UpgradeScreenUIShowerSystem::OnSetupComponent(ComponentGroup* group) {
    UpgradeScreenUIShowerComponent* shower = static_cast<UpgradeScreenUIShowerComponentGroup*>(group)->data1;
    ColliderTriggerProxy* proxy = shower->colliderProxy.get();
    if (!proxy) return;
    // Clearing first keeps a repeated set-up from stacking a second pair of handlers.
    proxy->ClearEvents();
    proxy->OnTriggerEnterEvent += [this, shower](engine::Collider& other) { OnEnter(shower, other); };
    proxy->OnTriggerExitEvent += [this, shower](engine::Collider& other) { OnExit(shower, other); };
}

void UpgradeScreenUIShowerSystem::OnEnter(UpgradeScreenUIShowerComponent* shower, engine::Collider& other) {
    if (!IsPlayerBody(other)) return;
    const float now = engine::Time::time();
    // After a show at 10.0 a new entry at 11.0 is still refused and one at 11.5 passes. The stored
    // time starts at 0, so an entry within the first second of engine time is refused too.
    if (now - shower->lastShowedTime <= UpgradeScreenUIShowerComponent::SHOW_COOLDOWN) return;
    gameEvent->OnShowUpgradeScreenUI(shower->upgradeScreenUIID);
    shower->lastShowedTime = now;
}

void UpgradeScreenUIShowerSystem::OnExit(UpgradeScreenUIShowerComponent* shower, engine::Collider& other) {
    if (IsPlayerBody(other)) gameEvent->OnHideUpgradeScreenUI(shower->upgradeScreenUIID);
}

}  // namespace game
