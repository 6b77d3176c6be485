#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct ResConverterComponent : IComponent {};

class ResConverterComponentGroup : public ComponentGroup1<ResConverterComponentGroup, ResConverterComponent> {};

}  // namespace game
