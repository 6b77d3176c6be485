#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class QualityControllerSystem : public AGameSystem {};

}  // namespace game
