#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct HealthComponent : IComponent {};

class HealthComponentGroup : public ComponentGroup1<HealthComponentGroup, HealthComponent> {};

}  // namespace game
