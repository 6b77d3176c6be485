/*
 * Registers the counter row's icon and text references by name.
 */
#include "game/machines/ResDotPoleCounter.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResDotPoleCounter, ZX_BASES(engine::Behaviour), iconImage, countText);

}  // namespace game
