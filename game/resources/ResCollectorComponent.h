#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct ResCollectorComponent : IComponent {};

class ResCollectorComponentGroup : public ComponentGroup1<ResCollectorComponentGroup, ResCollectorComponent> {};

}  // namespace game
