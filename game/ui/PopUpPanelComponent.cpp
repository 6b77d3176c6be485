#include "game/ui/PopUpPanelComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PopUpPanelComponent, ZX_BASES(game::IComponent));

}  // namespace game
