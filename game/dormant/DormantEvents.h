#pragma once

namespace game {

struct DormantEvents {};

}  // namespace game
