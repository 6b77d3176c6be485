#pragma once
#include <cstdint>
#include <vector>

namespace game {

// The phone's vibrator, reached through the engine's device bridge. A device that reports no
// vibrator is left alone: every call is then skipped.
class AndroidVibration {
public:
    static bool HasVibrator();
    // The operating system's API level (the build version's SDK number).
    static int ApiLevel();
    static void Vibrate(std::int64_t milliseconds);
    // Milliseconds wait, vibrate, wait, vibrate, ...; repeat -1 plays the pattern once.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static void Cancel();
};

}  // namespace game
