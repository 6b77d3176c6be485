#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"
#include "game/machines/Machine.h"
#include "game/machines/ShopTable.h"

namespace game {

// On the parent object of a facility machine: the machine and its shop table.
class FacilityMachineGroup : public engine::Behaviour {
public:
    engine::Ref<EntityComponent> machineEC;
    engine::Ref<Machine> machine;
    engine::Ref<EntityComponent> shopTableEC;
    engine::Ref<ShopTable> shopTable;
};

}  // namespace game
