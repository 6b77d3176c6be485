#pragma once

namespace game {

struct ServiceEvents {};

}  // namespace game
