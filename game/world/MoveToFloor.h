#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/LayerMask.h"

namespace game {

// Drops its object, once when it wakes, onto the first collider of `layerMask` within 100 units
// straight below, raised by `offsetY`.
class MoveToFloor : public engine::Behaviour {
public:
    static constexpr float MAX_DISTANCE = 100.0f;

    engine::LayerMask layerMask;
    float offsetY = 0.5f;

    void Awake() override;
};

}  // namespace game
