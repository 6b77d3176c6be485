#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class LocalNotificationSystem : public AGameSystem {};

}  // namespace game
