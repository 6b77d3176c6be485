#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"

namespace game {

class GameManager;

// Kills every listed target whose health is still alive, in list order.
class GEInvoker_Die : public engine::Behaviour {
public:
    std::vector<engine::Ref<EntityComponent>> targets;

    engine::Ref<GameManager> gameManager;

    void InvokeGE();
};

}  // namespace game
