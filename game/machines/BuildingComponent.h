#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct BuildingComponent : IComponent {};

class BuildingComponentGroup : public ComponentGroup1<BuildingComponentGroup, BuildingComponent> {};

}  // namespace game
