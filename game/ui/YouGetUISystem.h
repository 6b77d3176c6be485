#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class YouGetUISystem : public AGameSystem {};

}  // namespace game
