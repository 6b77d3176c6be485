#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class UpgradeHolderSystem : public AGameSystem {};

}  // namespace game
