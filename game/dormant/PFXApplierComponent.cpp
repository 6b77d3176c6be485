/*
 * Registers the trigger's six settings; isColActive and cachedtargets stay out because
 * ResetRuntimeData sets them anew.
 */
#include "game/dormant/PFXApplierComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PFXApplierComponent, ZX_BASES(game::IComponent), isInitiallyColActive, isAutoApply, spawnCountMax,
            pfxPrefab, sfxClip, colliderProxy);

}  // namespace game
