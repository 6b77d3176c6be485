/*
 * Registers the effect component's six set-up fields by name; its layer list and last spawn time
 * are left out.
 */
#include "game/machines/CollideToVFXComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(CollideToVFXComponent, ZX_BASES(game::IComponent), rb, vfxPrefab, colliderProxy, targetLayers,
            minVelocity, cooldownDuration);
ZX_NON_NEGATIVE(CollideToVFXComponent, minVelocity, cooldownDuration);

}  // namespace game
