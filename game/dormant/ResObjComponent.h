#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct ResObjComponent : IComponent {};

class ResObjComponentGroup : public ComponentGroup1<ResObjComponentGroup, ResObjComponent> {};

}  // namespace game
