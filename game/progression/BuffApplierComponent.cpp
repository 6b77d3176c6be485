#include "game/progression/BuffApplierComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(BuffApplierComponent, ZX_BASES(game::IComponent));

}  // namespace game
