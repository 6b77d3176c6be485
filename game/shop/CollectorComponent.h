#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct CollectorComponent : IComponent {};

class CollectorComponentGroup : public ComponentGroup1<CollectorComponentGroup, CollectorComponent> {};

}  // namespace game
