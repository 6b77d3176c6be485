#pragma once

namespace game {

struct WorldEvents {};

}  // namespace game
