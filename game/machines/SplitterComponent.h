#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct SplitterComponent : IComponent {};

class SplitterComponentGroup : public ComponentGroup1<SplitterComponentGroup, SplitterComponent> {};

}  // namespace game
