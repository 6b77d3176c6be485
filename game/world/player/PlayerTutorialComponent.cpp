/*
 * Registers the hint's canvas and delay, with the delay declared non-negative; `hasSwipedToMove`
 * is not registered.
 */
#include "game/world/player/PlayerTutorialComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PlayerTutorialComponent, ZX_BASES(game::IComponent), swipeToMoveCanvas, delaySwipeToMoveCanvas);
ZX_NON_NEGATIVE(PlayerTutorialComponent, delaySwipeToMoveCanvas);

}  // namespace game
