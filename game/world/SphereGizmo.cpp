/*
 * Registers SphereGizmo and its three settings with the type registry under Behaviour.
 */
#include "game/world/SphereGizmo.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(SphereGizmo, ZX_BASES(engine::Behaviour), radius, gizmoColor, showOnlyWhenSelected);

}  // namespace game
