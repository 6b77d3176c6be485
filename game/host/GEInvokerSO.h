#pragma once
#include "engine/core/Asset.h"

namespace game {

struct GameEvent;

// A designer-configured action that quests and upgrades run against the bus. Assets hold no
// run-time state, so one asset may be shared and run any number of times.
class GEInvokerSO : public engine::Asset {
public:
    // Does nothing with a null bus.
    virtual void InvokeGE(GameEvent* gameEvent) = 0;
};

}  // namespace game
