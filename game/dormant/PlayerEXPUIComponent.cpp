/*
 * Registers the experience panel's references with the type registry: its animators, level text,
 * fill image and what the flying ball icons need.
 */
#include "game/dormant/PlayerEXPUIComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/FlyingIconAnimator.h"

namespace game {

ZX_REGISTER(PlayerEXPUIComponent, ZX_BASES(game::IComponent), panelAnimator, levelText, fillImage, flyingIconAnimator,
            flyingTargetPos, expBallIcon, levelUpPanelAnimator);

}  // namespace game
