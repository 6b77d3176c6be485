#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class TenjinBridgeSystem : public AGameSystem {};

}  // namespace game
