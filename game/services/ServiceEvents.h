#pragma once
#include "engine/core/Delegate.h"
#include "game/services/HapticsType.h"

namespace game {

struct ServiceEvents {
    engine::Delegate<void()> OnByteBrew_Event_GameOver;
    // Percent of the current map group's maximum, rounded.
    engine::Delegate<void(int)> OnByteBrew_Event_Progress;
    engine::Delegate<void(HapticsType)> OnVibrate;
};

}  // namespace game
