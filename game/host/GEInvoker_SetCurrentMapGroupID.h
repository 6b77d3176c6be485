#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class Map;

// Travel: makes the map's group current (a groupless map's own id) and, unless told not to,
// saves and reloads the game into it.
class GEInvoker_SetCurrentMapGroupID : public engine::Behaviour {
public:
    ::game::Map* map = nullptr;
    bool reloadGame = true;

    ::game::Map* Map() const { return map; }
    void set_Map(::game::Map* value) { map = value; }

    void InvokeGE();
};

}  // namespace game
