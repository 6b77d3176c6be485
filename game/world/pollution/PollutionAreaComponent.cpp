/*
 * Registers the area's configured fields and marks progressIncrement as non-negative; runtime
 * state such as isPolluted and the tracked sets is not listed.
 */
#include "game/world/pollution/PollutionAreaComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PollutionAreaComponent, ZX_BASES(game::IComponent), isSaveable, id, defaultAutoTrackSize, autoTrackPosA,
            autoTrackPosB, progressIncrement, visual, vfxUnpollutePrefab, vfxUnpolluteOffset, onUnpolluted);
ZX_NON_NEGATIVE(PollutionAreaComponent, progressIncrement);

}  // namespace game
