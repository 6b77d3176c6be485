#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class BuffUISystem : public AGameSystem {};

}  // namespace game
