/*
 * Keeps a mutex-guarded count of running workers for WaitIdle to sleep on, and compares frame
 * numbers to hold a task's result back during its starting frame.
 */
#include "engine/runtime/Workers.h"

#include <condition_variable>
#include <mutex>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine::Workers {
namespace {

std::mutex gMutex;
std::condition_variable gIdle;
int gRunning = 0;

}  // namespace

int running() {
    std::lock_guard lock(gMutex);
    return gRunning;
}

bool WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(gMutex);
    return gIdle.wait_for(lock, timeout, [] { return gRunning == 0; });
}

namespace detail {

// Task::Run counts before launching, so a quick worker cannot bring the count below zero. Each
// call needs one matching Finished.
void Started() {
    std::lock_guard lock(gMutex);
    ++gRunning;
}

std::uint64_t CurrentFrame() { return Runtime::exists() ? Time::frameCount() : kNoFrame; }

bool PastStartFrame(std::uint64_t startFrame) { return startFrame == kNoFrame || CurrentFrame() != startFrame; }

void Finished() {
    std::lock_guard lock(gMutex);
    if (--gRunning == 0) gIdle.notify_all();
}

}  // namespace detail
}  // namespace engine::Workers
