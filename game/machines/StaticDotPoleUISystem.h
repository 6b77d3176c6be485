#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class StaticDotPoleUISystem : public AGameSystem {};

}  // namespace game
