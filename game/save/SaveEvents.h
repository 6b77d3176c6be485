#pragma once

namespace game {

struct SaveEvents {};

}  // namespace game
