/*
 * Registers the parking lot's authored fields and marks its two times as non-negative; run-time
 * state such as the cooldown is left out.
 */
#include "game/progression/BuffDropperParkingLotComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/EntityComponent.h"

namespace game {

ZX_REGISTER(BuffDropperParkingLotComponent, ZX_BASES(game::IComponent), isSaveable, id, isInitiallyActive, posParent,
            initialBuffDropPrefabs, buffDropPrefabs, dropInitialDelay, dropInterval);
ZX_NON_NEGATIVE(BuffDropperParkingLotComponent, dropInitialDelay, dropInterval);

}  // namespace game
