/*
 * Keeps one armed name for the whole process; Reach with exactly that name writes a line to
 * stderr, flushes it and raises SIGKILL, and an empty name disarms it.
 */
#include "engine/runtime/CrashPoint.h"

#include <csignal>
#include <cstdio>

namespace engine::CrashPoint {
namespace {
std::string& Armed() {
    static std::string name;
    return name;
}
}  // namespace

void Arm(std::string name) { Armed() = std::move(name); }

void Reach(std::string_view name) {
    if (Armed().empty() || Armed() != name) return;
    std::fprintf(stderr, "crash point reached: %.*s\n", static_cast<int>(name.size()), name.data());
    std::fflush(stderr);
    std::raise(SIGKILL);
}

}  // namespace engine::CrashPoint
