#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"

namespace game {

// Makes the target pay point payable.
class GEInvoker_EnableBuildingTransactorDetectable : public engine::Behaviour {
public:
    engine::Ref<EntityComponent> targetEC;

    void InvokeGE();
    void SetTarget(EntityComponent* target) { targetEC = target; }
};

}  // namespace game
