#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class SplitObjSystem : public AGameSystem {};

}  // namespace game
