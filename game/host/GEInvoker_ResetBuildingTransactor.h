#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"

namespace game {

// Takes back every payment of the target pay point.
class GEInvoker_ResetBuildingTransactor : public engine::Behaviour {
public:
    engine::Ref<EntityComponent> targetEC;

    void InvokeGE();
};

}  // namespace game
