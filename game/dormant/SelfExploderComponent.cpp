/*
 * Registers the authored debris settings, leaving the captured part poses out, and declares radius
 * and duration non-negative.
 */
#include "game/dormant/SelfExploderComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(SelfExploderComponent, ZX_BASES(game::IComponent), partTranforms, explosionForce, explosionRadius,
            explosionDuration);
ZX_NON_NEGATIVE(SelfExploderComponent, explosionRadius, explosionDuration);

}  // namespace game
