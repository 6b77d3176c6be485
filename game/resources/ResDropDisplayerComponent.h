#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct ResDropDisplayerComponent : IComponent {};

class ResDropDisplayerComponentGroup : public ComponentGroup1<ResDropDisplayerComponentGroup, ResDropDisplayerComponent> {};

}  // namespace game
