/*
 * Registers the component and its one field, the default bar template, with the type registry.
 */
#include "game/dormant/HealthUIComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(HealthUIComponent, ZX_BASES(game::IComponent), healthBarPrefab);

}  // namespace game
