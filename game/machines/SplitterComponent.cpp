#include "game/machines/SplitterComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(SplitterComponent, ZX_BASES(game::IComponent));

}  // namespace game
