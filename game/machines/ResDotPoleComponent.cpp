/*
 * Registers the price sign's authored fields by name and declares its two durations non-negative;
 * target, counters and looks stay out as runtime state.
 */
#include "game/machines/ResDotPoleComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResDotPoleComponent, ZX_BASES(game::SignLookRecord, game::IComponent), countTextTemplate, titleText,
            counterPrefab, counterParent, checkCanvasGroup, beatDuration, beatScaleCurve, completedDuration,
            checkScaleCurve, checkRotationCurve);
ZX_NON_NEGATIVE(ResDotPoleComponent, beatDuration, completedDuration);

}  // namespace game
