/*
 * Registers the component's authored fields; gravityForceIncrement stays out because set-up resets
 * it.
 */
#include "game/machines/GravityApplierComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(GravityApplierComponent, ZX_BASES(game::IComponent), gravityForce, rb, points);

}  // namespace game
