#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class ResConverterToKeeperSystem : public AGameSystem {};

}  // namespace game
