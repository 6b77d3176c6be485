#include "game/dormant/CameraInterestPosComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(CameraInterestPosComponent, ZX_BASES(game::IComponent));

}  // namespace game
