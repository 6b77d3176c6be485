/*
 * Derives the overlay sender system from AGameSystem, the base of game systems.
 */
#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class CameraVFXOverlaySenderSystem : public AGameSystem {};

}  // namespace game
