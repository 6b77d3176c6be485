/*
 * Registers PlayerTutorialComponent under IComponent, together with two of its fields.
 */
#include "game/world/PlayerTutorialComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PlayerTutorialComponent, ZX_BASES(game::IComponent), swipeToMoveCanvas, delaySwipeToMoveCanvas);

}  // namespace game
