#include "game/dormant/ResObjComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResObjComponent, ZX_BASES(game::IComponent));

}  // namespace game
