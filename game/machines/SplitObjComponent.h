#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct SplitObjComponent : IComponent {};

class SplitObjComponentGroup : public ComponentGroup1<SplitObjComponentGroup, SplitObjComponent> {};

}  // namespace game
