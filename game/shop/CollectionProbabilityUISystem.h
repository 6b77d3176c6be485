#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class CollectionProbabilityUISystem : public AGameSystem {};

}  // namespace game
