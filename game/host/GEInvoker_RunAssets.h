#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class GEInvokerSO;

// Runs designer actions (data assets) against the bus from a scene event, such as a pay point's
// completion revealing a menu button.
class GEInvoker_RunAssets : public engine::Behaviour {
public:
    std::vector<GEInvokerSO*> invokers;

    void InvokeGE();
};

}  // namespace game
