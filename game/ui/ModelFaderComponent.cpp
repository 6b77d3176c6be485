#include "game/ui/ModelFaderComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ModelFaderComponent, ZX_BASES(game::IComponent));

}  // namespace game
