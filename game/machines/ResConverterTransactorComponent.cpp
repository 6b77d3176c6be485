#include "game/machines/ResConverterTransactorComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResConverterTransactorComponent, ZX_BASES(game::IComponent));

}  // namespace game
