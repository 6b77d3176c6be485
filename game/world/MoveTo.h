#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Follows `target` at up to `speed` units per second.
class MoveTo : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float speed = 10.0f;

    void Update() override;
};

}  // namespace game
