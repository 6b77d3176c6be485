#pragma once

namespace game {

struct ShopEvents {};

}  // namespace game
