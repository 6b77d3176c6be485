/*
 * Caches the device clock per frame and, at process start, installs itself as the save clock's
 * source, so both give the same instant within a frame.
 */
#include "game/host/GameTime.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "game/save/SaveClock.h"

namespace game {

namespace {
const engine::ProcessStart kInstallGameClock([] {
    GameTime::Reset();
    SaveClock::SetSource(&GameTime::Now);
});
}  // namespace

engine::DateTime GameTime::Now() {
    // Outside a runtime there are no frames to cache by.
    if (!engine::Runtime::exists()) return engine::DeviceClock::Now();
    const auto frame = static_cast<std::int64_t>(engine::Time::frameCount());
    if (frame != lastFrameCount) {
        cachedNow = engine::DeviceClock::Now();
        lastFrameCount = frame;
    }
    return cachedNow;
}

void GameTime::Reset() {
    cachedNow = engine::DateTime();
    // Frame counts are not negative, so -1 matches none and forces a fresh read.
    lastFrameCount = -1;
}

}  // namespace game
