/*
 * Registers the maps screen's authored fields with the type registry, leaving out isShowing and
 * the sequence as runtime state.
 */
#include "game/world/ui/MapsUIComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/ui/MapsCountryPanel.h"
#include "game/world/ui/MapsDetailPanel.h"

namespace game {

ZX_REGISTER(MapsUIComponent, ZX_BASES(game::IComponent), canvas, canvasGroup, hideButton, usmCountryPanel,
            detailPanel);

}  // namespace game
