#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class BuffRemoverSystem : public AGameSystem {};

}  // namespace game
