#pragma once
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/save/SaveData.h"

namespace game {

class Upgrade;

// Owns the upgrade levels of every holder: loads and applies them at set-up, writes them at
// every save, answers the screens and zeroes them when a map group is won.
class UpgradeHolderSystem : public AGameSystem {
public:
    using UpgradeRuntime = UpgradeHolderComponent::UpgradeRuntime;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;

private:
    void OnSetupComponent(ComponentGroup* group);
    void OnAfterSetupComponent(ComponentGroup* group);
    void ApplyAll(UpgradeHolderComponent* holder);
    void ReapplyUpgradeModel(UpgradeHolderComponent* holder, UpgradeRuntime* runtime);
    void ReapplyUpgradeModels(UpgradeHolderComponent* holder);
    // Places the models of the runtime's current level; the effect shows only for a level rise.
    void RebuildModels(UpgradeHolderComponent* holder, const UpgradeRuntime& runtime, bool spawnVFX);
    UpgradeRuntime* GetUpgradeRuntime(UpgradeHolderComponent* holder, Upgrade* upgrade);
    std::pair<UpgradeHolderComponent*, UpgradeRuntime*> GetUpgradeHolderWithUpgrade(Upgrade* upgrade);
    void ResetMapUpgradeRuntime();
    int SetScaleIncrement(UpgradeHolderComponent* holder, float increment);
    void RemoveScaleIncrement(UpgradeHolderComponent* holder, int key);
    void ApplyScale(UpgradeHolderComponent* holder);
    void SpawnUpgradeHolderVFX(UpgradeHolderComponent* holder);
    void SpawnVFXAt(UpgradeHolderComponent* holder, engine::Vector3 position);
    std::vector<SaveData::UpgradeData>* ListOf(const UpgradeHolderComponent& holder) const;

    ComponentChunk* chunk = nullptr;
    std::vector<SaveData::UpgradeData>* playerUpgrades = nullptr;
    std::vector<SaveData::UpgradeData>* mapUpgrades = nullptr;
};

}  // namespace game
