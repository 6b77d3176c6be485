/*
 * Registers the two panel records by field name; the special one lists its base and adds only
 * upperText, as the curves and timing belong to the base.
 */
#include "game/ui/PopUpPanelComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace game {

ZX_REGISTER(PopUpPanelComponent, ZX_BASES(game::IComponent), iconImage, titleText, canvasGroup, animationDuration,
            animationOpacityCurve, animationScaleCurve, animationIncrementPosY, animationIncrementPosYCurve);
ZX_NON_NEGATIVE(PopUpPanelComponent, animationDuration);
ZX_REGISTER(PopUpPanelComponent_Special, ZX_BASES(game::PopUpPanelComponent, game::IComponent), upperText);

}  // namespace game
