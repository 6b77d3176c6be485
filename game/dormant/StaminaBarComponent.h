#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct StaminaBarComponent : IComponent {};

class StaminaBarComponentGroup : public ComponentGroup1<StaminaBarComponentGroup, StaminaBarComponent> {};

}  // namespace game
