/*
 * Tracks what stands in each explosion's trigger and deals the blast to it. Setting up an entity
 * hooks the trigger's enter and exit events to two lists on the component, and Explode works from
 * those lists instead of querying physics. Damage, push, particles, the pooled effect and the
 * sound all go out through gameEvent. Disabling the collider empties the lists, so an explosion
 * raised afterwards hits nobody until something enters again.
 */
#include "game/dormant/ExplosionSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/dormant/ExplosionComponent.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/PFXTargetComponent.h"
#include "game/dormant/SpawnParamaters.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"

namespace game {
namespace {

// Answers null when the collider leads to no entity holder; both trigger handlers test for that
// before using the result.
Entity* EntityBehind(engine::Collider& other) {
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder)) return nullptr;
    return holder->owner();
}

// Erases the first match only. An entity listed twice for two colliders therefore stays listed
// until its second exit.
template <class T>
void RemoveOne(std::vector<RecordHandle<T>>& list, const T* item) {
    const auto it = std::find_if(list.begin(), list.end(), [item](const auto& h) { return h.get() == item; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

void ExplosionSystem::SetupEvents() {
    Connect(gameEvent->OnEnableExplosionCollider, engine::Bind<&ExplosionSystem::EnableCollider>(this));
    Connect(gameEvent->OnDisableExplosionCollider, engine::Bind<&ExplosionSystem::DisableCollider>(this));
    Connect(gameEvent->OnExplode, engine::Bind<&ExplosionSystem::Explode>(this));
    Connect(gameEvent->OnSetupEntity, engine::Bind<&ExplosionSystem::OnSetupEntity>(this));
}

// Called for any entity being set up, so those without an explosion leave at once. Lists and
// trigger handlers are reset before subscribing; otherwise setting up the same entity again would
// record each entry twice.
void ExplosionSystem::OnSetupEntity(Entity* entity) {
    ExplosionComponent* explosion = nullptr;
    if (!entity->TryGetComponent(explosion)) return;
    explosion->currentHealthsInCollider.clear();
    explosion->currentPFXTargetInCollider.clear();
    if (ColliderTriggerProxy* proxy = explosion->colliderProxy.get()) {
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent += [this, explosion](engine::Collider& other) { OnEnter(explosion, other); };
        proxy->OnTriggerExitEvent += [this, explosion](engine::Collider& other) { OnExit(explosion, other); };
    }
    // Uses the same two methods as the events, so the collider's state is set explicitly either
    // way.
    if (explosion->isInitiallyColliderEnabled)
        EnableCollider(explosion);
    else
        DisableCollider(explosion);
}

// The target type is tested here, once, and Explode trusts the lists without testing it again.
// Healths and effect targets are recorded independently: an entity may have either, both or
// neither.
void ExplosionSystem::OnEnter(ExplosionComponent* explosion, engine::Collider& other) {
    Entity* entity = EntityBehind(other);
    if (!entity || !TargetTypeUtility::ValidateTargetType(explosion->targetType, *entity)) return;
    if (HealthComponent* health = nullptr; entity->TryGetComponent(health))
        explosion->currentHealthsInCollider.emplace_back(health);
    if (PFXTargetComponent* target = nullptr; entity->TryGetComponent(target))
        explosion->currentPFXTargetInCollider.emplace_back(target);
}

// No target type test is needed: an entity turned away on entry is simply not found in the lists.
void ExplosionSystem::OnExit(ExplosionComponent* explosion, engine::Collider& other) {
    Entity* entity = EntityBehind(other);
    if (!entity) return;
    if (HealthComponent* health = nullptr; entity->TryGetComponent(health))
        RemoveOne(explosion->currentHealthsInCollider, health);
    if (PFXTargetComponent* target = nullptr; entity->TryGetComponent(target))
        RemoveOne(explosion->currentPFXTargetInCollider, target);
}

void ExplosionSystem::EnableCollider(ExplosionComponent* explosion) {
    if (ColliderTriggerProxy* proxy = explosion->colliderProxy.get())
        if (engine::Collider* collider = proxy->Collider()) collider->set_enabled(true);
}

// The lists are emptied by hand, so they do not depend on exit events arriving for a collider that
// is being switched off.
void ExplosionSystem::DisableCollider(ExplosionComponent* explosion) {
    explosion->currentHealthsInCollider.clear();
    explosion->currentPFXTargetInCollider.clear();
    if (ColliderTriggerProxy* proxy = explosion->colliderProxy.get())
        if (engine::Collider* collider = proxy->Collider()) collider->set_enabled(false);
}

engine::Vector3 ExplosionSystem::Knockback(engine::Vector3 centre, engine::Vector3 target, float knockbackForce) {
    engine::Vector3 d = target - centre;
    const float length = d.magnitude();
    // A target practically on the centre has no direction and gets no push, which also avoids
    // dividing by zero. Otherwise, with the centre at the origin, a target at (3, 4, 0) and a
    // force of 100, the unit direction is (0.6, 0.8, 0) and the push (60, 0, 0).
    d = length > 0.00001f ? d / length : engine::Vector3();
    return engine::Vector3(d.x * knockbackForce, 0.0f, d.z * knockbackForce);
}

void ExplosionSystem::Explode(ExplosionComponent* explosion) {
    // Read once before any damage goes out, so pushes, effect and sound share one point whatever
    // the damage handlers do.
    const engine::Vector3 centre = explosion->owner()->transform->position();
    // A hit may kill a health whose death sets off another explosion or re-enters this list's
    // owner; the walk runs over the list as it was.
    // Healths destroyed inside the trigger left no exit behind; their entries go now.
    std::erase_if(explosion->currentHealthsInCollider, [](const auto& h) { return h.get() == nullptr; });
    const std::vector<RecordHandle<HealthComponent>> healths = explosion->currentHealthsInCollider;
    // An entity listed twice is handled twice: with the default power of 20 and two colliders
    // inside, two hits of 20 are sent.
    for (const RecordHandle<HealthComponent>& handle : healths) {
        // An earlier hit's death can end this one's life too.
        HealthComponent* health = handle.get();
        if (!health) continue;
        if (gameEvent->OnPassImmunityThenApplyDamage) gameEvent->OnPassImmunityThenApplyDamage(health, explosion->attackPower);
        const Entity* target = health->owner();
        // Without a transform the target counts as standing on the centre, for which Knockback
        // answers zero.
        const engine::Vector3 at = target && target->transform ? target->transform->position() : centre;
        if (gameEvent->OnApplyForceToHealth)
            gameEvent->OnApplyForceToHealth(health, Knockback(centre, at, explosion->knockbackForce));
    }
    if (EntityComponent* pfx = explosion->pfxPrefab.get()) {
        const ColliderTriggerProxy* proxy = explosion->colliderProxy.get();
        // Particles start from the trigger's own position, which may differ from the entity's; the
        // entity's serves when there is no trigger.
        const engine::Vector3 from = proxy ? proxy->transform().position() : centre;
        std::erase_if(explosion->currentPFXTargetInCollider, [](const auto& h) { return h.get() == nullptr; });
        // Copied for the same reason as the healths: a spawn handler may change the list during
        // the walk.
        const std::vector<RecordHandle<PFXTargetComponent>> targets = explosion->currentPFXTargetInCollider;
        for (const RecordHandle<PFXTargetComponent>& handle : targets)
            if (PFXTargetComponent* target = handle.get(); target && gameEvent->OnSpawnPFXOnTarget)
                gameEvent->OnSpawnPFXOnTarget(target, SpawnParamaters(pfx, from, explosion->spawnCountMax));
    }
    if (EntityComponent* vfx = explosion->explosionVFXPrefab.get()) {
        if (Entity* effect = gameEvent->OnSpawnEntityFromPool(vfx)) {
            // Placed before it is initialized, so handlers of the initialization already find the
            // effect at the blast.
            effect->transform->set_position(centre);
            gameEvent->OnInitializeEntity(effect);
        }
    }
    if (gameEvent->OnPlaySFX) gameEvent->OnPlaySFX(explosion->explosionSFX, centre, false);
}

}  // namespace game
