#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class UpgradeCheckerSystem : public AGameSystem {};

}  // namespace game
