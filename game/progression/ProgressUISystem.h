#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class ProgressUISystem : public AGameSystem {};

}  // namespace game
