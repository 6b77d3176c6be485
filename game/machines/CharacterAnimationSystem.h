#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class CharacterAnimationSystem : public AGameSystem {};

}  // namespace game
