/*
 * Links a trigger volume to an upgrade pole and to the static price pole that may share its
 * entity. Set-up resets the shower, hooks the trigger and joins the two poles through the shower's
 * own events: a spawned upgrade pole or an activated shower hides the price, a removed pole or a
 * deactivated shower asks for it back. Entering looks up the holder, its item collector and its
 * runtime for this upgrade before Show; the recorded holder's exit leads to Hide. currentDotPole
 * keeps a shower to one pole at a time.
 */
#include "game/dormant/UpgradeDotPoleShowerSystem.h"

#include "engine/physics/Collider.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/dormant/UpgradeDotPoleSpawnParameter.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/machines/StaticDotPoleShowerComponent.h"
#include "game/machines/UpgradeDotPoleShowerComponent.h"
#include "game/resources/ResCollectorComponent.h"

namespace game {
namespace {

// May be null even when a component is found, since its owner can be unset; the callers check.
Entity* EntityBehind(engine::Collider& other) {
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder)) return nullptr;
    return holder->owner();
}

void EnableTrigger(UpgradeDotPoleShowerComponent* shower, bool enabled) {
    if (ColliderTriggerProxy* proxy = shower->colliderProxy.get())
        if (engine::Collider* collider = proxy->Collider()) collider->set_enabled(enabled);
}

}  // namespace

void UpgradeDotPoleShowerSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&UpgradeDotPoleShowerSystem::OnSetupEntity>(this));
    Connect(gameEvent->OnActivateUpgradeDotPoleShower, engine::Bind<&UpgradeDotPoleShowerSystem::Activate>(this));
    Connect(gameEvent->OnDeactivateUpgradeDotPoleShower, engine::Bind<&UpgradeDotPoleShowerSystem::Deactivate>(this));
}

void UpgradeDotPoleShowerSystem::OnSetupEntity(Entity* entity) {
    UpgradeDotPoleShowerComponent* shower = nullptr;
    if (!entity->TryGetComponent(shower)) return;
    shower->isActive = shower->isInitiallyActive;
    shower->currentHolder = nullptr;
    shower->currentDotPole = nullptr;
    // The events live on the component, so they are emptied before the price handlers are added
    // below; otherwise a repeated set-up would run each handler twice.
    shower->OnDotPoleSpawned = nullptr;
    shower->OnDotPoleRemoved = nullptr;
    shower->OnActivated = nullptr;
    shower->OnDeactivated = nullptr;
    if (ColliderTriggerProxy* proxy = shower->colliderProxy.get()) {
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent += [this, shower](engine::Collider& other) { OnEnter(shower, other); };
        proxy->OnTriggerExitEvent += [this, shower](engine::Collider& other) { OnExit(shower, other); };
    }
    if (StaticDotPoleShowerComponent* price = nullptr; entity->TryGetComponent(price)) {
        GameEvent* bus = gameEvent;
        // Both handlers hold copies of the two pointers, as they run after this block has ended,
        // and test for a listener only then, so it may connect later.
        const auto hide = [bus, price] {
            if (bus->OnStaticDotPoleShowerHide) bus->OnStaticDotPoleShowerHide(price);
        };
        const auto show = [bus, price] {
            if (bus->OnStaticDotPoleShowerShow) bus->OnStaticDotPoleShowerShow(price);
        };
        shower->OnDotPoleSpawned += hide;
        shower->OnActivated += hide;
        shower->OnDotPoleRemoved += show;
        shower->OnDeactivated += show;
    }
    if (shower->isActive) {
        EnableTrigger(shower, true);
        // Raised only after the handlers above are attached, so an initially active shower hides
        // the price at set-up. The inactive branch raises nothing.
        if (shower->OnActivated) shower->OnActivated();
    } else {
        EnableTrigger(shower, false);
    }
}

void UpgradeDotPoleShowerSystem::Activate(UpgradeDotPoleShowerComponent* shower) {
    // Kept as the initial state too, so the next OnSetupEntity starts the shower active.
    shower->isInitiallyActive = true;
    shower->isActive = true;
    EnableTrigger(shower, true);
    if (shower->OnActivated) shower->OnActivated();
}

// A shown pole stays until its holder leaves.
void UpgradeDotPoleShowerSystem::Deactivate(UpgradeDotPoleShowerComponent* shower) {
    shower->isActive = false;
    EnableTrigger(shower, false);
    if (shower->OnDeactivated) shower->OnDeactivated();
}

void UpgradeDotPoleShowerSystem::OnEnter(UpgradeDotPoleShowerComponent* shower, engine::Collider& other) {
    Entity* e = EntityBehind(other);
    UpgradeHolderComponent* holder = nullptr;
    ResCollectorComponent* collector = nullptr;
    if (!e || !e->TryGetComponent(holder) || !e->TryGetComponent(collector)) return;
    UpgradeHolderComponent::UpgradeRuntime* runtime = holder->FindRuntime(shower->upgrade);
    // Returning before currentHolder is set means that a holder lacking this upgrade does not
    // displace the recorded one.
    if (!runtime) return;
    shower->currentHolder = holder;
    Show(shower, holder, collector, runtime);
}

void UpgradeDotPoleShowerSystem::OnExit(UpgradeDotPoleShowerComponent* shower, engine::Collider& other) {
    Entity* e = EntityBehind(other);
    UpgradeHolderComponent* holder = nullptr;
    // Only the recorded holder's exit counts; others passing through leave the pole up.
    if (!e || !e->TryGetComponent(holder) || holder != shower->currentHolder) return;
    Hide(shower);
    shower->currentHolder = nullptr;
}

void UpgradeDotPoleShowerSystem::Show(UpgradeDotPoleShowerComponent* shower, UpgradeHolderComponent* holder,
                                      ResCollectorComponent* collector, UpgradeHolderComponent::UpgradeRuntime* runtime) {
    // With a pole already up nothing is spawned and OnDotPoleSpawned is not raised again.
    if (!shower->isActive || shower->currentDotPole) return;
    shower->currentDotPole =
        gameEvent->OnSpawnUpgradeDotPole
            ? gameEvent->OnSpawnUpgradeDotPole(UpgradeDotPoleSpawnParameter(shower->showPos.get(), runtime, holder, collector))
            : nullptr;
    if (shower->OnDotPoleSpawned) shower->OnDotPoleSpawned();
}

void UpgradeDotPoleShowerSystem::Hide(UpgradeDotPoleShowerComponent* shower) {
    UpgradeDotPoleComponent* pole = shower->currentDotPole;
    if (!pole) return;
    if (gameEvent->OnRemoveUpgradeDotPole) gameEvent->OnRemoveUpgradeDotPole(pole);
    // Cleared before OnDotPoleRemoved, whose listeners then see the shower without a pole; the
    // price returns through that event.
    shower->currentDotPole = nullptr;
    if (shower->OnDotPoleRemoved) shower->OnDotPoleRemoved();
}

}  // namespace game
