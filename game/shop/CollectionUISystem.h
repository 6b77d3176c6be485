#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class CollectionUISystem : public AGameSystem {};

}  // namespace game
