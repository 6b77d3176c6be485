#pragma once
#include "engine/core/Delegate.h"
#include "game/services/HapticsType.h"

namespace game {

struct ServiceEvents {
    engine::Delegate<void()> OnByteBrew_Event_GameOver;
    engine::Delegate<void(HapticsType)> OnVibrate;
};

}  // namespace game
