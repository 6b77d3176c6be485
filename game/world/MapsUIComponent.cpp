/*
 * Registers the maps screen's canvas, canvas group, hide button and two panels by field name.
 */
#include "game/world/MapsUIComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/MapsCountryPanel.h"
#include "game/world/MapsDetailPanel.h"

namespace game {

ZX_REGISTER(MapsUIComponent, ZX_BASES(game::IComponent), canvas, canvasGroup, hideButton, usmCountryPanel,
            detailPanel);

}  // namespace game
