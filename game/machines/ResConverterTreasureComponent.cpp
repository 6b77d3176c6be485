#include "game/machines/ResConverterTreasureComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/resources/ResItem.h"

namespace game {

ZX_REGISTER(ResConverterTreasureComponent, ZX_BASES(game::IComponent), id, targetTreasures);

}  // namespace game
