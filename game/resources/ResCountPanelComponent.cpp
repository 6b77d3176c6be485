#include "game/resources/ResCountPanelComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResCountPanelComponent, ZX_BASES(game::IComponent));

}  // namespace game
