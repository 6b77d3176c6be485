#pragma once
#include "game/dormant/DormantEvents.h"
#include "game/framework/FrameworkEvents.h"
#include "game/machines/MachineEvents.h"
#include "game/progression/ProgressionEvents.h"
#include "game/resources/ResourceEvents.h"
#include "game/save/SaveEvents.h"
#include "game/services/ServiceEvents.h"
#include "game/shop/ShopEvents.h"
#include "game/ui/UIEvents.h"
#include "game/world/WorldEvents.h"

namespace game {

// The one bus: each subsystem declares its fields in its own block. A field without a handler
// does nothing when raised, and a query without an owner returns its result type's default.
struct GameEvent : FrameworkEvents,
                   SaveEvents,
                   WorldEvents,
                   ResourceEvents,
                   MachineEvents,
                   ProgressionEvents,
                   UIEvents,
                   ShopEvents,
                   ServiceEvents,
                   DormantEvents {
    // Out of line, so that the bus's hundreds of fields are built and torn down in one source
    // rather than in every source that holds a bus.
    GameEvent();
    ~GameEvent();
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;
};

}  // namespace game
