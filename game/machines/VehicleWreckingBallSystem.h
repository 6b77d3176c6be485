#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IFixedUpdateSystem.h"

namespace game {

class VehicleWreckingBallSystem : public AGameSystem, public IFixedUpdateSystem {
public:
    void OnFixedUpdate(float /*deltaTime*/) override {}
};

}  // namespace game
