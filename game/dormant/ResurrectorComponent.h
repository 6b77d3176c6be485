#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct ResurrectorComponent : IComponent {};

class ResurrectorComponentGroup : public ComponentGroup1<ResurrectorComponentGroup, ResurrectorComponent> {};

}  // namespace game
