/*
 * Turns trigger entries into requests for effects. Entity set-up resets an applier and hooks its
 * collider proxy; an entering collider is then resolved to a target, which is either served at
 * once or remembered in the applier's list until an event asks for it. Both routes, and target
 * lists passed in by an event, end in Apply, which raises the spawn event for the target and
 * requests the sound. The isColActive flag and the collider's enabled state are changed together.
 */
#include "game/dormant/PFXApplierSystem.h"

#include <algorithm>

#include "game/common/EntityComponentProxyUtility.h"
#include "game/dormant/PFXApplierComponent.h"
#include "game/dormant/PFXTargetComponent.h"
#include "game/dormant/SpawnParamaters.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"

namespace game {
namespace {

// Goes from the collider to the entity component behind it, and from that one's owner to the
// target record. Gives null when a link is missing; for an entity that is no target this relies on
// a failed TryGetComponent leaving the pointer null.
PFXTargetComponent* TargetBehind(engine::Collider& other) {
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder) || !holder->owner()) return nullptr;
    PFXTargetComponent* target = nullptr;
    holder->owner()->TryGetComponent(target);
    return target;
}

// Without a proxy or a collider this does nothing, and the applier can still be used through the
// two apply events.
void EnableCollider(PFXApplierComponent* applier, bool enabled) {
    if (ColliderTriggerProxy* proxy = applier->colliderProxy.get())
        if (engine::Collider* collider = proxy->Collider()) collider->set_enabled(enabled);
}

}  // namespace

void PFXApplierSystem::SetupEvents() {
    Connect(gameEvent->OnActivatePFXApplier, engine::Bind<&PFXApplierSystem::Activate>(this));
    Connect(gameEvent->OnDeactivatePFXApplier, engine::Bind<&PFXApplierSystem::Deactivate>(this));
    Connect(gameEvent->OnApplyPFXOnCachedTargets, engine::Bind<&PFXApplierSystem::ApplyOnCachedTargets>(this));
    Connect(gameEvent->OnApplyPFXOnSpecifiedTargets, engine::Bind<&PFXApplierSystem::ApplyOnSpecifiedTargets>(this));
    Connect(gameEvent->OnSetupEntity, engine::Bind<&PFXApplierSystem::OnSetupEntity>(this));
}

void PFXApplierSystem::OnSetupEntity(Entity* entity) {
    PFXApplierComponent* applier = nullptr;
    if (!entity->TryGetComponent(applier)) return;
    applier->ResetRuntimeData();
    if (ColliderTriggerProxy* proxy = applier->colliderProxy.get()) {
        // An entity can be set up more than once; without clearing, a second pair of handlers
        // would apply or remember each target twice per entry.
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent += [this, applier](engine::Collider& other) { OnEnter(applier, other); };
        proxy->OnTriggerExitEvent += [this, applier](engine::Collider& other) { OnExit(applier, other); };
    }
    // Must follow ResetRuntimeData, which gives isColActive its starting value.
    EnableCollider(applier, applier->isColActive);
}

void PFXApplierSystem::OnEnter(PFXApplierComponent* applier, engine::Collider& other) {
    // Checked in addition to the collider's own state, so an entry reported while the applier is
    // inactive is dropped.
    if (!applier->isColActive) return;
    PFXTargetComponent* target = TargetBehind(other);
    if (!target) return;
    if (applier->isAutoApply)
        Apply(applier, target);
    else
        applier->cachedtargets.push_back(target);
}

void PFXApplierSystem::OnExit(PFXApplierComponent* applier, engine::Collider& other) {
    PFXTargetComponent* target = TargetBehind(other);
    if (!target) return;
    // Removes one entry only. A target that entered with two colliders is listed twice and stays
    // listed until both have left. With auto-apply on, nothing was remembered and the search finds
    // nothing.
    const auto it = std::find(applier->cachedtargets.begin(), applier->cachedtargets.end(), target);
    if (it != applier->cachedtargets.end()) applier->cachedtargets.erase(it);
}

void PFXApplierSystem::Activate(PFXApplierComponent* applier) {
    applier->isColActive = true;
    EnableCollider(applier, true);
}

void PFXApplierSystem::Deactivate(PFXApplierComponent* applier) {
    applier->isColActive = false;
    EnableCollider(applier, false);
}

void PFXApplierSystem::ApplyOnCachedTargets(PFXApplierComponent* applier) {
    // An effect taken from the pool may enter or leave the trigger and change the list.
    const std::vector<PFXTargetComponent*> targets = applier->cachedtargets;
    for (PFXTargetComponent* target : targets) Apply(applier, target);
}

void PFXApplierSystem::ApplyOnSpecifiedTargets(PFXApplierComponent* applier,
                                               const std::vector<PFXTargetComponent*>& targets) {
    for (PFXTargetComponent* target : targets) Apply(applier, target);
}

// Runs once per target, so three targets mean three sound requests, and spawnCountMax limits the
// effects on each target rather than their total. The position is the trigger's, or the applier
// entity's when there is no proxy; it is not the target's.
void PFXApplierSystem::Apply(PFXApplierComponent* applier, PFXTargetComponent* target) {
    const ColliderTriggerProxy* proxy = applier->colliderProxy.get();
    const engine::Vector3 at = proxy ? proxy->transform().position() : applier->owner()->transform->position();
    if (gameEvent->OnSpawnPFXOnTarget)
        gameEvent->OnSpawnPFXOnTarget(target, SpawnParamaters(applier->pfxPrefab.get(), at, applier->spawnCountMax));
    if (applier->sfxClip && gameEvent->OnPlaySFX) gameEvent->OnPlaySFX(applier->sfxClip, at, true);
}

}  // namespace game
