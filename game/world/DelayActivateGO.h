#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Activates its objects `delay` seconds (scaled game time) after ActivateGOs is called; the wait
// is a routine on this object, so deactivating it cancels the activation.
class DelayActivateGO : public engine::Behaviour {
public:
    float delay = 3.0f;
    std::vector<engine::Ref<engine::GameObject>> gos;

    // Called by scene reactions.
    void ActivateGOs();
};

}  // namespace game
