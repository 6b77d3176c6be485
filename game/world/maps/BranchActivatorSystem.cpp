/*
 * Switches the branches of map activators on and off and carries their states through the save
 * tree. Load picks the record list of the current map group; an activator set up afterwards takes
 * its starting branches from its record there, or from its authored flags when it has none. Bus
 * commands then find a branch by id and switch it, which initialises or uninitialises its entities
 * and toggles its objects. Save writes the branches to start with next time, going by a branch's
 * future state first and by its live state otherwise.
 */
#include "game/world/maps/BranchActivatorSystem.h"

#include <algorithm>

#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"

namespace game {

using Branch = BranchActivatorComponent::Branch;
using FutureActiveState = BranchActivatorComponent::FutureActiveState;

void BranchActivatorSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<BranchActivatorComponentGroup>();
    componentChunk = ConnectSetup<&BranchActivatorSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));

    Connect(gameEvent->OnActivateBranch, engine::Bind<&BranchActivatorSystem::OnActivateBranch>(this));
    Connect(gameEvent->OnDeactivateBranch, engine::Bind<&BranchActivatorSystem::OnDeactivateBranch>(this));
    Connect(gameEvent->OnSetBranchFutureState, engine::Bind<&BranchActivatorSystem::OnSetBranchFutureState>(this));
}

// Has to run before activators are set up: without a record list they keep their authored start
// states.
void BranchActivatorSystem::Load(SaveData& saveData) {
    branchSaveDatas_ = &saveData.GetCurrentMapGroupData().BranchActivators();
}

// The result points into the record vector, which Save may grow, so use it at once and do not keep
// it.
SaveData::BranchActivatorData* BranchActivatorSystem::FindSaveData(const std::string& activatorID) {
    std::vector<SaveData::BranchActivatorData>* records = branchSaveDatas_;
    if (!records) return nullptr;
    for (SaveData::BranchActivatorData& record : *records)
        if (record.ID() == activatorID) return &record;
    return nullptr;
}

void BranchActivatorSystem::SetupComponent(ComponentGroup* group) {
    BranchActivatorComponent& activator = *static_cast<BranchActivatorComponentGroup*>(group)->data1;
    // Cleared first, or ActivateBranch would return early for a branch left on by an earlier
    // set-up.
    for (Branch& branch : activator.branches) branch.isActivate = false;

    if (activator.isSaveable)
        if (const SaveData::BranchActivatorData* record = FindSaveData(activator.id)) {
            const std::vector<std::string>& active = record->ActiveBranchesIDs();
            // The record replaces the authored flags completely. With branches a and b, b authored
            // as on and a record listing just a, the map starts with a on and b off.
            for (Branch& branch : activator.branches)
                branch.isInitiallyActive = std::find(active.begin(), active.end(), branch.id) != active.end();
        }

    for (Branch& branch : activator.branches)
        if (branch.isInitiallyActive) ActivateBranch(branch);
}

// Does nothing for a branch that is already on, so its event fires once per switch.
void BranchActivatorSystem::ActivateBranch(Branch& branch) {
    if (branch.isActivate) return;
    // Set before entities and listeners run, so a nested request for the same branch ends at the
    // check above.
    branch.isActivate = true;
    for (const engine::Ref<EntityComponent>& ec : branch.ecs) {
        EntityComponent* holder = ec.get();
        if (!holder) continue;
        Entity* entity = holder->ToEntity();
        // A branch restored by a second set-up of its activator may hold entities already in play.
        if (gameEvent->OnInitializeEntity && !entity->inPlay()) gameEvent->OnInitializeEntity(entity);
    }
    for (const engine::Ref<engine::GameObject>& go : branch.gos)
        if (go) go->SetActive(true);
    branch.onActivated.Invoke();
}

// Mirrors ActivateBranch, but a holder without an owner is skipped and not turned into an entity
// just to be switched off.
void BranchActivatorSystem::DeactivateBranch(Branch& branch) {
    if (!branch.isActivate) return;
    branch.isActivate = false;
    for (const engine::Ref<EntityComponent>& ec : branch.ecs) {
        EntityComponent* holder = ec.get();
        if (!holder || !holder->owner()) continue;
        holder->gameObject().SetActive(false);
        if (gameEvent->OnUninitializeEntity && holder->owner()->inPlay())
            gameEvent->OnUninitializeEntity(holder->owner());
    }
    for (const engine::Ref<engine::GameObject>& go : branch.gos)
        if (go) go->SetActive(false);
    branch.onDeactivated.Invoke();
}

void BranchActivatorSystem::OnActivateBranch(BranchActivatorComponent* activator, std::string branchID) {
    if (!activator) return;
    if (Branch* branch = activator->FindBranch(branchID)) ActivateBranch(*branch);
}

void BranchActivatorSystem::OnDeactivateBranch(BranchActivatorComponent* activator, std::string branchID) {
    if (!activator) return;
    if (Branch* branch = activator->FindBranch(branchID)) DeactivateBranch(*branch);
}

// Changes what Save writes and leaves the branch as it is in play.
void BranchActivatorSystem::OnSetBranchFutureState(BranchActivatorComponent* activator, std::string branchID,
                                                   FutureActiveState futureState) {
    if (!activator) return;
    if (Branch* branch = activator->FindBranch(branchID)) branch->futureState = futureState;
}

void BranchActivatorSystem::Save(SaveData& /*saveData*/) {
    if (!branchSaveDatas_) return;
    entityManager->Foreach<BranchActivatorComponentGroup>([this](BranchActivatorComponentGroup& group) {
        BranchActivatorComponent& activator = *group.data1;
        if (!activator.isSaveable) return;
        std::vector<std::string> ids;
        // Active is saved as on and Deactive as off, whatever the live state; Current follows
        // isActivate. A branch that is on now but marked Deactive is therefore left out of the
        // list.
        for (const Branch& branch : activator.branches)
            if (branch.futureState == FutureActiveState::Active ||
                (branch.futureState == FutureActiveState::Current && branch.isActivate))
                ids.push_back(branch.id);
        // An existing record is overwritten, so there is one per activator id; activators that
        // share an id share the record, and the last one visited wins.
        if (SaveData::BranchActivatorData* record = FindSaveData(activator.id))
            record->set_ActiveBranchesIDs(std::move(ids));
        else
            branchSaveDatas_->emplace_back(activator.id, std::move(ids));
    });
}

}  // namespace game
