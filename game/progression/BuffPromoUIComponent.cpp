/*
 * Registers the references and timings of the promotion record; the runtime counters are left out
 * and set by the system.
 */
#include "game/progression/BuffPromoUIComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/progression/BuffPromo.h"
#include "game/progression/BuffPromoPanel.h"

namespace game {

ZX_REGISTER(BuffPromoUIComponent, ZX_BASES(game::IComponent), canvas, buffPromoList, buffPromoPanels,
            initialDelayToShow, showInterval, showDuration, restDuration);

}  // namespace game
