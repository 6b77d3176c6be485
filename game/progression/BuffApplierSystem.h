#pragma once
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/save/SaveData.h"

namespace game {

class Buff;
class BuffContainer;
class BuffUpdate;
class EntityComponent;
struct BuffDropComponent;

// Owns the running buffs of every applier: applies containers, runs and ends their timers,
// lengthens a buff that is applied again, and keeps the end dates of saveable appliers in the
// save tree (written when a buff is applied or ends, not at every save).
class BuffApplierSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSetupComponent(ComponentGroup* group);
    void OnAfterSetupComponent(ComponentGroup* group);
    void OnApplyBuff(BuffApplierComponent* applier, BuffContainer* container, std::optional<float> durationOverride);
    void ApplyBuff(BuffApplierComponent* applier, BuffContainer* container, std::optional<float> duration);
    void AddBuffUpdate(BuffApplierComponent* applier, Buff* buff, BuffContainer* container,
                       std::shared_ptr<BuffUpdate> timer);
    bool TryAddTimeToExistingBuffUpdate(BuffApplierComponent* applier, Buff* buff, float seconds);
    void RemoveCurrentBuffUpdates(BuffApplierComponent* applier);
    void EnableMeshes(BuffApplierComponent* applier);
    void DisableMeshes(BuffApplierComponent* applier);
    int AddModel(BuffApplierComponent* applier, engine::Transform* model, int parentID);
    void RemoveModel(BuffApplierComponent* applier, int key);
    void ReinitializeMeshes(BuffApplierComponent* applier);
    int SpawnVFX(BuffApplierComponent* applier, EntityComponent* vfxTemplate, int key);
    void RemoveVFX(BuffApplierComponent* applier, int key);
    void AttachDropPickUp(BuffApplierComponent* applier);
    void TryCollectBuffDrop(BuffApplierComponent* applier, BuffDropComponent* drop);
    void ApplyBuffDrop(BuffApplierComponent* applier, BuffDropComponent* drop);
    void UpdateApplier(BuffApplierComponent* applier, float deltaTime);
    void EndRuntime(BuffApplierComponent* applier, const BuffUpdate* update);
    void Restore(BuffApplierComponent* applier);
    // Writes the end of each runtime touched by the last application under its own container's
    // category.
    void SaveTouchedEnds(BuffApplierComponent* applier);
    SaveData::BuffApplierData* FindApplierData(const BuffApplierComponent& applier);
    static bool IsLoadable(const BuffApplierComponent& applier, const BuffContainer* container);
    static BuffApplierComponent::BuffRuntime* FindSameBuff(BuffApplierComponent* applier, Buff* buff);

    ComponentChunk* chunk = nullptr;
    std::vector<SaveData::BuffApplierData>* buffApplierSaveDatas = nullptr;
    SaveData::IAPData* iapSaveData = nullptr;
    // The timers that the application in progress started or lengthened; null when none is.
    std::vector<const BuffUpdate*>* touched = nullptr;
    std::vector<const BuffUpdate*> touchedStorage;
};

}  // namespace game
