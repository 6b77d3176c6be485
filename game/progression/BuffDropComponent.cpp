#include "game/progression/BuffDropComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(BuffDropComponent, ZX_BASES(game::IComponent));

}  // namespace game
