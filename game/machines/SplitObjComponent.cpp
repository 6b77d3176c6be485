#include "game/machines/SplitObjComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(SplitObjComponent, ZX_BASES(game::IComponent));

}  // namespace game
