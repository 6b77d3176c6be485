#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct UpgradeScreenUIComponent : IComponent {
    enum class UpgradeScreenUIID { Zarvex = 0, Machine_A = 1, Machine_B = 2, Machine_C = 3, Machine_D = 4, Vehicle = 5 };
};

class UpgradeScreenUIComponentGroup : public ComponentGroup1<UpgradeScreenUIComponentGroup, UpgradeScreenUIComponent> {};

}  // namespace game
