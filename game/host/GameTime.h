#pragma once
#include <cstdint>

#include "engine/runtime/DateTime.h"

namespace game {

// The game clock: the device's local time, read at most once per rendered frame so that every
// reader within a frame sees the same instant. It lives for the whole process (reloads keep it).
// The save tree's "now" reads it too.
class GameTime {
public:
    static engine::DateTime Now();
    // The next read refreshes. Runs once at process start; a test that boots a fresh runtime
    // (whose frame counter starts again at 0) calls it too.
    static void Reset();

private:
    static inline engine::DateTime cachedNow{};
    static inline std::int64_t lastFrameCount = -1;
};

}  // namespace game
