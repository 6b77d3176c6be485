/*
 * Runs the life cycle of entities with health: damage, healing, death, resurrection, saving and
 * the health bar. Requests come in through gameEvent, and SetupComponent resets a record, wires
 * its OnDamaged, OnForced, OnDied and OnResurrected to the sibling components, then applies the
 * saved value. Damage goes through ApplyDamage, which hands over to Die when health reaches zero.
 * Saveable records are mirrored into the list that Load points at, so Load has to run before such
 * a record is set up. Flash and resurrection animations run as jobs handed to gameEvent, one per
 * record.
 */
#include "game/dormant/HealthSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/runtime/Time.h"
#include "game/dormant/ExplosionComponent.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/PFXTargetComponent.h"
#include "game/dormant/RagdollActivatorComponent.h"
#include "game/dormant/PlayerEXPDropperComponent.h"
#include "game/dormant/ResObjComponent.h"
#include "game/dormant/ResurrectorComponent.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/framework/InvokerEvents.h"
#include "game/machines/CharacterMoveComponent.h"
#include "game/machines/CharacterSpawnerComponent.h"
#include "game/world/camera/CameraVFXOverlaySenderComponent.h"
#include "game/world/locations/LocationComponent.h"
#include "game/world/player/MoveComponent.h"
#include "game/world/player/PlayerAnimationComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {
namespace {

// Empty slots are skipped, so scene lists may contain gaps.
void SetActive(const engine::Ref<engine::Transform>& t, bool active) {
    if (t) t->gameObject().SetActive(active);
}

void SetActive(const std::vector<engine::Ref<engine::Transform>>& list, bool active) {
    for (const auto& t : list) SetActive(t, active);
}

void EnableColliders(const HealthComponent* h, bool enabled) {
    for (const auto& c : h->colliders)
        if (c) c->set_enabled(enabled);
}

void SetFirstMaterialColors(HealthComponent* h, engine::Color color) {
    for (MeshRuntime& m : h->meshRuntime)
        if (m.Renderer) m.Renderer->material().SetColor(h->colorPropertyName, color);
}

void RestoreFirstMaterialColors(HealthComponent* h) {
    for (MeshRuntime& m : h->meshRuntime)
        if (m.Renderer) m.Renderer->material().SetColor(h->colorPropertyName, m.InitialColor);
}

void SetModelScale(const HealthComponent* h, engine::Vector3 scale) {
    if (h->model) h->model->set_localScale(scale);
}

engine::Vector3 OwnerPosition(const HealthComponent* h) {
    const Entity* e = h->owner();
    return e && e->transform ? e->transform->position() : engine::Vector3();
}

// Converted before dividing, since 30 / 120 in integers would be 0 instead of 0.25. The maximum
// must not be 0.
float Ratio(const HealthComponent* h) {
    return static_cast<float>(h->currentHealth) / static_cast<float>(h->CurrentMaxHealth());
}

}  // namespace

// Damage has two entrances: one tests the immunity window first, the other goes straight to
// ApplyDamage. OnForceDie skips ApplyDamage altogether, so it kills even while canBeDamaged is
// false.
void HealthSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<HealthComponentGroup>();
    componentChunk = ConnectSetup<&HealthSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
    Connect(gameEvent->OnCheckImmunityThenApplyDamage, engine::Bind<&HealthSystem::CheckImmunityThenApplyDamage>(this));
    Connect(gameEvent->OnPassImmunityThenApplyDamage, engine::Bind<&HealthSystem::ApplyDamage>(this));
    Connect(gameEvent->OnApplyForceToHealth, engine::Bind<&HealthSystem::ApplyForce>(this));
    Connect(gameEvent->OnApplyDamageUntilDie, engine::Bind<&HealthSystem::ApplyDamageUntilDie>(this));
    Connect(gameEvent->OnForceDie, engine::Bind<&HealthSystem::Die>(this));
    Connect(gameEvent->OnResurrect, engine::Bind<&HealthSystem::Resurrect>(this));
    Connect(gameEvent->OnSetCanUseHealthAnimator, [](HealthComponent* h) { h->canUseAnimator = true; });
    Connect(gameEvent->OnSetCannotUseHealthAnimator, [](HealthComponent* h) { h->canUseAnimator = false; });
    Connect(gameEvent->OnUpdateHealthImmunityTime, engine::Bind<&HealthSystem::UpdateHealthImmunityTime>(this));
    Connect(gameEvent->OnIncreaseHealth, engine::Bind<&HealthSystem::Heal>(this));
    Connect(gameEvent->OnSetUpgradedHealth, engine::Bind<&HealthSystem::SetUpgradedHealth>(this));
    Connect(gameEvent->OnSetHealthCanBeDamaged, [](HealthComponent* h) { h->canBeDamaged = true; });
    Connect(gameEvent->OnSetHealthCannotBeDamaged, [](HealthComponent* h) { h->canBeDamaged = false; });
    Connect(gameEvent->OnReinitializeHealthMeshes, engine::Bind<&HealthSystem::ReinitializeHealthMeshes>(this));
    Connect(gameEvent->OnPlayHealthDamagedAnimation, engine::Bind<&HealthSystem::PlayDamagedAnimation>(this));
}

// Keeps the address of the list inside the save data, which therefore has to stay alive and in
// place while this system runs.
void HealthSystem::Load(SaveData& saveData) { healthSaveDatas = &saveData.GetCurrentMapGroupData().Healths(); }

// The argument is unused because SaveFromComponent writes through the pointer taken in Load.
void HealthSystem::Save(SaveData& /*saveData*/) {
    componentChunk->Iterate<HealthComponentGroup>([this](HealthComponentGroup& g) { SaveFromComponent(g.data1); });
}

// The order matters. The reset clears the handlers that Setup adds and refills the health that
// loading overwrites; loading comes last because it may put the entity straight into its dead
// state.
void HealthSystem::SetupComponent(ComponentGroup* group) {
    HealthComponent* h = static_cast<HealthComponentGroup*>(group)->data1;
    ResetRuntimeData(h);
    Setup(h);
    LoadToComponent(h);
}

// Serves both the first setup of a record and its later reuse. Mesh data is built once and
// afterwards only reset.
void HealthSystem::ResetRuntimeData(HealthComponent* h) {
    if (!h->isInitialized) {
        h->isInitialized = true;
        // Dropped before the run-time list is built from `meshes`, so that list gets no entries
        // for empty slots.
        std::erase_if(h->meshes, [](const engine::Ref<engine::Renderer>& r) { return !r; });
        ReinitializeHealthMeshes(h);
        if (!h->ressurectedVFXPos && h->owner()) h->ressurectedVFXPos = h->owner()->transform;
    } else {
        for (MeshRuntime& m : h->meshRuntime) m.Reset(h->colorPropertyName);
    }
    for (HealthComponent::MeshHealthRatio& r : h->meshByHealth) r.Init();
    h->isDead = false;
    h->canBeDamaged = h->canInitiallyBeDamaged;
    SetActive(h->model, true);
    EnableColliders(h, true);
    h->currentHealth = h->baseMaxHealth + h->upgradedMaxHealth;
    h->upgradedMaxHealth = 0;
    // Counts as a hit, so a fresh entity is immune to checked damage for immunityCooldownDuration.
    h->lastDamagedTime = engine::Time::time();
    h->canUseAnimator = true;
    h->healthBar = nullptr;
    // Setup appends its handlers with +=. Without this clearing, a reused entity would run each of
    // them twice, and one player death would be counted as two.
    h->OnDamaged = nullptr;
    h->OnForced = nullptr;
    h->OnDied = nullptr;
    h->OnResurrected = nullptr;
}

// Translates health events into calls for whatever other components the entity has. The handlers
// capture component pointers found here, so components are looked up once per setup and not at
// each hit. Most handlers test the bus event when they are raised, so a listener may connect after
// this entity was set up.
void HealthSystem::Setup(HealthComponent* h) {
    SetActive(h->model, true);
    SetActive(h->sceneObjectsWhenAlive, true);
    SetActive(h->sceneObjectsWhenDead, false);
    Entity* e = h->owner();
    GameEvent* bus = gameEvent;

    if (e->HasComponent<PlayerComponent>()) {
        h->OnDamaged += [bus](int) {
            if (bus->OnPlayCameraVFXReceiveDamage) bus->OnPlayCameraVFXReceiveDamage();
        };
        h->OnDied += [bus] {
            if (bus->OnAddPlayerDiedCount) bus->OnAddPlayerDiedCount();
            if (bus->OnByteBrew_Event_PlayerDied) bus->OnByteBrew_Event_PlayerDied();
        };
    }
    if (PlayerAnimationComponent* animation = nullptr; e->TryGetComponent(animation)) {
        h->OnDamaged += [bus, h, animation](int) {
            // canUseAnimator is read at each hit, so switching it off later silences this
            // reaction.
            if (h->canUseAnimator && bus->OnPlayerAnimationDamaged) bus->OnPlayerAnimationDamaged(animation);
        };
    }
    if (MoveComponent* move = nullptr; e->TryGetComponent(move)) {
        h->OnDied += [bus, move] {
            if (bus->OnDeactivateMove) bus->OnDeactivateMove(move);
        };
        h->OnResurrected += [bus, move] {
            if (bus->OnActivateMove) bus->OnActivateMove(move);
        };
    }
    if (ResObjComponent* resObj = nullptr; e->TryGetComponent(resObj)) {
        h->OnDamaged += [bus, h, resObj](int damage) {
            if (bus->OnDropResByHealth) bus->OnDropResByHealth(resObj, h, damage);
        };
        h->OnDied += [bus, resObj] {
            if (bus->OnStartCooldownResObjRegeneration) bus->OnStartCooldownResObjRegeneration(resObj);
            if (bus->OnQuest_ResObjDied) bus->OnQuest_ResObjDied(resObj->id);
        };
    }
    // A ragdoll lets its character move again when it stands up.
    if (CharacterMoveComponent* characterMove = nullptr;
        !e->HasComponent<RagdollActivatorComponent>() && h->canUseAnimator && e->TryGetComponent(characterMove)) {
        h->OnDamaged += [bus, characterMove](int) {
            if (bus->OnAllowCharacterMoveAfterDelay) bus->OnAllowCharacterMoveAfterDelay(characterMove, 0.75f);
        };
    }
    if (CharacterSpawnerComponent* spawner = nullptr; e->TryGetComponent(spawner)) {
        h->OnDied += [bus, spawner] {
            if (bus->OnDeactivateCharacterSpawner) bus->OnDeactivateCharacterSpawner(spawner);
        };
        h->OnResurrected += [bus, spawner] {
            if (bus->OnActivateCharacterSpawner) bus->OnActivateCharacterSpawner(spawner);
        };
    }
    if (PlayerEXPDropperComponent* dropper = nullptr; e->TryGetComponent(dropper)) {
        h->OnDied += [bus, dropper] {
            if (bus->OnDropPlayerEXP) bus->OnDropPlayerEXP(dropper);
        };
    }
    if (RagdollActivatorComponent* ragdoll = nullptr; e->TryGetComponent(ragdoll)) {
        h->OnForced += [bus, ragdoll](engine::Vector3 force) {
            if (bus->OnActivateRagdoll) bus->OnActivateRagdoll(ragdoll, force);
        };
    }
    if (ResurrectorComponent* resurrector = nullptr; e->TryGetComponent(resurrector)) {
        h->OnDied += [bus, resurrector] {
            if (bus->OnStartResurrecting) bus->OnStartResurrecting(resurrector);
        };
    }
    if (LocationComponent* location = nullptr; e->TryGetComponent(location)) {
        h->OnDied += [bus, location] {
            if (bus->OnDestroyLocationIcon) bus->OnDestroyLocationIcon(location);
        };
        h->OnResurrected += [bus, location] {
            if (location->isInitiallyShowIcon && bus->OnMakeLocationIcon) bus->OnMakeLocationIcon(location);
        };
    }
    if (CameraVFXOverlaySenderComponent* sender = nullptr; e->TryGetComponent(sender)) {
        // The player is looked up at the moment of death, since it may not exist yet when this
        // entity is set up. The overlay is triggered only when the player is nearer than 3 units;
        // at exactly 3 it is not.
        h->OnDied += [bus, h, sender] {
            PlayerComponent* player = bus->GetPlayer ? bus->GetPlayer() : nullptr;
            if (!player || !player->owner() || !player->owner()->transform) return;
            const float distance = engine::Vector3::Distance(player->owner()->transform->position(), OwnerPosition(h));
            if (distance < 3.0f && bus->OnTriggerCameraVFXOverlaySender) bus->OnTriggerCameraVFXOverlaySender(sender);
        };
    }
    if (ExplosionComponent* explosion = nullptr; e->TryGetComponent(explosion)) {
        h->OnDied += [bus, explosion] {
            if (bus->OnExplode) bus->OnExplode(explosion);
        };
    }
    if (PFXTargetComponent* target = nullptr; e->TryGetComponent(target)) {
        h->OnDied += [bus, target] {
            if (bus->OnDeactivatePFXTarget) bus->OnDeactivatePFXTarget(target);
            if (bus->OnResetPFXTargetPos) bus->OnResetPFXTargetPos(target);
        };
        h->OnResurrected += [bus, target] {
            if (bus->OnActivatePFXTarget) bus->OnActivatePFXTarget(target);
        };
    }
    // Comes after the reset, which cleared the bar pointer and filled the health that the ratio is
    // taken from.
    if (h->isInitiallyShowHealthBar) UpdateHealthBar(h);
}

// Walks each list from its end and takes the first threshold above the ratio, so thresholds should
// be authored from high to low. With 1.0, 0.5, 0.25 and a ratio of 0.4, 0.25 is passed over and
// 0.5 is chosen. When no threshold is above the ratio, the current mesh stays.
void HealthSystem::UpdateMeshByHealth(HealthComponent* h) {
    const float ratio = Ratio(h);
    for (HealthComponent::MeshHealthRatio& r : h->meshByHealth) {
        for (auto it = r.meshesByHealth.rbegin(); it != r.meshesByHealth.rend(); ++it) {
            if (it->healthBelow > ratio) {
                r.SetMesh(it->mesh);
                break;
            }
        }
    }
}

// Damage during the window is dropped, not stored, and does not restart the window.
void HealthSystem::CheckImmunityThenApplyDamage(HealthComponent* h, int damage) {
    if (h->IsTemporarilyImmune()) return;
    ApplyDamage(h, damage);
}

// Takes exactly what is left, so health lands on 0 and Die follows. The immunity window is not
// consulted, but canBeDamaged still is.
void HealthSystem::ApplyDamageUntilDie(HealthComponent* h) { ApplyDamage(h, h->currentHealth); }

// Ignores hits on the dead and on those that cannot be damaged. A surviving hit is saved, shown on
// meshes and bar, and flashed; a killing hit leaves all of that to Die.
void HealthSystem::ApplyDamage(HealthComponent* h, int damage) {
    if (h->isDead || !h->canBeDamaged || h->currentHealth <= 0) return;
    // Stops at zero: 10 health minus 25 damage gives 0, not -15.
    h->currentHealth = std::max(h->currentHealth - damage, 0);
    h->lastDamagedTime = engine::Time::time();
    if (gameEvent->OnPlaySFXHit) gameEvent->OnPlaySFXHit(OwnerPosition(h));
    // Handlers receive the damage as requested, not the health really lost, so a hit of 25 on 10
    // health reports 25. They also run for the killing hit, before OnDied.
    if (h->OnDamaged) h->OnDamaged(damage);
    if (h->currentHealth <= 0) {
        Die(h);
        // Die may already have uninitialized the entity, so nothing below may run on it.
        return;
    }
    SaveFromComponent(h);
    UpdateMeshByHealth(h);
    PlayMeshColorAnimation(h, h->damagedColor, h->meshScaleCurve, h->meshAnimationDuration);
    if (EntityComponent* prefab = h->damagedVFXPrefab.get()) {
        const engine::Transform* at = h->damagedVFXPos ? h->damagedVFXPos.get() : h->owner()->transform;
        SpawnAt(prefab, at ? at->position() : engine::Vector3());
    }
    UpdateOrHideSilentlyHealthBar(h);
}

void HealthSystem::PlayDamagedAnimation(HealthComponent* h) {
    PlayMeshColorAnimation(h, h->damagedColor, h->meshScaleCurve, h->meshAnimationDuration);
}

// Keeps a record to one animation at a time. Two jobs would both write the model scale and the
// colours each frame.
void HealthSystem::CancelAnimation(HealthComponent* h) {
    if (!h->handleMeshAnimationEvent) return;
    if (gameEvent->OnRemoveInvoke) gameEvent->OnRemoveInvoke(h->handleMeshAnimationEvent);
    h->handleMeshAnimationEvent.reset();
}

// Sets the flash colour and the starting scale at once, then hands over a job that fades back to
// the initial colours. `curve` is captured by reference, so it has to be a member of the component
// and never a temporary.
void HealthSystem::PlayMeshColorAnimation(HealthComponent* h, engine::Color color, const engine::AnimationCurve& curve,
                                          float duration) {
    CancelAnimation(h);
    SetFirstMaterialColors(h, color);
    SetModelScale(h, engine::Vector3::one() * curve.Evaluate(0.0f));
    if (!gameEvent->OnUpdateInvoke) return;
    // The record goes with its scene object; the job may outlive both.
    const engine::Ref<engine::GameObject> owner = h->owner() ? h->owner()->sceneObject : nullptr;
    // Shared, because the step advances the time and the separate continue test reads it.
    auto elapsed = std::make_shared<float>(0.0f);
    auto job = std::make_shared<UpdateEvent>(
        [h, owner, color, &curve, duration, elapsed](float dt) {
            // Has to come before any use of `h`, which may be gone together with its scene object.
            if (!owner) return;
            *elapsed += dt;
            // At 0.1 s of a 0.25 s flash u is 0.4, so the colour is 40% of the way back. A zero
            // duration counts as finished.
            const float u = duration > 0.0f ? *elapsed / duration : 1.0f;
            SetModelScale(h, engine::Vector3::one() * curve.Evaluate(u));
            for (MeshRuntime& m : h->meshRuntime) {
                if (!m.Renderer) continue;
                // An empty InitialColors means that the single InitialColor applies. Otherwise
                // each material fades to its own colour, up to the shorter of the two lists.
                if (m.InitialColors.empty()) {
                    m.Renderer->material().SetColor(h->colorPropertyName, engine::Color::Lerp(color, m.InitialColor, u));
                } else {
                    const std::vector<engine::Material*>& materials = m.Renderer->materials();
                    for (size_t i = 0; i < m.InitialColors.size() && i < materials.size(); ++i)
                        materials[i]->SetColor(h->colorPropertyName, engine::Color::Lerp(color, m.InitialColors[i], u));
                }
            }
        },
        [owner, elapsed, duration] { return owner && *elapsed < duration; },
        [h, owner] {
            if (!owner) return;
            // The last step rarely falls on u = 1 exactly, so the end state is written outright.
            SetModelScale(h, engine::Vector3::one());
            RestoreFirstMaterialColors(h);
        });
    h->handleMeshAnimationEvent = job;
    gameEvent->OnUpdateInvoke(job);
}

void HealthSystem::PlayRessurectedAnimation(HealthComponent* h) {
    CancelAnimation(h);
    SetModelScale(h, engine::Vector3::zero());
    SetFirstMaterialColors(h, h->colorResurrected);
    if (!gameEvent->OnUpdateInvoke) return;
    const engine::Ref<engine::GameObject> owner = h->owner() ? h->owner()->sceneObject : nullptr;
    struct Clock {
        float t = 0.0f;
        float wait = 0.0f;
    };
    // One shared clock, since the continue test has to see the time that the step advances.
    auto clock = std::make_shared<Clock>();
    clock->wait = h->ressurectedAnimationCooldownDuration;
    auto job = std::make_shared<UpdateEvent>(
        [h, owner, clock](float dt) {
            if (!owner) return;
            // The frame that uses up the wait does not count towards growth; any excess is
            // dropped.
            if (clock->wait > 0.0f) {
                clock->wait -= dt;
                return;
            }
            clock->t += dt;
            const float u = clock->t / h->ressurectedAnimationDuration;
            // Width and depth share one curve and height has its own, so the model can stretch
            // while it grows.
            const float xz = h->ressurectedScaleCurveXZ.Evaluate(u);
            SetModelScale(h, engine::Vector3(xz, h->ressurectedScaleCurveY.Evaluate(u), xz));
            for (MeshRuntime& m : h->meshRuntime)
                if (m.Renderer)
                    m.Renderer->material().SetColor(h->colorPropertyName,
                                                    engine::Color::Lerp(h->colorResurrected, m.InitialColor, u));
        },
        [h, owner, clock] { return owner && clock->t < h->ressurectedAnimationDuration; },
        [h, owner] {
            if (!owner) return;
            SetModelScale(h, engine::Vector3::one());
            // Swapped only at the end, so the objects for the dead state stay visible while the
            // model grows back.
            SetActive(h->sceneObjectsWhenAlive, true);
            SetActive(h->sceneObjectsWhenDead, false);
        });
    h->handleMeshAnimationEvent = job;
    gameEvent->OnUpdateInvoke(job);
}

// Places the entity before initializing it, so that whatever reacts to OnInitializeEntity finds it
// in its final position.
void HealthSystem::SpawnAt(EntityComponent* prefab, engine::Vector3 position) {
    if (!prefab) return;
    Entity* e = gameEvent->OnSpawnEntityFromPool(prefab);
    if (!e) return;
    e->transform->set_position(position);
    e->transform->set_rotation(engine::Quaternion::identity());
    e->transform->set_localScale(engine::Vector3::one());
    gameEvent->OnInitializeEntity(e);
}

// Runs once per life. Effects, bar removal, sounds, handlers and saving all come before the entity
// is uninitialized, because they still read its position and components.
void HealthSystem::Die(HealthComponent* h) {
    if (h->isDead) return;
    // Set before anything is raised: a handler such as the explosion may send damage back to this
    // entity, and the flag stops a second death.
    h->isDead = true;
    Entity* e = h->owner();
    if (EntityComponent* split = h->splitAnimationPrefab.get()) {
        if (Entity* piece = gameEvent->OnSpawnEntityFromPool(split)) {
            piece->transform->set_position(e->transform->position());
            piece->transform->set_rotation(e->transform->rotation());
            gameEvent->OnInitializeEntity(piece);
        }
    }
    // Scene data give the effect a position whenever they give it a template; without one it
    // plays where the entity is.
    if (EntityComponent* vfx = h->dieVFXPrefab.get()) {
        if (Entity* effect = gameEvent->OnSpawnEntityFromPool(vfx)) {
            effect->transform->set_position(h->dieVFXPosition ? h->dieVFXPosition->position() : OwnerPosition(h));
            gameEvent->OnInitializeEntity(effect);
        }
    }
    RemoveHealthBar(h);
    if (gameEvent->OnPlaySFXLastHit) gameEvent->OnPlaySFXLastHit(OwnerPosition(h));
    if (h->diedSFX && gameEvent->OnPlaySFX) gameEvent->OnPlaySFX(h->diedSFX, OwnerPosition(h), false);
    if (h->OnDied) h->OnDied();
    h->sceneEvent_OnDied.Invoke();
    if (h->useByteBrewCustomEvent && gameEvent->OnByteBrew_Event_HealthDied) gameEvent->OnByteBrew_Event_HealthDied(h->id);
    // isDead is already true, so 0 is stored even when Die was forced with health remaining.
    SaveFromComponent(h);
    if (h->removeEntityWhenDied) {
        gameEvent->OnUninitializeEntity(e);
        // The entity has been given up at this point and must not be touched again.
        return;
    }
    HideAsDead(h);
}

// The dead look of an entity that stays in the scene. Colliders go off with the model, so nothing
// collides with an invisible body; Resurrect turns both back on.
void HealthSystem::HideAsDead(HealthComponent* h) {
    SetActive(h->model, false);
    SetActive(h->sceneObjectsWhenAlive, false);
    SetActive(h->sceneObjectsWhenDead, true);
    EnableColliders(h, false);
}

// Restores a death that took place in an earlier session. OnDied is not raised, so effects,
// sounds, drops and death counts do not happen again on every load.
void HealthSystem::DieWhenLoaded(HealthComponent* h) {
    h->isDead = true;
    RemoveHealthBarSilently(h);
    Entity* e = h->owner();
    if (h->removeEntityWhenDied) {
        gameEvent->OnUninitializeEntity(e);
        return;
    }
    HideAsDead(h);
    // Lasting results of a death still have to be brought back by hand, since OnDied, which
    // normally causes them, is skipped here.
    ResObjComponent* resObj = nullptr;
    if (e->TryGetComponent(resObj) && gameEvent->OnStartCooldownResObjRegeneration)
        gameEvent->OnStartCooldownResObjRegeneration(resObj);
    LocationComponent* location = nullptr;
    if (e->TryGetComponent(location) && gameEvent->OnDestroyLocationIcon) gameEvent->OnDestroyLocationIcon(location);
}

// Works apart from damage: neither immunity nor isDead is looked at. OnForced is raised only if
// the push was really applied.
void HealthSystem::ApplyForce(HealthComponent* h, engine::Vector3 force) {
    if (!h->rigidbody || !h->canBeKnockbacked) return;
    h->rigidbody->AddForce(force, engine::ForceMode::Impulse);
    if (h->OnForced) h->OnForced(force);
}

// Does nothing for the dead or at full health, so no flash or effect plays then. The sum is
// capped: 90 of 100 plus 30 gives 100.
void HealthSystem::Heal(HealthComponent* h, int increment) {
    if (h->isDead || h->currentHealth >= h->CurrentMaxHealth()) return;
    h->currentHealth = std::min(h->currentHealth + increment, h->CurrentMaxHealth());
    SaveFromComponent(h);
    UpdateOrHideSilentlyHealthBar(h);
    PlayMeshColorAnimation(h, h->healColor, h->meshScaleCurve, h->meshAnimationDuration);
    if (EntityComponent* prefab = h->healVFXPrefab.get()) {
        if (Entity* effect = gameEvent->OnSpawnEntityFromPool(prefab)) {
            // Parented to the entity so that the effect follows it; the local values then put it
            // exactly on the entity's origin.
            effect->transform->SetParent(h->owner()->transform, false);
            effect->transform->set_localPosition(engine::Vector3::zero());
            effect->transform->set_localRotation(engine::Quaternion::identity());
            effect->transform->set_localScale(engine::Vector3::one());
            gameEvent->OnInitializeEntity(effect);
        }
    }
}

// Has an effect only on an entity that died and was kept, and brings it back at full health.
void HealthSystem::Resurrect(HealthComponent* h) {
    if (!h->isDead) return;
    h->isDead = false;
    SetActive(h->model, true);
    h->currentHealth = h->CurrentMaxHealth();
    EnableColliders(h, true);
    // Needs the cleared isDead and the refilled health from above. With both in place the saved
    // entry is erased; with isDead still set, a 0 would be stored.
    SaveFromComponent(h);
    if (EntityComponent* prefab = h->ressurectedVFXPrefab.get())
        SpawnAt(prefab, h->ressurectedVFXPos ? h->ressurectedVFXPos->position() : OwnerPosition(h));
    PlayRessurectedAnimation(h);
    if (h->OnResurrected) h->OnResurrected();
}

// Replaces the bonus, it does not add to it. Raising it gives no health: 100 of 100 with a bonus
// of 50 becomes 100 of 150, which counts as wounded and is saved. Lowering it cuts the excess, so
// 140 of 150 becomes 100 of 100.
void HealthSystem::SetUpgradedHealth(HealthComponent* h, int value) {
    if (h->isDead) return;
    h->upgradedMaxHealth = value;
    h->currentHealth = std::min(h->currentHealth, h->CurrentMaxHealth());
    SaveFromComponent(h);
    UpdateOrHideSilentlyHealthBar(h);
}

// Moves the last hit into the future. At time 10 with 2 extra and a cooldown of 0.5, checked
// damage is refused until 12.5.
void HealthSystem::UpdateHealthImmunityTime(HealthComponent* h, float extra) {
    h->lastDamagedTime = engine::Time::time() + extra;
}

// Builds one run-time entry per renderer, in the order of `meshes`, replacing all earlier ones.
void HealthSystem::ReinitializeHealthMeshes(HealthComponent* h) {
    h->meshRuntime.clear();
    h->meshRuntime.reserve(h->meshes.size());
    for (const auto& r : h->meshes) h->meshRuntime.emplace_back(r.get(), h->colorPropertyName);
}

// Creates the bar on first need. An entity without healthBarPos never gets one, and a failed spawn
// is tried again at the next call.
void HealthSystem::UpdateHealthBar(HealthComponent* h) {
    if (!h->healthBarPos) return;
    if (!h->healthBar) {
        h->healthBar = gameEvent->OnSpawnHealthBar ? gameEvent->OnSpawnHealthBar(h->healthBarPrefab.get(), h->healthBarPos.get())
                                                   : nullptr;
        if (!h->healthBar) return;
    }
    if (gameEvent->OnUpdateHealthBar) gameEvent->OnUpdateHealthBar(h->healthBar, Ratio(h));
}

void HealthSystem::RemoveHealthBar(HealthComponent* h) {
    if (!h->healthBar) return;
    if (gameEvent->OnRemoveHealthBar) gameEvent->OnRemoveHealthBar(h->healthBar);
    // Forgotten at once, although the bar still plays its ending and releases itself. A later
    // update then spawns a new bar instead of moving the departing one.
    h->healthBar = nullptr;
}

// As RemoveHealthBar, but the bar goes without its knock-out; used for full health and for loaded
// deaths.
void HealthSystem::RemoveHealthBarSilently(HealthComponent* h) {
    if (!h->healthBar) return;
    if (gameEvent->OnRemoveHealthBarSilently) gameEvent->OnRemoveHealthBarSilently(h->healthBar);
    h->healthBar = nullptr;
}

// A bar that is not shown from the start appears with the first wound and goes again at full
// health. One that is shown from the start stays at full health too.
void HealthSystem::UpdateOrHideSilentlyHealthBar(HealthComponent* h) {
    if (!h->isInitiallyShowHealthBar && h->currentHealth >= h->CurrentMaxHealth())
        RemoveHealthBarSilently(h);
    else
        UpdateHealthBar(h);
}

void HealthSystem::LoadToComponent(HealthComponent* h) {
    if (!h->isSaveable) return;
    const auto it = std::find_if(healthSaveDatas->begin(), healthSaveDatas->end(),
                                 [h](const SaveData::HealthData& d) { return d.ID() == h->id; });
    // No entry means full health, since SaveFromComponent stores only wounded or dead entities.
    // The value from the reset then stands.
    if (it == healthSaveDatas->end()) return;
    h->currentHealth = it->CurrentHealth();
    if (h->currentHealth <= 0)
        DieWhenLoaded(h);
    else if (h->isInitiallyShowHealthBar)
        UpdateHealthBar(h);
}

// Keeps at most one entry per id, so ids have to differ between saveable entities. Full health
// removes the entry, anything less updates or adds it, which keeps the list down to what differs
// from a fresh map.
void HealthSystem::SaveFromComponent(const HealthComponent* h) {
    if (!h->isSaveable) return;
    const auto it = std::find_if(healthSaveDatas->begin(), healthSaveDatas->end(),
                                 [h](const SaveData::HealthData& d) { return d.ID() == h->id; });
    if (!h->isDead && h->currentHealth >= h->CurrentMaxHealth()) {
        if (it != healthSaveDatas->end()) healthSaveDatas->erase(it);
        return;
    }
    const int value = h->isDead ? 0 : h->currentHealth;
    if (it != healthSaveDatas->end())
        it->set_CurrentHealth(value);
    else
        healthSaveDatas->emplace_back(h->id, value);
}

}  // namespace game
