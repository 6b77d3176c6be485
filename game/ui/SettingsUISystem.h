#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class SettingsUISystem : public AGameSystem {};

}  // namespace game
