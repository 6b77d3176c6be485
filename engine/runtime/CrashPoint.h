#pragma once
#include <string>
#include <string_view>

namespace engine::CrashPoint {

// A test hook for crash tests: when a point is armed, reaching a point of that name kills the
// process at once (SIGKILL: no destructors, no buffered output, no pending file work), as the
// system or a dead battery would. Nothing is armed unless a test program asks.
void Arm(std::string name);
void Reach(std::string_view name);

}  // namespace engine::CrashPoint
