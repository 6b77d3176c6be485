/*
 * Registers the special panel record with its bases, naming no fields.
 */
#include "game/ui/PopUpPanelComponent_Special.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PopUpPanelComponent_Special, ZX_BASES(game::PopUpPanelComponent, game::IComponent));

}  // namespace game
