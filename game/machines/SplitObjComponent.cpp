/*
 * Registers the authored fields of a breakable object; isSplit is not among them, as each set-up
 * resets it and consults the save.
 */
#include "game/machines/SplitObjComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/EntityComponent.h"

namespace game {

ZX_REGISTER(SplitObjComponent, ZX_BASES(game::IComponent), isSaveable, id, level, fragsPrefab, fragsReferenceTransform,
            sfxOverride);

}  // namespace game
