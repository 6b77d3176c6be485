#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// Counts the work running off the main thread (`Task::Run`). A headless runner that simulates
// frames faster than real time waits here for a worker to finish, so that its result lands on
// the same frame on every run.
namespace Workers {

// Workers started and not yet finished.
int running();
// Blocks until no worker is running or `timeout` has passed; true when none is running.
bool WaitIdle(std::chrono::milliseconds timeout);

namespace detail {
void Started();
void Finished();

// The frame a task was started in, for the rule that its result reaches the main thread in a later
// frame; kNoFrame outside a running frame loop.
inline constexpr std::uint64_t kNoFrame = ~std::uint64_t{0};
std::uint64_t CurrentFrame();
// Whether a task started in `startFrame` may hand its result to the main thread now.
bool PastStartFrame(std::uint64_t startFrame);
}  // namespace detail

}  // namespace Workers
}  // namespace engine
