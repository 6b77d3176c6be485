#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class CollideToVFXSystem : public AGameSystem {};

}  // namespace game
