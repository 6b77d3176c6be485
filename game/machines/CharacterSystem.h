/*
 * Declares a system type that adds nothing to its base class.
 */
#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class CharacterSystem : public AGameSystem {};

}  // namespace game
