#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

// The skin feature's place in the system list; the swapper and the panel do its work.
class PlayerSkinSystem : public AGameSystem {};

}  // namespace game
