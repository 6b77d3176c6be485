/*
 * Registers the authored fields of the ragdoll fader with the type registry and marks its
 * durations non-negative.
 */
#include "game/dormant/RagdollFaderComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(RagdollFaderComponent, ZX_BASES(game::IComponent), parts, delay, fadeDuration, forceTarget, force,
            forceRandomer, forceDuration);
ZX_NON_NEGATIVE(RagdollFaderComponent, delay, fadeDuration, forceDuration);

}  // namespace game
