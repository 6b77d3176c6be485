#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Before a travel: the player reappears at `playerSpawnPos` the next time the current group is
// entered in this run.
class GEInvoker_SetIntersceneMidLoad : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> playerSpawnPos;

    void InvokeGE();
};

}  // namespace game
