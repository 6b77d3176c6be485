#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

// Spins its object about its own axes: `rotateVector` × `speed` degrees per second.
class Rotate : public engine::Behaviour {
public:
    float speed = 10.0f;
    engine::Vector3 rotateVector;

    void Update() override;
};

}  // namespace game
