#pragma once

namespace game {

struct ResourceEvents {};

}  // namespace game
