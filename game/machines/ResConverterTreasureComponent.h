#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct ResConverterTreasureComponent : IComponent {};

class ResConverterTreasureComponentGroup : public ComponentGroup1<ResConverterTreasureComponentGroup, ResConverterTreasureComponent> {};

}  // namespace game
