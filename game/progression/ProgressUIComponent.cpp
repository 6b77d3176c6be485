/*
 * Registers the progress bar's scene references and fill ratio by name; the run-time flag
 * isShowing is left out.
 */
#include "game/progression/ProgressUIComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/ScaleBounceAnimation.h"

namespace game {

ZX_REGISTER(ProgressUIComponent, ZX_BASES(game::IComponent), canvas, fillImage, fillText, fillScaleBounceAnimation,
            fillImageWidthRatio);

}  // namespace game
