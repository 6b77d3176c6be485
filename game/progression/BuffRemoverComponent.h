#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct BuffRemoverComponent : IComponent {};

class BuffRemoverComponentGroup : public ComponentGroup1<BuffRemoverComponentGroup, BuffRemoverComponent> {};

}  // namespace game
