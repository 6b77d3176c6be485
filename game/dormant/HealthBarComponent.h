#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct HealthBarComponent : IComponent {};

class HealthBarComponentGroup : public ComponentGroup1<HealthBarComponentGroup, HealthBarComponent> {};

}  // namespace game
