#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct SelfExploderComponent : IComponent {};

class SelfExploderComponentGroup : public ComponentGroup1<SelfExploderComponentGroup, SelfExploderComponent> {};

}  // namespace game
