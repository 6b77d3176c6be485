#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class ProgressSystem : public AGameSystem {};

}  // namespace game
