#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct BuildingBuilderComponent : IComponent {};

class BuildingBuilderComponentGroup : public ComponentGroup1<BuildingBuilderComponentGroup, BuildingBuilderComponent> {};

}  // namespace game
