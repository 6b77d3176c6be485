#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct ResConverterToKeeperComponent : IComponent {};

class ResConverterToKeeperComponentGroup : public ComponentGroup1<ResConverterToKeeperComponentGroup, ResConverterToKeeperComponent> {};

}  // namespace game
