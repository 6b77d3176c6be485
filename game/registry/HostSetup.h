#pragma once
#include "game/host/HostSetup.h"

namespace game::registry {

// The game's creation list and record tables, for GameManager::SetSetup.
HostSetup GameHostSetup();

}  // namespace game::registry
