#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct BuildingTransactorComponent : IComponent {};

class BuildingTransactorComponentGroup : public ComponentGroup1<BuildingTransactorComponentGroup, BuildingTransactorComponent> {};

}  // namespace game
