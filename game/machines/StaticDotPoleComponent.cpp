#include "game/machines/StaticDotPoleComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(StaticDotPoleComponent, ZX_BASES(game::IComponent), mainCanvasGroup, poleCanvasGroup, text, iconImage,
            showDuration, showScaleCurve, showOpacityCurve, idleDuration, poleIdleOpacityCurve);
ZX_NON_NEGATIVE(StaticDotPoleComponent, showDuration, idleDuration);

}  // namespace game
