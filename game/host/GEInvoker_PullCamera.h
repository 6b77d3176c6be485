#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Pulls the follow camera back by `pullDistance` units.
class GEInvoker_PullCamera : public engine::Behaviour {
public:
    float pullDistance = 5.0f;

    void InvokeGE();
};

}  // namespace game
