#pragma once
#include "game/framework/AGameSystem.h"
#include "game/services/HapticsType.h"

namespace game {

// Short vibrations as feedback, and the player's switch for them.
class HapticsSystem : public AGameSystem {
public:
    bool isEnabled = true;

    void SetupEvents() override;

    void Vibrate(HapticsType type);
    void SetVibration(bool enabled) { isEnabled = enabled; }
};

}  // namespace game
