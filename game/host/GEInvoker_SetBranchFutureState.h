#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"
#include "game/world/maps/BranchActivatorComponent.h"

namespace game {

// Decides what the next save writes for branches of an activator, without switching them now.
class GEInvoker_SetBranchFutureState : public engine::Behaviour {
public:
    struct Branch {
        static constexpr bool zxRegisteredStruct = true;

        std::string id;
        BranchActivatorComponent::FutureActiveState futureState = BranchActivatorComponent::FutureActiveState::Current;

        const std::string& ID() const { return id; }
        BranchActivatorComponent::FutureActiveState FutureState() const { return futureState; }
    };

    engine::Ref<EntityComponent> branchActivatorEC;
    std::vector<Branch> branches;

    void InvokeGE();
};

}  // namespace game
