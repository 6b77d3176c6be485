/*
 * Registers the group's four references, to machine and shop table, by name.
 */
#include "game/machines/FacilityMachineGroup.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(FacilityMachineGroup, ZX_BASES(engine::Behaviour), machineEC, machine, shopTableEC, shopTable);

}  // namespace game
