#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class OpenCollectionPackUISystem : public AGameSystem {};

}  // namespace game
