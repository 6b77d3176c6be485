/*
 * Registers the menu's canvas and button references; isShowing is not listed.
 */
#include "game/ui/MenuButtonsUIComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(MenuButtonsUIComponent, ZX_BASES(game::IComponent), canvas, upgradeMagnetButton, collectionButton,
            shopButton, mapsButton);

}  // namespace game
