#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Kept so that scenes wired to it still load; the game-over screen is not part of the game.
class GEInvoker_ShowGameOverUI : public engine::Behaviour {
public:
    void InvokeGE();
};

}  // namespace game
