/*
 * Registers the activator and its branch struct with the type registry and finds a branch by its
 * id.
 */
#include "game/world/maps/BranchActivatorComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

using Branch = BranchActivatorComponent::Branch;
// The run-time members isActivate and futureState are not listed here.
ZX_REGISTER_AS(Branch, "BranchActivatorComponent.Branch", ZX_NO_BASES, id, isInitiallyActive, ecs, gos, onActivated,
               onDeactivated);
ZX_REGISTER(BranchActivatorComponent, ZX_BASES(game::IComponent), isSaveable, id, branches);

// The result points into the branches vector, so adding or removing branches can invalidate it.
BranchActivatorComponent::Branch* BranchActivatorComponent::FindBranch(const std::string& branchID) {
    for (Branch& branch : branches)
        if (branch.id == branchID) return &branch;
    return nullptr;
}

}  // namespace game
