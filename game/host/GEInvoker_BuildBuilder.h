#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"

namespace game {

// Finishes the target building at once.
class GEInvoker_BuildBuilder : public engine::Behaviour {
public:
    engine::Ref<EntityComponent> targetBuildingBuilder;

    void InvokeGE();
};

}  // namespace game
