#pragma once
#include "engine/core/Behaviour.h"

namespace game {

struct BuildingTransactorComponent;

// Scene script of a converter machine.
class Machine : public engine::Behaviour {
public:
    Machine() = default;
    Machine(const Machine& other) : engine::Behaviour(other) {}

    // The pay point that becomes payable once this machine is finished; set by the map rules.
    BuildingTransactorComponent* nextBuildingTransactorToEnable = nullptr;

    void Setup(BuildingTransactorComponent* nextBuildingTransactor);
    // Bound to the machine's scene events (its own pay point's all-paid event): makes the pay
    // point that the map rules chained after this machine payable. Nothing before Setup. Defined
    // with the host, which it finds among the loaded scenes.
    void EnableNextBuildingTransactor();
};

}  // namespace game
