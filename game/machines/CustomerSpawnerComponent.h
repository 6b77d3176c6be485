#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct CustomerSpawnerComponent : IComponent {};

class CustomerSpawnerComponentGroup : public ComponentGroup1<CustomerSpawnerComponentGroup, CustomerSpawnerComponent> {};

}  // namespace game
