#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/SceneEvent.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"
#include "game/common/SceneEvent.h"
#include "engine/core/EnumValues.h"

namespace game {

// Named parts of a map switched on and off together. Which branches start on is authored per
// branch and may be replaced by what the last save of the same run wrote for the activator.
struct BranchActivatorComponent : IComponent {
    enum class FutureActiveState { Current = 0, Active = 1, Deactive = 2 };

    struct Branch {
        static constexpr bool zxRegisteredStruct = true;

        std::string id;
        bool isInitiallyActive = false;
        std::vector<engine::Ref<EntityComponent>> ecs;
        std::vector<engine::Ref<engine::GameObject>> gos;
        SceneEvent onActivated;
        SceneEvent onDeactivated;

        bool isActivate = false;
        // What the next save writes for the branch; survives set-ups of the same record.
        FutureActiveState futureState = FutureActiveState::Current;
    };

    bool isSaveable = false;
    std::string id;
    std::vector<Branch> branches;

    // The first branch with that id (ordinal comparison), or null.
    Branch* FindBranch(const std::string& branchID);
};
ZX_ENUM_VALUES(BranchActivatorComponent::FutureActiveState, Current, Active, Deactive);

class BranchActivatorComponentGroup : public ComponentGroup1<BranchActivatorComponentGroup, BranchActivatorComponent> {};

}  // namespace game
