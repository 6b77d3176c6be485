/*
 * Runs the life of buff drops as a chain of animation phases, one of which is current at a time.
 * Throwing leads to idling, idling ends in hiding, and collecting replaces whatever phase is
 * current. Hiding and collecting both finish in ReturnToPool. Callbacks from the phases make these
 * changes, while OnUpdate merely advances the current phase. Callers come in through the GameEvent
 * slots assigned in SetupEvents, and the save's tutorial data records which free first offers are
 * used up.
 */
#include "game/progression/BuffDropSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/progression/BuffDropComponent.h"
#include "game/world/locations/LocationComponent.h"

namespace game {

namespace {

// The effect under a drop sits this far below it.
constexpr float VFX_OFFSET_Y = -0.15f;

// A drop without a collider is left as it is.
void EnableCollider(BuffDropComponent* drop, bool enabled) {
    if (engine::Collider* c = drop->collider.get()) c->set_enabled(enabled);
}

}  // namespace

void BuffDropSystem::SetupEvents() {
    ConnectSetup<&BuffDropSystem::OnSetupComponent>(entityManager->ChunkOf<BuffDropComponentGroup>());
    GameEvent& e = *gameEvent;
    Assign(e.OnDropBuff, engine::Bind<&BuffDropSystem::DropBuff>(this));
    Assign(e.OnCollectBuffDrop, engine::Bind<&BuffDropSystem::CollectBuffDrop>(this));
    Assign(e.GetNearestBuffDrop, engine::Bind<&BuffDropSystem::GetNearestBuffDrop>(this));
}

// Keeps a pointer into the save data, which must therefore outlive its use here. Until this has
// run the pointer is null and the free-first-time code treats nothing as recorded.
void BuffDropSystem::Load(SaveData& saveData) { tutorialData = &saveData.Tutorial(); }

void BuffDropSystem::OnSetupComponent(ComponentGroup* group) {
    BuffDropComponent* drop = static_cast<BuffDropComponentGroup*>(group)->data1;
    // Must come first: the reset clears the collectable flag, the effect pointer, the phase and
    // the OnCollected handlers, all of which may be filled in below.
    drop->ResetRuntimeData();
    if (drop->isInitiallyCanBeCollected) {
        drop->canBeCollected = true;
        EnableCollider(drop, true);
        SpawnVFX(drop, drop->owner()->transform->position());
        if (drop->isIdleAnimationEnabled) PlayAnimationIdle(drop);
    }
    LocationComponent* location = nullptr;
    if (drop->owner()->TryGetComponent(location))
        drop->OnCollected += [this, location] {
            if (gameEvent->OnDestroyLocationIcon) gameEvent->OnDestroyLocationIcon(location);
        };
    if (drop->isFreeFirstTime) drop->isFreeFirstTimeCollected = tutorialData && tutorialData->HasTutorial(drop->tutorialID);
}

void BuffDropSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<BuffDropComponentGroup>([deltaTime](BuffDropComponentGroup& group) {
        // A null phase means the drop is at rest or back in its pool, so there is nothing to
        // advance.
        if (ObjectDropAnimation* phase = group.data1->currentAnimationState) phase->OnUpdate(deltaTime);
    });
}

void BuffDropSystem::SpawnVFX(BuffDropComponent* drop, const engine::Vector3& position) {
    if (!drop->dropVFXPrefab || !gameEvent->OnSpawnEntityFromPool) return;
    // Removes the previous effect first, since currentVFX can track only one. This happens after
    // the early exit, so a drop without an effect prefab keeps its state.
    RemoveVFX(drop);
    Entity* vfx = gameEvent->OnSpawnEntityFromPool(drop->dropVFXPrefab.get());
    if (!vfx) return;
    // Placed before initialisation, so the effect is already in position when its set-up runs. For
    // a drop at height 2 the effect sits at 1.85.
    vfx->transform->set_position(position + engine::Vector3(0.0f, VFX_OFFSET_Y, 0.0f));
    if (gameEvent->OnInitializeEntity) gameEvent->OnInitializeEntity(vfx);
    drop->currentVFX = vfx;
}

void BuffDropSystem::RemoveVFX(BuffDropComponent* drop) {
    Entity* vfx = drop->currentVFX;
    if (!vfx) return;
    // Forgotten before the entity is touched, so a repeated call returns early and the effect is
    // released once.
    drop->currentVFX = nullptr;
    // An effect that is no longer in play needs no second uninitialising.
    if (!vfx->inPlay()) return;
    vfx->sceneObject->SetActive(false);
    if (gameEvent->OnUninitializeEntity) gameEvent->OnUninitializeEntity(vfx);
}

void BuffDropSystem::PlayAnimationIdle(BuffDropComponent* drop) {
    engine::Transform* t = drop->owner()->transform;
    const engine::Vector3 pos = t->position();
    // Start and end are the same point because the drop idles where it stands; the callback moves
    // it on to hiding when the phase ends.
    drop->animationIdle.Init(t, pos, pos, drop->model.get(), drop->meshRenderer.get(), &drop->materialPropertyBlock,
                             [this, drop] { EndIdle(drop); });
    drop->currentAnimationState = &drop->animationIdle;
}

void BuffDropSystem::EndIdle(BuffDropComponent* drop) {
    EnableCollider(drop, false);
    RemoveVFX(drop);
    engine::Transform* t = drop->owner()->transform;
    // The drop hides in place, and only the end of that phase hands the entity back.
    drop->animationHide.Init(t, t->position(), t->position(), [this, drop] { ReturnToPool(drop); });
    drop->currentAnimationState = &drop->animationHide;
}

void BuffDropSystem::ReturnToPool(BuffDropComponent* drop) {
    Entity* entity = drop->owner();
    drop->currentAnimationState = nullptr;
    // Deactivating the object is also what tells the droppers that the spot is free, through
    // PosRuntime::IsFree.
    entity->sceneObject->SetActive(false);
    if (entity->inPlay() && gameEvent->OnUninitializeEntity) gameEvent->OnUninitializeEntity(entity);
}

BuffDropComponent* BuffDropSystem::DropBuff(EntityComponent* prefab, engine::Vector3 from, engine::Vector3 to) {
    BuffDropComponent* authored = nullptr;
    // The prefab is checked for a drop component before spawning, so an unsuitable one takes
    // nothing from the pool.
    if (!prefab || !prefab->TryGetComponentRaw(authored) || !gameEvent->OnSpawnEntityFromPool) return nullptr;
    Entity* entity = gameEvent->OnSpawnEntityFromPool(prefab);
    if (!entity) return nullptr;
    // Moved to the start before initialisation, because set-up reads the transform to place the
    // effect and begin idling.
    entity->transform->set_position(from);
    BuffDropComponent* drop = entity->GetComponent<BuffDropComponent>();
    if (gameEvent->OnInitializeEntity) gameEvent->OnInitializeEntity(entity);
    if (!drop) return nullptr;
    // Set-up may have switched the collider on; it stays off in flight until the first callback
    // below enables it.
    EnableCollider(drop, false);
    // The flight ends higher than the target by the idle phase's offset, since idling starts from
    // wherever the drop then is. With an offset of 0.5 and a target height of 1 it ends at 1.5.
    drop->animationDrop.Init(
        entity->transform, from, to + engine::Vector3(0.0f, drop->animationIdle.PosYOffset(), 0.0f),
        drop->materialPropertyBlock, [drop] { EnableCollider(drop, true); },
        [this, drop] {
            if (drop->isIdleAnimationEnabled) PlayAnimationIdle(drop);
        });
    // Replaces the idle phase that set-up may already have started; the second callback starts
    // idling again after the flight.
    drop->currentAnimationState = &drop->animationDrop;
    // An effect spawned at set-up lies under the start point, so it is moved ahead to the landing
    // point, measured from the plain target without the idle offset.
    if (Entity* vfx = drop->currentVFX)
        if (vfx->transform) vfx->transform->set_position(to + engine::Vector3(0.0f, VFX_OFFSET_Y, 0.0f));
    return drop;
}

void BuffDropSystem::CollectBuffDrop(BuffDropComponent* drop, engine::Transform* end, float delay) {
    if (!drop || !drop->canBeCollected) return;
    // Collected once: a second request during the flight does nothing.
    drop->canBeCollected = false;
    drop->isCollected = true;
    drop->isFreeFirstTimeCollected = true;
    EnableCollider(drop, false);
    // Runs before the drop starts its collect flight, so handlers still find the entity in the
    // world.
    if (drop->OnCollected) drop->OnCollected();
    RemoveVFX(drop);
    if (gameEvent->OnPlaySFXGive) gameEvent->OnPlaySFXGive();
    engine::Transform* t = drop->owner()->transform;
    // The destination is passed as a transform rather than a position, unlike the start, which is
    // fixed here.
    drop->animationCollect.Init(t, t->position(), end, drop->meshRenderer.get(), &drop->materialPropertyBlock, delay,
                                [this, drop] { ReturnToPool(drop); });
    drop->currentAnimationState = &drop->animationCollect;
    // The saved id is what set-up looks up for later drops with the same tutorialID; the check
    // avoids adding it twice.
    if (drop->isFreeFirstTime && tutorialData && !tutorialData->HasTutorial(drop->tutorialID))
        tutorialData->AddTutorial(drop->tutorialID);
}

BuffDropComponent* BuffDropSystem::GetNearestBuffDrop(engine::Vector3 position, BuffContainer* container) {
    BuffDropComponent* best = nullptr;
    float bestDistance = 0.0f;
    entityManager->Foreach<BuffDropComponentGroup>([&](BuffDropComponentGroup& group) {
        BuffDropComponent* drop = group.data1;
        if (drop->buffContainer != container || !drop->canBeCollected) return;
        // Squared distances rank the same as real ones and need no square root: drops 3 and 4
        // units away compare as 9 and 16. On a tie the first one visited stays.
        const float d = (group.entity->transform->position() - position).sqrMagnitude();
        if (!best || d < bestDistance) {
            best = drop;
            bestDistance = d;
        }
    });
    return best;
}

}  // namespace game
