#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct GravityApplierComponent : IComponent {};

class GravityApplierComponentGroup : public ComponentGroup1<GravityApplierComponentGroup, GravityApplierComponent> {};

}  // namespace game
