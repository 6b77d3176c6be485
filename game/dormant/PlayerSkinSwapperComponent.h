#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct PlayerSkinSwapperComponent : IComponent {};

class PlayerSkinSwapperComponentGroup : public ComponentGroup1<PlayerSkinSwapperComponentGroup, PlayerSkinSwapperComponent> {};

}  // namespace game
