#pragma once
#include <memory>
#include <vector>

#include "game/framework/AGameSystem.h"

namespace game::registry {

// The systems' creation table: the host's creation list, in creation order (index = position).
// Defined by the host together with its creation list.
std::vector<std::unique_ptr<AGameSystem>> CreateSystems();

}  // namespace game::registry
