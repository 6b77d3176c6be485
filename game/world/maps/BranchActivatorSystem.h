#pragma once
#include <string>
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/save/SaveData.h"
#include "game/world/maps/BranchActivatorComponent.h"

namespace game {

class ComponentChunk;
class ComponentGroup;

// Sets up branch activators, switches their branches on bus commands and keeps their branch
// states in the save tree (in memory only: the save file has no place for them).
class BranchActivatorSystem : public AGameSystem {
public:
    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;

    void OnActivateBranch(BranchActivatorComponent* activator, std::string branchID);
    void OnDeactivateBranch(BranchActivatorComponent* activator, std::string branchID);
    void OnSetBranchFutureState(BranchActivatorComponent* activator, std::string branchID,
                                BranchActivatorComponent::FutureActiveState futureState);

    void ActivateBranch(BranchActivatorComponent::Branch& branch);
    void DeactivateBranch(BranchActivatorComponent::Branch& branch);

    // The records of the map group current at Load; null before Load.
    std::vector<SaveData::BranchActivatorData>* branchSaveDatas() const { return branchSaveDatas_; }

private:
    void SetupComponent(ComponentGroup* group);
    SaveData::BranchActivatorData* FindSaveData(const std::string& activatorID);

    // Kept from Load on: a group switch or deletion later in the run must not make the system
    // write into (or create) another group's record. A deleted record stays valid, set aside.
    std::vector<SaveData::BranchActivatorData>* branchSaveDatas_ = nullptr;
};

}  // namespace game
