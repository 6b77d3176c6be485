#include "game/machines/ResTraderComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResTraderComponent, ZX_BASES(game::IComponent));

}  // namespace game
