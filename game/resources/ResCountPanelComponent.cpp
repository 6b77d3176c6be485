/*
 * Registers the panel's authored fields; the bound item and the running beat are runtime state and
 * stay out.
 */
#include "game/resources/ResCountPanelComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace game {

ZX_REGISTER(ResCountPanelComponent, ZX_BASES(game::IComponent), autoInactiveIfZero, iconImage, countText, beatDuration,
            beatCurve);
ZX_NON_NEGATIVE(ResCountPanelComponent, beatDuration);

}  // namespace game
