#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class ShopSalePreviewSystem : public AGameSystem {};

}  // namespace game
