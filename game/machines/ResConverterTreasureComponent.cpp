#include "game/machines/ResConverterTreasureComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResConverterTreasureComponent, ZX_BASES(game::IComponent));

}  // namespace game
