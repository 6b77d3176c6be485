#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct BuffApplierComponent : IComponent {};

class BuffApplierComponentGroup : public ComponentGroup1<BuffApplierComponentGroup, BuffApplierComponent> {};

}  // namespace game
