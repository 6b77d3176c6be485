#include "game/machines/ResDotPoleComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResDotPoleComponent, ZX_BASES(game::IComponent), countTextTemplate, titleText, counterPrefab,
            counterParent, mainCanvasGroup, poleCanvasGroup, checkCanvasGroup, showDuration, showScaleCurve,
            showOpacityCurve, idleDuration, poleIdleOpacityCurve, beatDuration, beatScaleCurve, completedDuration,
            checkScaleCurve, checkRotationCurve);
ZX_NON_NEGATIVE(ResDotPoleComponent, showDuration, idleDuration, beatDuration, completedDuration);

}  // namespace game
