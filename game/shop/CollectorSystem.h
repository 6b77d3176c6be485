#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class CollectorSystem : public AGameSystem {};

}  // namespace game
