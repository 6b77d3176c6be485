#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "engine/core/EnumValues.h"

namespace game {

struct UpgradeScreenUIComponent : IComponent {
    enum class UpgradeScreenUIID { Zarvex = 0, Machine_A = 1, Machine_B = 2, Machine_C = 3, Machine_D = 4, Vehicle = 5 };
};
ZX_ENUM_VALUES(UpgradeScreenUIComponent::UpgradeScreenUIID, Zarvex, Machine_A, Machine_B, Machine_C, Machine_D, Vehicle);

class UpgradeScreenUIComponentGroup : public ComponentGroup1<UpgradeScreenUIComponentGroup, UpgradeScreenUIComponent> {};

}  // namespace game
