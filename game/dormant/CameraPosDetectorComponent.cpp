#include "game/dormant/CameraPosDetectorComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(CameraPosDetectorComponent, ZX_BASES(game::IComponent));

}  // namespace game
