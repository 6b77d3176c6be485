#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class SplitterSystem : public AGameSystem {};

}  // namespace game
