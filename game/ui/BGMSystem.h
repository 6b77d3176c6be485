#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class BGMSystem : public AGameSystem {};

}  // namespace game
