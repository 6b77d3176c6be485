/*
 * Registers the trader's authored fields by name and declares the retrade interval non-negative;
 * remaining lists, keepers and callbacks are runtime state.
 */
#include "game/machines/ResTraderComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/resources/ResItem.h"
#include "game/resources/ResKeeperComponent.h"

namespace game {

ZX_REGISTER(ResTraderComponent, ZX_BASES(game::IComponent), collider, requestItems, offerItems, retradeInterval);
ZX_NON_NEGATIVE(ResTraderComponent, retradeInterval);

}  // namespace game
