#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct ResTraderComponent : IComponent {};

class ResTraderComponentGroup : public ComponentGroup1<ResTraderComponentGroup, ResTraderComponent> {};

}  // namespace game
