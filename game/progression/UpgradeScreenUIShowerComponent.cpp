/*
 * Registers the show area's component with its screen id and trigger proxy.
 */
#include "game/progression/UpgradeScreenUIShowerComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(UpgradeScreenUIShowerComponent, ZX_BASES(game::IComponent), upgradeScreenUIID, colliderProxy);

}  // namespace game
