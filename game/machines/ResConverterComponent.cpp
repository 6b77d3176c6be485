#include "game/machines/ResConverterComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResConverterComponent, ZX_BASES(game::IComponent));

}  // namespace game
