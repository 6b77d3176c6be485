#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class IAPStoreSystem : public AGameSystem {};

}  // namespace game
