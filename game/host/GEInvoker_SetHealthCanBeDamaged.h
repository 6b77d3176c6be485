#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"

namespace game {

// Lets the target's health take damage.
class GEInvoker_SetHealthCanBeDamaged : public engine::Behaviour {
public:
    engine::Ref<EntityComponent> healthEC;

    void InvokeGE();
};

}  // namespace game
