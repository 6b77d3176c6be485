#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct UpgradeDotPoleComponent : IComponent {};

class UpgradeDotPoleComponentGroup : public ComponentGroup1<UpgradeDotPoleComponentGroup, UpgradeDotPoleComponent> {};

}  // namespace game
