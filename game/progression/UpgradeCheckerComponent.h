#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct UpgradeCheckerComponent : IComponent {};

class UpgradeCheckerComponentGroup : public ComponentGroup1<UpgradeCheckerComponentGroup, UpgradeCheckerComponent> {};

}  // namespace game
