#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct UpgradeHolderComponent : IComponent {};

class UpgradeHolderComponentGroup : public ComponentGroup1<UpgradeHolderComponentGroup, UpgradeHolderComponent> {};

}  // namespace game
