#include "game/machines/SplitFragsComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(SplitFragsComponent, ZX_BASES(game::IComponent));

}  // namespace game
