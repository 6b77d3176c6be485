/*
 * Declares a game system that adds nothing of its own to AGameSystem.
 */
#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class IntersceneManagerSystem : public AGameSystem {};

}  // namespace game
