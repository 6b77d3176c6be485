/*
 * Registers the transfer asset's six fields with the type registry and declares its two durations
 * non-negative.
 */
#include "game/ui/AnimationCurves_Transfer.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(AnimationCurves_Transfer, ZX_BASES(engine::Asset), duration, cooldownDuration, slowedDownMutliplier,
            posCurve, posCurveExtraY, scaleCurve);
ZX_NON_NEGATIVE(AnimationCurves_Transfer, duration, cooldownDuration);

}  // namespace game
