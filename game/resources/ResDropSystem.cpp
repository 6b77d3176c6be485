/*
 * Runs each world drop through its life: Setup or Drop starts it, one animation phase at a time is
 * current, and the end callback of a phase starts the next step. A dropped item lands, idles, and
 * then either hides when the idle phase ends or flies to a target through Collect; both ways
 * finish in ReturnToPool. The phases live inside the component, and OnUpdate advances the one
 * currentAnimationState points to. Load has to supply the saved list before a late set-up can
 * apply a collected flag; SaveFromComponent writes the flag back both on collection and on Save.
 */
#include "game/resources/ResDropSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResItem.h"
#include "game/world/locations/LocationComponent.h"

namespace game {

namespace {

// The landing effect sits this far below the drop.
constexpr float VFX_OFFSET_Y = -0.15f;

// A copy spawned from a template shares the template's save id with every other copy, so only
// scene objects keep a saved collected flag.
bool IsSavedInMap(const ResDropComponent& drop) {
    if (!drop.isSaveable || !drop.owner() || !drop.owner()->sceneObject) return false;
    const auto* holder = drop.owner()->sceneObject->GetComponent<EntityComponent>();
    return holder && holder->prefabID == 0;
}

}  // namespace

void ResDropSystem::SetupEvents() {
    groupIndex = ECSDefinition::GetComponentGroupIDSlot<ResDropComponentGroup>();
    chunk = ConnectSetup<&ResDropSystem::OnSetupComponent>(entityManager->ChunkOf(groupIndex));
    // Removing a collected drop takes the entity out of play, so it waits until every feature has
    // set the entity up.
    ConnectAfterSetup<&ResDropSystem::OnAfterSetupComponent>(*chunk);

    GameEvent& e = *gameEvent;
    Assign(e.OnDropRes, engine::Bind<&ResDropSystem::Drop>(this));
    Assign(e.OnCollectResDrop, engine::Bind<&ResDropSystem::Collect>(this));
    Assign(e.OnSetAsCollected, engine::Bind<&ResDropSystem::SetAsCollected>(this));
    Connect(e.OnSetTrueResDropCanBeCollected, engine::Bind<&ResDropSystem::SetTrueCanBeCollected>(this));
    Assign(e.GetNearestResDrop, engine::Bind<&ResDropSystem::GetNearestResDrop>(this));
    Assign(e.GetAllResDrops, engine::Bind<&ResDropSystem::GetAllResDrops>(this));
}

// The reset comes before Setup, because Setup adds a listener to OnCollected and may raise
// canBeCollected and start the idle phase.
void ResDropSystem::OnSetupComponent(ComponentGroup* group) {
    ResDropComponent* drop = static_cast<ResDropComponentGroup*>(group)->data1;
    drop->ResetRuntimeData();
    Setup(drop);
}

void ResDropSystem::OnAfterSetupComponent(ComponentGroup* group) {
    LoadToComponent(static_cast<ResDropComponentGroup*>(group)->data1);
}

// Keeps a pointer into saveData, which therefore has to outlive its use here. If two entries share
// an ID, the later index replaces the earlier one in the map.
void ResDropSystem::Load(SaveData& saveData) {
    resDropDatas = &saveData.GetCurrentMapGroupData().ResDrops();
    resDropDataMap.clear();
    for (size_t i = 0; i < resDropDatas->size(); ++i) resDropDataMap[(*resDropDatas)[i].ID()] = i;
}

// Collected drops were already written by SetAsCollected; this pass also adds entries for saveable
// scene drops that have none yet, collected or not.
void ResDropSystem::Save(SaveData& /*saveData*/) {
    entityManager->Foreach<ResDropComponentGroup>(
        [this](ResDropComponentGroup& group) { SaveFromComponent(group.data1); });
}

void ResDropSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ResDropComponentGroup>([deltaTime](ResDropComponentGroup& group) {
        // The pointer is copied before the call because a phase's callback may switch
        // currentAnimationState to another phase or clear it while OnUpdate is still running.
        if (ObjectDropAnimation* phase = group.data1->currentAnimationState) phase->OnUpdate(deltaTime);
    });
}

// Entities spawned by Drop are set up before their landing starts, so Drop afterwards replaces the
// phase, collider state and effect chosen here.
void ResDropSystem::Setup(ResDropComponent* drop) {
    if (drop->isInitiallyCanBeCollected) {
        SetTrueCanBeCollected(drop);
        SpawnVFX(drop, drop->owner()->transform->position());
        if (drop->isIdleAnimationEnabled) PlayAnimationIdle(drop);
    }
    // The icon goes away through OnCollected, so a direct call to SetAsCollected removes it just
    // as Collect does.
    LocationComponent* location = nullptr;
    if (drop->owner()->TryGetComponent(location))
        drop->OnCollected += [this, location] { gameEvent->OnDestroyLocationIcon(location); };
}

// Enabling the collider alone would not be enough: Collect returns early unless canBeCollected is
// set.
void ResDropSystem::SetTrueCanBeCollected(ResDropComponent* drop) {
    if (!drop) return;
    drop->canBeCollected = true;
    if (drop->collider) drop->collider->set_enabled(true);
}

void ResDropSystem::SpawnVFX(ResDropComponent* drop, const engine::Vector3& position) {
    if (!drop->dropVFXPrefab || !gameEvent->OnSpawnEntityFromPool) return;
    // A drop shows one landing effect at a time; an earlier one would otherwise stay in the world.
    RemoveVFX(drop);
    Entity* vfx = gameEvent->OnSpawnEntityFromPool(drop->dropVFXPrefab.get());
    if (!vfx) return;
    vfx->transform->set_position(position + engine::Vector3(0.0f, VFX_OFFSET_Y, 0.0f));
    gameEvent->OnInitializeEntity(vfx);
    drop->currentVFX = vfx;
}

// The field is cleared first, and an effect that has already left play is merely forgotten, so it
// is not uninitialized a second time.
void ResDropSystem::RemoveVFX(ResDropComponent* drop) {
    Entity* vfx = drop->currentVFX;
    if (!vfx) return;
    drop->currentVFX = nullptr;
    if (!vfx->inPlay()) return;
    vfx->sceneObject->SetActive(false);
    gameEvent->OnUninitializeEntity(vfx);
}

// The first callback turns the collider back on after Drop switched it off, and leaves
// canBeCollected as it was. The second moves on to idling; with idling disabled the drop phase
// simply stays current.
ObjectDropAnimation* ResDropSystem::PlayAnimationDrop(ResDropComponent* drop, const engine::Vector3& start,
                                                      const engine::Vector3& endWithOffset) {
    drop->animationDrop.Init(
        drop->owner()->transform, start, endWithOffset, drop->materialPropertyBlock,
        [drop] {
            if (drop->collider) drop->collider->set_enabled(true);
        },
        [this, drop] {
            if (drop->isIdleAnimationEnabled) PlayAnimationIdle(drop);
        });
    drop->currentAnimationState = &drop->animationDrop;
    return drop->currentAnimationState;
}

// Start and end are both the position at the moment of the call, so the drop has to be in its
// resting place before idling begins.
ObjectDropAnimation* ResDropSystem::PlayAnimationIdle(ResDropComponent* drop) {
    engine::Transform* t = drop->owner()->transform;
    const engine::Vector3 pos = t->position();
    drop->animationIdle.Init(t, pos, pos, drop->model.get(), drop->meshRenderer.get(), &drop->materialPropertyBlock,
                             [this, drop] { EndIdle(drop); });
    drop->currentAnimationState = &drop->animationIdle;
    return drop->currentAnimationState;
}

ObjectDropAnimation* ResDropSystem::PlayAnimationHide(ResDropComponent* drop) {
    engine::Transform* t = drop->owner()->transform;
    drop->animationHide.Init(t, t->position(), t->position(), [this, drop] { ReturnToPool(drop); });
    drop->currentAnimationState = &drop->animationHide;
    return drop->currentAnimationState;
}

// The start is fixed now, but the end is handed over as a transform rather than as a point.
ObjectDropAnimation* ResDropSystem::PlayAnimationCollect(ResDropComponent* drop, engine::Transform* end,
                                                         float delay) {
    engine::Transform* t = drop->owner()->transform;
    drop->animationCollect.Init(t, t->position(), end, drop->meshRenderer.get(), &drop->materialPropertyBlock, delay,
                                [this, drop] { ReturnToPool(drop); });
    drop->currentAnimationState = &drop->animationCollect;
    return drop->currentAnimationState;
}

ResDropComponent* ResDropSystem::Drop(EntityComponent* prefab, engine::Vector3 start, engine::Vector3 end) {
    ResDropComponent* authored = nullptr;
    // The prefab is checked before spawning, so nothing is taken from the pool for a prefab
    // without a drop component.
    if (!prefab || !prefab->TryGetComponentRaw(authored) || !gameEvent->OnSpawnEntityFromPool) return nullptr;
    Entity* entity = gameEvent->OnSpawnEntityFromPool(prefab);
    if (!entity) return nullptr;
    // Placed before initialization, since Setup reads this position for the landing effect and the
    // idle phase.
    entity->transform->set_position(start);
    ResDropComponent* drop = entity->GetComponent<ResDropComponent>();
    gameEvent->OnInitializeEntity(entity);
    if (!drop) return nullptr;

    // Has to follow initialization, where Setup may have enabled the collider; the drop phase
    // turns it on again.
    if (drop->collider) drop->collider->set_enabled(false);
    // The drop ends at the idle phase's height while the effect is placed from the bare end point.
    // With a PosYOffset of 0.5 and an end at y = 2, the drop is sent to 2.5 and the effect sits at
    // 1.85.
    PlayAnimationDrop(drop, start, end + engine::Vector3(0.0f, drop->animationIdle.PosYOffset(), 0.0f));
    SpawnVFX(drop, end);
    return drop;
}

// The flag is recorded before the flight starts, so the saved state does not depend on the
// animation running to its end.
void ResDropSystem::Collect(ResDropComponent* drop, engine::Transform* end, float delay) {
    if (!drop || !drop->canBeCollected) return;
    SetAsCollected(drop);
    if (drop->collider) drop->collider->set_enabled(false);
    RemoveVFX(drop);
    gameEvent->OnPlaySFXGive();
    // Making the collect phase current means the idle phase is no longer advanced, so its end
    // callback does not send the drop to hide.
    PlayAnimationCollect(drop, GetOverrideEndPos(drop, end), delay);
}

// Listeners run after isCollected is set and before the flag is written to the save list.
void ResDropSystem::SetAsCollected(ResDropComponent* drop) {
    if (!drop) return;
    drop->isCollected = true;
    if (drop->OnCollected) drop->OnCollected();
    SaveFromComponent(drop);
}

// The counter target is used only if the drop asks for it and the event yields one; otherwise the
// caller's end stands.
engine::Transform* ResDropSystem::GetOverrideEndPos(ResDropComponent* drop, engine::Transform* end) {
    if (drop->overrideCollectEndPos == OverrideCollectEndPos::ResCountUI && gameEvent->GetCameraFlyingIconTargetPos)
        if (engine::Transform* target = gameEvent->GetCameraFlyingIconTargetPos()) return target;
    return end;
}

// Does nothing before Load, for drops not saved in the map, or for an id with no entry; such drops
// keep their authored state.
void ResDropSystem::LoadToComponent(ResDropComponent* drop) {
    if (!resDropDatas || !IsSavedInMap(*drop)) return;
    auto it = resDropDataMap.find(drop->id);
    if (it == resDropDataMap.end()) return;
    drop->isCollected = (*resDropDatas)[it->second].IsCollected();
    if (!drop->isCollected) return;
    drop->canBeCollected = false;
    // Setup reads this flag, so clearing it keeps a later set-up from making the drop collectable
    // again.
    drop->isInitiallyCanBeCollected = false;
    Entity* entity = drop->owner();
    entity->sceneObject->SetActive(false);
    if (entity->inPlay()) gameEvent->OnUninitializeEntity(entity);
    // Setup has already run by now and may have spawned an effect for a drop that turns out to be
    // collected.
    RemoveVFX(drop);
}

void ResDropSystem::SaveFromComponent(ResDropComponent* drop) {
    if (!resDropDatas || !IsSavedInMap(*drop)) return;
    auto it = resDropDataMap.find(drop->id);
    if (it != resDropDataMap.end()) {
        (*resDropDatas)[it->second].set_IsCollected(drop->isCollected);
        return;
    }
    // The size before the append is the index of the new entry: with three entries the id maps to
    // 3. Swapping these two statements would make the index one too high.
    resDropDataMap.emplace(drop->id, resDropDatas->size());
    resDropDatas->emplace_back(drop->id, drop->isCollected);
}

// A drop needs the minimum count and then either a listed item or enough of one listed value. An
// item worth 5 passes an entry asking for 3; with both lists empty no drop passes.
bool ResDropSystem::CheckResDropByParameters(const ResDropComponent& drop, const GetResDropParameters& parameters) {
    if (drop.itemCount < parameters.MinItemCount) return false;
    if (std::find(parameters.AnyResItems.begin(), parameters.AnyResItems.end(), drop.item) !=
        parameters.AnyResItems.end())
        return true;
    if (!drop.item) return false;
    for (const ResCount& value : parameters.AnyValues)
        if (drop.item->GetResValue(value.item) >= value.count) return true;
    return false;
}

// Returns null if nothing matches. On equal distances the drop visited first is kept, because the
// comparison is strict.
ResDropComponent* ResDropSystem::GetNearestResDrop(const GetResDropParameters& parameters) {
    ResDropComponent* best = nullptr;
    float bestDistance = 0.0f;
    entityManager->Foreach<ResDropComponentGroup>([&](ResDropComponentGroup& group) {
        ResDropComponent* drop = group.data1;
        if (!CheckResDropByParameters(*drop, parameters)) return;
        const float d = engine::Vector3::Distance(parameters.TargetPos, group.entity->transform->position());
        if (!best || d < bestDistance) {
            best = drop;
            bestDistance = d;
        }
    });
    return best;
}

// The result has one element per group in the chunk, and groups that are not activated leave a
// null at their index, so callers have to test each element.
std::vector<ResDropComponent*> ResDropSystem::GetAllResDrops() {
    std::vector<ResDropComponent*> out(chunk->GroupCount(), nullptr);
    for (size_t i = 0; i < chunk->GroupCount(); ++i) {
        const ComponentGroup* g = chunk->GroupAt(i);
        if (g->isActivated) out[i] = static_cast<const ResDropComponentGroup*>(g)->data1;
    }
    return out;
}

// Reached when idling runs out uncollected; the collider goes off first so that the drop cannot be
// touched while it hides.
void ResDropSystem::EndIdle(ResDropComponent* drop) {
    if (drop->collider) drop->collider->set_enabled(false);
    RemoveVFX(drop);
    PlayAnimationHide(drop);
}

// Shared end of the hide and collect phases. Clearing the current phase stops OnUpdate from
// advancing a drop that has left play.
void ResDropSystem::ReturnToPool(ResDropComponent* drop) {
    Entity* entity = drop->owner();
    drop->currentAnimationState = nullptr;
    entity->sceneObject->SetActive(false);
    if (entity->inPlay()) gameEvent->OnUninitializeEntity(entity);
}

}  // namespace game
