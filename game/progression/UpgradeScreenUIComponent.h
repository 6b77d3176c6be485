#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct UpgradeScreenUIComponent : IComponent {};

class UpgradeScreenUIComponentGroup : public ComponentGroup1<UpgradeScreenUIComponentGroup, UpgradeScreenUIComponent> {};

}  // namespace game
