#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class UpgradeScreenUIShowerSystem : public AGameSystem {};

}  // namespace game
