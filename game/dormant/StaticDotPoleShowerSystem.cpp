/*
 * Ties a trigger volume to one price pole per shower. Set-up resets the runtime fields and hooks
 * the trigger's enter and exit events; entering records the player and calls Show, leaving calls
 * Hide. Events on the bus reach the same Show and Hide, so both tolerate repeated calls. The
 * shared state is currentDotPole, which is null when no pole is up, and currentPlayer, whose exit
 * is the one that counts.
 */
#include "game/dormant/StaticDotPoleShowerSystem.h"

#include "engine/physics/Collider.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/machines/StaticDotPoleData.h"
#include "game/machines/StaticDotPoleShowerComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {
namespace {

// Null when the collider leads to no entity component, when that component has no owner, or when
// the owner is not a player.
PlayerComponent* PlayerBehind(engine::Collider& other) {
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder) || !holder->owner()) return nullptr;
    PlayerComponent* player = nullptr;
    return holder->owner()->TryGetComponent(player) ? player : nullptr;
}

void EnableTrigger(StaticDotPoleShowerComponent* shower, bool enabled) {
    if (ColliderTriggerProxy* proxy = shower->colliderProxy.get())
        if (engine::Collider* collider = proxy->Collider()) collider->set_enabled(enabled);
}

}  // namespace

void StaticDotPoleShowerSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&StaticDotPoleShowerSystem::OnSetupEntity>(this));
    Connect(gameEvent->OnActivateStaticDotPoleShower, engine::Bind<&StaticDotPoleShowerSystem::Activate>(this));
    Connect(gameEvent->OnDeactivateStaticDotPoleShower, engine::Bind<&StaticDotPoleShowerSystem::Deactivate>(this));
    Connect(gameEvent->OnStaticDotPoleShowerShow, engine::Bind<&StaticDotPoleShowerSystem::Show>(this));
    Connect(gameEvent->OnStaticDotPoleShowerHide, engine::Bind<&StaticDotPoleShowerSystem::Hide>(this));
}

void StaticDotPoleShowerSystem::OnSetupEntity(Entity* entity) {
    StaticDotPoleShowerComponent* shower = nullptr;
    if (!entity->TryGetComponent(shower)) return;
    shower->isActive = shower->isInitiallyActive;
    shower->currentDotPole = nullptr;
    shower->currentPlayer = nullptr;
    if (ColliderTriggerProxy* proxy = shower->colliderProxy.get()) {
        // Set-up can run again on the same shower; without clearing, each run would add another
        // pair of handlers.
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent += [this, shower](engine::Collider& other) { OnEnter(shower, other); };
        proxy->OnTriggerExitEvent += [this, shower](engine::Collider& other) { OnExit(shower, other); };
    }
    EnableTrigger(shower, shower->isActive);
}

// Also the initial state, so that a later set-up keeps the shower active.
void StaticDotPoleShowerSystem::Activate(StaticDotPoleShowerComponent* shower) {
    shower->isInitiallyActive = true;
    shower->isActive = true;
    EnableTrigger(shower, true);
}

// A shown pole stays until the player leaves or a hand-over hides it.
void StaticDotPoleShowerSystem::Deactivate(StaticDotPoleShowerComponent* shower) {
    shower->isActive = false;
    EnableTrigger(shower, false);
}

void StaticDotPoleShowerSystem::Show(StaticDotPoleShowerComponent* shower) {
    // An existing pole blocks a second spawn. If the spawn returns null, currentDotPole stays null
    // and the next Show tries again.
    if (!shower->isActive || shower->currentDotPole) return;
    if (!gameEvent->OnSpawnStaticDotPole) return;
    shower->currentDotPole =
        gameEvent->OnSpawnStaticDotPole(StaticDotPoleData(shower->showPos.get(), shower->icon, shower->text, nullptr));
}

void StaticDotPoleShowerSystem::Hide(StaticDotPoleShowerComponent* shower) {
    StaticDotPoleComponent* pole = shower->currentDotPole;
    if (!pole) return;
    // Cleared before the removal event, so a Hide called from within it finds no pole and returns.
    shower->currentDotPole = nullptr;
    if (gameEvent->OnRemoveStaticDotPole) gameEvent->OnRemoveStaticDotPole(pole);
}

void StaticDotPoleShowerSystem::OnEnter(StaticDotPoleShowerComponent* shower, engine::Collider& other) {
    PlayerComponent* player = PlayerBehind(other);
    if (!player) return;
    shower->currentPlayer = player;
    Show(shower);
}

void StaticDotPoleShowerSystem::OnExit(StaticDotPoleShowerComponent* shower, engine::Collider& other) {
    PlayerComponent* player = PlayerBehind(other);
    // Exits of anything but the recorded player are ignored. If a second player entered later,
    // that one is recorded and the first one's exit leaves the pole up.
    if (!player || player != shower->currentPlayer) return;
    Hide(shower);
    shower->currentPlayer = nullptr;
}

}  // namespace game
