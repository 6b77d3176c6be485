#include "game/machines/VehicleWreckingBallComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(VehicleWreckingBallComponent, ZX_BASES(game::IComponent));

}  // namespace game
