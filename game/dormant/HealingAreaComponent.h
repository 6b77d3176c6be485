#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct HealingAreaComponent : IComponent {};

class HealingAreaComponentGroup : public ComponentGroup1<HealingAreaComponentGroup, HealingAreaComponent> {};

}  // namespace game
