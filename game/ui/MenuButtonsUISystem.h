#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class MenuButtonsUISystem : public AGameSystem {};

}  // namespace game
