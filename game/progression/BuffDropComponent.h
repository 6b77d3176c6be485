#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct BuffDropComponent : IComponent {};

class BuffDropComponentGroup : public ComponentGroup1<BuffDropComponentGroup, BuffDropComponent> {};

}  // namespace game
