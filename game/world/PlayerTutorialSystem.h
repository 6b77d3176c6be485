/*
 * A system type that adds nothing of its own to AGameSystem.
 */
#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class PlayerTutorialSystem : public AGameSystem {};

}  // namespace game
