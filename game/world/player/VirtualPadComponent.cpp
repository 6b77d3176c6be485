/*
 * Registers the joystick record and its four configured fields by type.
 */
#include "game/world/player/VirtualPadComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(VirtualPadComponent, ZX_BASES(game::IComponent), canvas, panel, pad, showCurve);

}  // namespace game
