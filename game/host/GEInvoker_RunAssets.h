#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class GEInvokerSO;

// Runs designer actions (data assets) against the bus from a scene event, and on every enabling
// when `invokeOnEnable` (under a building's finished model: its completion reveals a menu button).
class GEInvoker_RunAssets : public engine::Behaviour {
public:
    bool invokeOnEnable = false;
    std::vector<GEInvokerSO*> invokers;

    void OnEnable() override;
    void InvokeGE();
};

}  // namespace game
