#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct ResDropComponent : IComponent {};

class ResDropComponentGroup : public ComponentGroup1<ResDropComponentGroup, ResDropComponent> {};

}  // namespace game
