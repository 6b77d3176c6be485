/*
 * Registers the configured fields of the record; the current holder, current sign and callbacks
 * are runtime state and left out.
 */
#include "game/machines/UpgradeDotPoleShowerComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/progression/Upgrade.h"

namespace game {

ZX_REGISTER(UpgradeDotPoleShowerComponent, ZX_BASES(game::IComponent), isInitiallyActive, upgrade, colliderProxy,
            showPos);

}  // namespace game
