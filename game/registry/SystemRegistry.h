#pragma once
#include <memory>
#include <vector>

#include "game/framework/AGameSystem.h"

namespace game {
class InputBroadcasterComponent;
}

namespace game::registry {

// The host's creation list, in creation order (index = position). `inputBroadcasterComponent`
// (may be null) is the scene script handed to the input broadcaster.
std::vector<std::unique_ptr<AGameSystem>> CreateSystems(InputBroadcasterComponent* inputBroadcasterComponent);

}  // namespace game::registry
