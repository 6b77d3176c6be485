#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct SplitFragsComponent : IComponent {};

class SplitFragsComponentGroup : public ComponentGroup1<SplitFragsComponentGroup, SplitFragsComponent> {};

}  // namespace game
