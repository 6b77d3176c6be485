/*
 * A system type with an empty body, derived from AGameSystem.
 */
#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class TutorialArrowSystem : public AGameSystem {};

}  // namespace game
