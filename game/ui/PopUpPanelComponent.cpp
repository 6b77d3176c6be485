#include "game/ui/PopUpPanelComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PopUpPanelComponent, ZX_BASES(game::IComponent));
ZX_REGISTER(PopUpPanelComponent_Special, ZX_BASES(game::PopUpPanelComponent, game::IComponent));

}  // namespace game
