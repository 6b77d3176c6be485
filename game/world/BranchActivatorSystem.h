#pragma once
#include <string>
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/save/SaveData.h"
#include "game/world/BranchActivatorComponent.h"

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
    void OnDestroy() override;

    void OnActivateBranch(BranchActivatorComponent* activator, std::string branchID);
    void OnDeactivateBranch(BranchActivatorComponent* activator, std::string branchID);
    void OnSetBranchFutureState(BranchActivatorComponent* activator, std::string branchID,
                                BranchActivatorComponent::FutureActiveState futureState);

    void ActivateBranch(BranchActivatorComponent::Branch& branch);
    void DeactivateBranch(BranchActivatorComponent::Branch& branch);

    // The current map group's records; null before Load.
    std::vector<SaveData::BranchActivatorData>* branchSaveDatas();

private:
    void SetupComponent(ComponentGroup* group);
    SaveData::BranchActivatorData* FindSaveData(const std::string& activatorID);

    // The list is looked up in the tree at every use rather than kept: a map group's record can
    // be deleted while the system lives (clearing, game over), and a kept list would dangle.
    SaveData* saveData_ = nullptr;
};

}  // namespace game
