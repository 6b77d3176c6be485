#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct ModelFaderComponent : IComponent {};

class ModelFaderComponentGroup : public ComponentGroup1<ModelFaderComponentGroup, ModelFaderComponent> {};

}  // namespace game
