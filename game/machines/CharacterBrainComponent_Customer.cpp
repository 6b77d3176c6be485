/*
 * Registers the customer record with its three location references; the current state and the
 * callbacks are runtime data and stay unlisted.
 */
#include "game/machines/CharacterBrainComponent_Customer.h"

#include "engine/core/TypeRegistry.h"
#include "game/machines/CharacterBrainState_Customer.h"
#include "game/world/locations/LocationID.h"
#include "game/world/locations/LocationTag.h"

namespace game {

ZX_REGISTER(CharacterBrainComponent_Customer, ZX_BASES(game::IComponent), locationTagShop, locationIDCashier,
            locationIDHome);

}  // namespace game
