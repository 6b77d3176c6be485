#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class ShopUISystem : public AGameSystem {};

}  // namespace game
