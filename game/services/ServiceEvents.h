#pragma once
#include "engine/core/Delegate.h"
#include "game/services/HapticsType.h"

namespace game {

struct ServiceEvents {
    engine::Delegate<void()> OnByteBrew_Event_GameOver;
    // Percent of the current map group's maximum, rounded.
    engine::Delegate<void(int)> OnByteBrew_Event_Progress;
    // Tiny never vibrates; nothing vibrates while the player has switched vibration off.
    engine::Delegate<void(HapticsType)> OnVibrate;
    engine::Delegate<void(bool)> OnSetVibration;
};

}  // namespace game
