/*
 * Registers both estate behaviours, the parking lot one with Estate as its base.
 */
#include "game/machines/Estate.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(Estate, ZX_BASES(engine::Behaviour));
ZX_REGISTER(Estate_ParkingLot, ZX_BASES(game::Estate));

}  // namespace game
