#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class DailyRewardSystem : public AGameSystem {};

}  // namespace game
