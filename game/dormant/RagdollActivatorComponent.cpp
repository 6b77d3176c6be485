/*
 * Registers the authored fields of the ragdoll activator with the type registry, leaves its
 * run-time state out, and marks two fields non-negative.
 */
#include "game/dormant/RagdollActivatorComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(RagdollActivatorComponent, ZX_BASES(game::IComponent), isInitiallyRagdoll, minimumForceToActivate,
            forceMultipler, forceDuration, minimumForceToDeactivate, parts, parentRigidbody, parentColliders);
ZX_NON_NEGATIVE(RagdollActivatorComponent, minimumForceToActivate, forceDuration);

}  // namespace game
