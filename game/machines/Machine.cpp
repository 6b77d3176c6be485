#include "game/machines/Machine.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void Machine::Setup(BuildingTransactorComponent* nextBuildingTransactor) {
    nextBuildingTransactorToEnable = nextBuildingTransactor;
}

ZX_REGISTER(Machine, ZX_BASES(engine::Behaviour));

}  // namespace game
