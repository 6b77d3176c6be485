#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct BuffDropperComponent : IComponent {};

class BuffDropperComponentGroup : public ComponentGroup1<BuffDropperComponentGroup, BuffDropperComponent> {};

}  // namespace game
