#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class LeftSideUISystem : public AGameSystem {};

}  // namespace game
