#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

class BuffDropperSystem : public AGameSystem, public IUpdateSystem {
public:
    void OnUpdate(float /*deltaTime*/) override {}
};

}  // namespace game
