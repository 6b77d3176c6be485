/*
 * Breaks objects and keeps their broken flags in step with the save. Load indexes the map group's
 * list by id, set-up copies the saved flag onto each object, and an object found broken is taken
 * out of play after set-up. Split does the breaking and records it at once, while Save writes the
 * flags of the objects in the chunk. A set-up that runs before the first Load has no list to read
 * and leaves its object standing.
 */
#include "game/machines/SplitObjSystem.h"

#include "engine/core/GameObject.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/SplitObjComponent.h"

namespace game {

void SplitObjSystem::SetupEvents() {
    chunk = ConnectSetup<&SplitObjSystem::OnSetupComponent>(entityManager->ChunkOf<SplitObjComponentGroup>());
    // A broken object leaves play, so it waits until every feature has set the entity up.
    ConnectAfterSetup<&SplitObjSystem::OnAfterSetupComponent>(*chunk);
    Assign(gameEvent->OnSplit, engine::Bind<&SplitObjSystem::Split>(this));
    Assign(gameEvent->GetNearestSplitObj, engine::Bind<&SplitObjSystem::GetNearestSplitObj>(this));
}

void SplitObjSystem::Load(SaveData& saveData) {
    splitObjDatas = &saveData.GetCurrentMapGroupData().SplitObjs();
    splitObjDataMap.clear();
    // Positions are stored rather than pointers, because appending to the vector may move its
    // entries. If an id occurs twice, the later entry wins.
    for (size_t i = 0; i < splitObjDatas->size(); ++i) splitObjDataMap[(*splitObjDatas)[i].ID()] = i;
}

void SplitObjSystem::Save(SaveData& /*saveData*/) {
    // Writes go through the list held since Load, not through the argument.
    chunk->Iterate<SplitObjComponentGroup>([this](SplitObjComponentGroup& g) { SaveFromComponent(g.data1); });
}

void SplitObjSystem::OnSetupComponent(ComponentGroup* group) {
    SplitObjComponent* obj = static_cast<SplitObjComponentGroup*>(group)->data1;
    // Clears what an earlier life may have left; an object that is not saveable or has no entry
    // yet starts unbroken.
    obj->isSplit = false;
    LoadToComponent(obj);
}

void SplitObjSystem::OnAfterSetupComponent(ComponentGroup* group) {
    SplitObjComponent* obj = static_cast<SplitObjComponentGroup*>(group)->data1;
    // Taken out at once: no fragments, no sound.
    if (obj->isSplit) DisableSelf(obj);
}

void SplitObjSystem::LoadToComponent(SplitObjComponent* obj) {
    if (!obj->isSaveable || !splitObjDatas) return;
    auto it = splitObjDataMap.find(obj->id);
    if (it != splitObjDataMap.end()) obj->isSplit = (*splitObjDatas)[it->second].IsSplit();
}

void SplitObjSystem::SaveFromComponent(SplitObjComponent* obj) {
    if (!obj->isSaveable || !splitObjDatas) return;
    auto it = splitObjDataMap.find(obj->id);
    if (it != splitObjDataMap.end()) {
        (*splitObjDatas)[it->second].set_IsSplit(obj->isSplit);
        return;
    }
    // The size before the append is the index of the new entry: with 3 entries it goes to index 3.
    // Swapping these two lines would point the id one past its entry.
    splitObjDataMap.emplace(obj->id, splitObjDatas->size());
    splitObjDatas->emplace_back(obj->id, obj->isSplit);
}

void SplitObjSystem::Split(SplitObjComponent* obj) {
    if (!obj || obj->isSplit) return;
    // Set before any event is raised, so a handler that calls Split again on this object returns
    // at the guard above.
    obj->isSplit = true;
    SpawnFrags(obj);
    if (gameEvent->OnQuest_AnySplitObjSplitted) gameEvent->OnQuest_AnySplitObjSplitted();
    const engine::Vector3 at = obj->owner()->transform->position();
    if (obj->sfxOverride) {
        if (gameEvent->OnPlaySFX) gameEvent->OnPlaySFX(obj->sfxOverride, at, true);
    } else if (gameEvent->OnPlaySFXCrumble) {
        gameEvent->OnPlaySFXCrumble(at);
    }
    // Recorded before the object leaves play, since the next Save visits only what the chunk still
    // holds.
    SaveFromComponent(obj);
    DisableSelf(obj);
}

void SplitObjSystem::SpawnFrags(SplitObjComponent* obj) {
    EntityComponent* prefab = obj->fragsPrefab.get();
    if (!prefab || !gameEvent->OnSpawnEntityFromPool) return;
    Entity* e = gameEvent->OnSpawnEntityFromPool(prefab);
    if (!e) return;
    // The pose has to be set before OnInitializeEntity: setting up the fragments spawns drops at
    // the world poses of their pieces. Without a reference transform the entity keeps the pose it
    // came with from the pool.
    if (engine::Transform* ref = obj->fragsReferenceTransform.get()) {
        e->transform->set_position(ref->position());
        e->transform->set_rotation(ref->rotation());
    }
    if (gameEvent->OnInitializeEntity) gameEvent->OnInitializeEntity(e);
}

void SplitObjSystem::DisableSelf(SplitObjComponent* obj) {
    Entity* entity = obj->owner();
    // The inPlay check keeps an entity that has already left play from being uninitialized a
    // second time.
    if (entity->inPlay() && gameEvent->OnUninitializeEntity) gameEvent->OnUninitializeEntity(entity);
}

// A linear scan over the chunk; null when no object is standing. On equal distances the one met
// first is kept.
SplitObjComponent* SplitObjSystem::GetNearestSplitObj(engine::Vector3 position) {
    SplitObjComponent* best = nullptr;
    float bestDistance = 0.0f;
    chunk->Iterate<SplitObjComponentGroup>([&](SplitObjComponentGroup& g) {
        SplitObjComponent* obj = g.data1;
        if (obj->isSplit) return;
        const float d = engine::Vector3::Distance(obj->owner()->transform->position(), position);
        // bestDistance means nothing until best is set, so the first standing object is taken
        // whatever its distance.
        if (!best || d < bestDistance) {
            best = obj;
            bestDistance = d;
        }
    });
    return best;
}

}  // namespace game
