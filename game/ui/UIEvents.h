#pragma once

namespace game {

struct UIEvents {};

}  // namespace game
