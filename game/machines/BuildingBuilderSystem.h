#pragma once
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/save/SaveData.h"

namespace game {

class ComponentChunk;
class ComponentGroup;
struct BuildingBuilderComponent;

// Shows a building stage by stage as it is paid for, finishes it, and saves how far each
// builder got per map group.
class BuildingBuilderSystem : public AGameSystem {
public:
    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;

    void BuildPartly(BuildingBuilderComponent* builder, float ratio);
    void BuildCompletely(BuildingBuilderComponent* builder);
    void Unbuild(BuildingBuilderComponent* builder);

    // The first stage in list order whose threshold the ratio exceeds; -1 when none does.
    static int GetBuildPart(const BuildingBuilderComponent& builder, float ratio);

private:
    void OnSetupComponent(ComponentGroup* group);
    void OnAfterSetupComponent(ComponentGroup* group);
    void LoadToComponent(BuildingBuilderComponent* builder);
    void BuildPartlyInstantly(BuildingBuilderComponent* builder, float ratio);
    void BuildCompletelyInstantly(BuildingBuilderComponent* builder);
    void StartScaleIn(BuildingBuilderComponent* builder, int part);
    void SpawnBuildVFX(BuildingBuilderComponent* builder, int part);
    // Shows that stage's model and hides every other; -1 hides them all.
    static void ShowOnlyPart(BuildingBuilderComponent* builder, int part);
    static void ShowBuiltObjects(BuildingBuilderComponent* builder, bool built);
    SaveData::BuildingBuilderData* FindSaveData(const std::string& id) const;

    ComponentChunk* chunk = nullptr;
    // The current map group's records, held from Load on.
    std::vector<SaveData::BuildingBuilderData>* buildingBuilderSaveDatas = nullptr;
};

}  // namespace game
