/*
 * Registers the dialog's references by name; its running state, such as the queue and the pending
 * reward, is not listed.
 */
#include "game/ui/YouGetUIComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace game {

ZX_REGISTER(YouGetUIComponent, ZX_BASES(game::IComponent), canvas, animator, canvasGroup, getButtons, titleTexts,
            iconImage, countText);

}  // namespace game
