/*
 * Registers the explosion's authored fields; the two lists of what is inside the trigger stay out,
 * being filled at run time.
 */
#include "game/dormant/ExplosionComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ExplosionComponent, ZX_BASES(game::IComponent), targetType, attackPower, knockbackForce,
            isInitiallyColliderEnabled, colliderProxy, explosionVFXPrefab, pfxPrefab, spawnCountMax, explosionSFX);
ZX_NON_NEGATIVE(ExplosionComponent, spawnCountMax);

}  // namespace game
