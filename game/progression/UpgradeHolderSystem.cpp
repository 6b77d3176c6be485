/*
 * Keeps every holder's upgrade levels in step with the save, the game effects and the placed
 * models. Load stores pointers to the two saved lists and has to come before holders are set up,
 * because set-up takes their levels from there. Set-up then applies each upgrade and builds its
 * models, and a second pass repeats this once companion records exist. The events hand out
 * pointers to the live runtimes; changing a level through one neither applies its effect nor swaps
 * its model, which must be requested separately. Save writes the levels back by upgrade id.
 */
#include "game/progression/UpgradeHolderSystem.h"

#include "corvash/ComponentUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Content.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/progression/Upgrade.h"

namespace game {

void UpgradeHolderSystem::SetupEvents() {
    // The chunk is kept because the search, the reset and the save all walk the holders through
    // it.
    chunk = ConnectSetup<&UpgradeHolderSystem::OnSetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<UpgradeHolderComponentGroup>()));
    ConnectAfterSetup<&UpgradeHolderSystem::OnAfterSetupComponent>(*chunk);

    GameEvent& e = *gameEvent;
    Connect(e.OnReapplyUpgradeModel, engine::Bind<&UpgradeHolderSystem::ReapplyUpgradeModel>(this));
    Connect(e.OnReapplyUpgradeModels, engine::Bind<&UpgradeHolderSystem::ReapplyUpgradeModels>(this));
    Assign(e.GetUpgradeRuntime, engine::Bind<&UpgradeHolderSystem::GetUpgradeRuntime>(this));
    Assign(e.GetUpgradeHolderWithUpgrade, engine::Bind<&UpgradeHolderSystem::GetUpgradeHolderWithUpgrade>(this));
    Assign(e.OnResetMapUpgradeRuntime, engine::Bind<&UpgradeHolderSystem::ResetMapUpgradeRuntime>(this));
    Connect(e.OnSetScaleIncrement, engine::Bind<&UpgradeHolderSystem::SetScaleIncrement>(this));
    Connect(e.OnRemoveScaleIncrement, engine::Bind<&UpgradeHolderSystem::RemoveScaleIncrement>(this));
    Connect(e.OnSpawnUpgradeHolderVFX, engine::Bind<&UpgradeHolderSystem::SpawnUpgradeHolderVFX>(this));
}

void UpgradeHolderSystem::Load(SaveData& saveData) {
    // Both pointers refer into the save data, which must outlive them. The map list is that of the
    // group current at this moment, so a change of group needs another Load.
    playerUpgrades = &saveData.PlayerUpgrades();
    mapUpgrades = &saveData.GetCurrentMapGroupData().Upgrades();
}

// Null until Load has run; set-up, reset and save all test for that.
std::vector<SaveData::UpgradeData>* UpgradeHolderSystem::ListOf(const UpgradeHolderComponent& holder) const {
    return holder.upgradeTarget == UpgradeHolderComponent::UpgradeTarget::Map ? mapUpgrades : playerUpgrades;
}

void UpgradeHolderSystem::OnSetupComponent(ComponentGroup* group) {
    UpgradeHolderComponent* holder = static_cast<UpgradeHolderComponentGroup*>(group)->data1;
    engine::Transform* own = group->entity ? group->entity->transform : nullptr;
    // Taken once only: a later set-up could find the transform already enlarged by increments and
    // would record that size as the base.
    if (!holder->isInitialized) {
        holder->isInitialized = true;
        holder->intialScale = own ? own->localScale().x : 1.0f;
        if (!holder->defaultVFXPos && own) holder->defaultVFXPos = own;
    }
    // Levels go back to 0 first, so an upgrade without a saved record does not keep the level of
    // an earlier use.
    for (UpgradeRuntime& r : holder->upgrades) r.set_Level(0);
    // Every listed parent is emptied here, including those the restored level does not name and
    // RebuildModels would therefore leave untouched.
    for (const UpgradeModel& m : holder->upgradeModels)
        if (engine::Transform* parent = m.parent.get()) corvash::ComponentUtility::DestroyChildren(*parent);
    // Keys start again at 0, so a key handed out before this set-up must not be removed after it:
    // it could now belong to another increment.
    holder->currentScaleIncrementKeyCount = 0;
    holder->currentScale = holder->intialScale;
    holder->scaleIncrements.clear();

    // Records are matched by id. The break gives a record to the first runtime with that id only,
    // and records no runtime matches are passed over.
    if (const std::vector<SaveData::UpgradeData>* records = ListOf(*holder))
        for (const SaveData::UpgradeData& record : *records)
            for (UpgradeRuntime& r : holder->upgrades)
                if (r.upgrade && r.upgrade->id == record.ID()) {
                    r.set_Level(record.Level());
                    r.set_SubLevel(record.SubLevel());
                    break;
                }
    ApplyAll(holder);
}

void UpgradeHolderSystem::OnAfterSetupComponent(ComponentGroup* group) {
    // Companion records set up after this one (the collector, the move record) now exist; every
    // effect is keyed or a plain setter, so the second application leaves the first one's values.
    ApplyAll(static_cast<UpgradeHolderComponentGroup*>(group)->data1);
}

// The effect is applied before the models are built, and no VFX is spawned, so restoring saved
// levels shows no upgrade burst.
void UpgradeHolderSystem::ApplyAll(UpgradeHolderComponent* holder) {
    for (UpgradeRuntime& r : holder->upgrades) {
        if (!r.upgrade) continue;
        r.upgrade->ApplyUpgrade(holder, r.Level(), gameEvent);
        RebuildModels(holder, r, false);
    }
}

// The single-upgrade form spawns the VFX at each model it places; the form for all upgrades below
// swaps models without it.
void UpgradeHolderSystem::ReapplyUpgradeModel(UpgradeHolderComponent* holder, UpgradeRuntime* runtime) {
    if (holder && runtime) RebuildModels(holder, *runtime, true);
}

void UpgradeHolderSystem::ReapplyUpgradeModels(UpgradeHolderComponent* holder) {
    if (!holder) return;
    for (const UpgradeRuntime& r : holder->upgrades) RebuildModels(holder, r, false);
}

// Replaces the models under the parents the current level names. A parent it does not name keeps
// what it has, so a level that should show nothing there has to list that parent with an empty
// model.
void UpgradeHolderSystem::RebuildModels(UpgradeHolderComponent* holder, const UpgradeRuntime& runtime, bool spawnVFX) {
    const Upgrade::Level* level = runtime.upgrade ? runtime.upgrade->LevelAt(runtime.Level()) : nullptr;
    if (!level) return;
    for (const UpgradeModelData& data : level->upgradeModels) {
        engine::Transform* parent = nullptr;
        // Parents are found by their object's name, and the first match wins. An entry whose name
        // matches none is skipped.
        for (const UpgradeModel& m : holder->upgradeModels)
            if (engine::Transform* p = m.parent.get(); p && p->gameObject().name() == data.parentName) {
                parent = p;
                break;
            }
        if (!parent) continue;
        // Children go before the model is checked, which is how an empty model clears its parent.
        corvash::ComponentUtility::DestroyChildren(*parent);
        const engine::GameObject* model = data.model.get();
        if (!model) continue;
        engine::Transform& placed = engine::Instantiate(*model, parent).transform();
        // Resetting position and rotation puts the model exactly on its parent, whatever pose the
        // template was authored with; its scale is left as it is.
        placed.set_localPosition(engine::Vector3::zero());
        placed.set_localRotation(engine::Quaternion::identity());
        if (spawnVFX) SpawnVFXAt(holder, parent->position() + holder->vfxPosOffset);
    }
}

UpgradeHolderSystem::UpgradeRuntime* UpgradeHolderSystem::GetUpgradeRuntime(UpgradeHolderComponent* holder,
                                                                             Upgrade* upgrade) {
    return holder ? holder->FindRuntime(upgrade) : nullptr;
}

std::pair<UpgradeHolderComponent*, UpgradeHolderSystem::UpgradeRuntime*>
UpgradeHolderSystem::GetUpgradeHolderWithUpgrade(Upgrade* upgrade) {
    std::pair<UpgradeHolderComponent*, UpgradeRuntime*> found{nullptr, nullptr};
    // The callback returns false at the first holder that owns the upgrade and true to go on. Both
    // pointers stay null when no holder owns it.
    chunk->IterateIf<UpgradeHolderComponentGroup>([&](UpgradeHolderComponentGroup& g) {
        if (UpgradeRuntime* r = g.data1->FindRuntime(upgrade)) {
            found = {g.data1, r};
            return false;
        }
        return true;
    });
    return found;
}

// Zeroes the player's upgrades along with the map's, since neither loop looks at upgradeTarget.
// Only the numbers change here: effects and models stay until they are applied again.
void UpgradeHolderSystem::ResetMapUpgradeRuntime() {
    chunk->Iterate<UpgradeHolderComponentGroup>([](UpgradeHolderComponentGroup& g) {
        for (UpgradeRuntime& r : g.data1->upgrades) {
            r.set_Level(0);
            r.set_SubLevel(0);
        }
    });
    // Records of holders that are not in play are kept by the save, so they are zeroed here too.
    for (std::vector<SaveData::UpgradeData>* list : {playerUpgrades, mapUpgrades})
        if (list)
            for (SaveData::UpgradeData& record : *list) record.Set(0, 0);
}

void UpgradeHolderSystem::Save(SaveData& /*saveData*/) {
    // Updates or adds the record of each runtime in play by id; records of holders that are not
    // in play (another map of the group, a vehicle put away) stay as they were.
    chunk->Iterate<UpgradeHolderComponentGroup>([this](UpgradeHolderComponentGroup& g) {
        std::vector<SaveData::UpgradeData>* list = ListOf(*g.data1);
        // This leaves only the callback, so just the current holder is skipped.
        if (!list) return;
        for (const UpgradeRuntime& r : g.data1->upgrades) {
            if (!r.upgrade) continue;
            SaveData::UpgradeData* record = nullptr;
            // The id alone identifies a record within a list. Two holders in play that save the
            // same upgrade to the same list share one record, and the one visited last decides its
            // values.
            for (SaveData::UpgradeData& d : *list)
                if (d.ID() == r.upgrade->id) {
                    record = &d;
                    break;
                }
            if (record)
                record->Set(r.Level(), r.SubLevel());
            else
                list->emplace_back(r.upgrade->id, r.Level(), r.SubLevel());
        }
    });
}

// The returned key is the only handle for taking this increment back. Keys count up and are not
// reused before the next set-up, so equal increments from different callers stay apart.
int UpgradeHolderSystem::SetScaleIncrement(UpgradeHolderComponent* holder, float increment) {
    if (!holder) return 0;
    const int key = holder->currentScaleIncrementKeyCount++;
    holder->scaleIncrements[key] = increment;
    ApplyScale(holder);
    return key;
}

void UpgradeHolderSystem::RemoveScaleIncrement(UpgradeHolderComponent* holder, int key) {
    if (!holder) return;
    // Erasing a key that is not in the map changes nothing, so removing twice is harmless until
    // set-up restarts the keys.
    holder->scaleIncrements.erase(key);
    ApplyScale(holder);
}

// Rebuilds the scale from the base each time, so no rounding error builds up. Increments add
// rather than multiply: base 1 with 0.25 and 0.5 gives 1.75, and removing the 0.25 gives 1.5. The
// base is the x scale, applied to all three axes.
void UpgradeHolderSystem::ApplyScale(UpgradeHolderComponent* holder) {
    float scale = holder->intialScale;
    for (const auto& entry : holder->scaleIncrements) scale += entry.second;
    holder->currentScale = scale;
    if (Entity* e = holder->owner(); e && e->transform) e->transform->set_localScale({scale, scale, scale});
}

void UpgradeHolderSystem::SpawnUpgradeHolderVFX(UpgradeHolderComponent* holder) {
    if (!holder) return;
    engine::Vector3 at{};
    // Set-up normally fills this anchor; the owner's transform covers a holder whose anchor is
    // empty, and the world origin remains if neither exists.
    if (engine::Transform* t = holder->defaultVFXPos.get())
        at = t->position();
    else if (Entity* e = holder->owner(); e && e->transform)
        at = e->transform->position();
    SpawnVFXAt(holder, at + holder->vfxPosOffset);
}

void UpgradeHolderSystem::SpawnVFXAt(UpgradeHolderComponent* holder, engine::Vector3 position) {
    EntityComponent* prefab = holder->vfxPrefab.get();
    // Without a prefab or a pool handler the effect is simply left out.
    if (!prefab || !gameEvent->OnSpawnEntityFromPool) return;
    Entity* vfx = gameEvent->OnSpawnEntityFromPool(prefab);
    if (!vfx || !vfx->transform) return;
    vfx->transform->set_position(position);
    vfx->transform->set_rotation(engine::Quaternion::identity());
    // Initialisation comes last so that whatever it triggers already finds the effect at its final
    // place.
    gameEvent->OnInitializeEntity(vfx);
}

}  // namespace game
