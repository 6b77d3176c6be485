#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

struct PlayerEXPDropperComponent;

// Turns a dropper's death into experience at its entity's position.
class PlayerEXPDropperSystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void DropPlayerEXP(PlayerEXPDropperComponent* dropper);
};

}  // namespace game
