#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct StaticDotPoleComponent : IComponent {};

class StaticDotPoleComponentGroup : public ComponentGroup1<StaticDotPoleComponentGroup, StaticDotPoleComponent> {};

}  // namespace game
