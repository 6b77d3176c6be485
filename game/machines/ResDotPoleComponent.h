#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct ResDotPoleComponent : IComponent {};

class ResDotPoleComponentGroup : public ComponentGroup1<ResDotPoleComponentGroup, ResDotPoleComponent> {};

}  // namespace game
