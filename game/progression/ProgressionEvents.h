#pragma once

namespace game {

struct ProgressionEvents {};

}  // namespace game
