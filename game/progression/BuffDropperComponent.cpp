#include "game/progression/BuffDropperComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(BuffDropperComponent, ZX_BASES(game::IComponent));

}  // namespace game
