#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class GameManager;

// Lets scene events (animation or timeline events bound in the editor) of an estate unlock the
// price point on its own entity. Both calls are defined with the host.
class Estate : public engine::Behaviour {
public:
    Estate() = default;
    // A copy looks the host up again.
    Estate(const Estate& other) : engine::Behaviour(other) {}

    // Kept after the first successful search.
    engine::Ref<GameManager> gameManager;

    void EnableBuildingTransactor();
};

// An estate whose scene events start the parking lot's buff dropper on its entity.
class Estate_ParkingLot : public Estate {
public:
    void ActivateBuffDropperParkingLot();
};

}  // namespace game
