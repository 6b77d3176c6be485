#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/machines/BuildingTag.h"

namespace game {

struct BuildingComponent : IComponent {
    BuildingTag* buildingTag = nullptr;
};

class BuildingComponentGroup : public ComponentGroup1<BuildingComponentGroup, BuildingComponent> {};

}  // namespace game
