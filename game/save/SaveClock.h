#pragma once
#include <functional>

#include "engine/runtime/DateTime.h"

namespace game {

// "Now" for the save tree's date operations. It reads the device clock until the game clock
// installs itself as the source (the game reads its dates once per frame from that clock).
class SaveClock {
public:
    static engine::DateTime Now();
    // An empty function goes back to the device clock.
    static void SetSource(std::function<engine::DateTime()> source);
};

}  // namespace game
