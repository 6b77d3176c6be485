#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct ResKeeperComponent : IComponent {};

class ResKeeperComponentGroup : public ComponentGroup1<ResKeeperComponentGroup, ResKeeperComponent> {};

}  // namespace game
