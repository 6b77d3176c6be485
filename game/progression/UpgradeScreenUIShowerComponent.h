#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct UpgradeScreenUIShowerComponent : IComponent {};

class UpgradeScreenUIShowerComponentGroup : public ComponentGroup1<UpgradeScreenUIShowerComponentGroup, UpgradeScreenUIShowerComponent> {};

}  // namespace game
