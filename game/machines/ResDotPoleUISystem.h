#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class ResDotPoleUISystem : public AGameSystem {};

}  // namespace game
