#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// Pushes the listed bodies away from its object with one impulse per frame for `duration`
// seconds after every enabling; the total push therefore grows with the frame rate.
class RadialForce : public engine::Behaviour {
public:
    float force = 10.0f;
    float duration = 1.0f;
    std::vector<engine::Ref<engine::Rigidbody>> targetRBs;

    float timer = 0.0f;

    void OnEnable() override;
    void Update() override;
};

}  // namespace game
