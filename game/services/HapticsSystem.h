#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class HapticsSystem : public AGameSystem {};

}  // namespace game
