/*
 * Registers the pop-up canvas record: the canvas and five panel templates, without its run-time
 * fields.
 */
#include "game/ui/PopUpUIComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/framework/EntityComponent.h"

namespace game {

ZX_REGISTER(PopUpUIComponent, ZX_BASES(game::IComponent), canvas, panelPrefab, panelPrefab_Calm, panelPrefab_Special,
            panelPrefab_Message, panelPrefab_Success);

}  // namespace game
