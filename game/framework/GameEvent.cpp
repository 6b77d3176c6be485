#include "game/framework/GameEvent.h"

namespace game {

// OnSetupEntity stays set for the bus's life, even after every listener has left.
GameEvent::GameEvent() {
    OnSetupEntity += [](Entity*) {};
}

GameEvent::~GameEvent() = default;

}  // namespace game
