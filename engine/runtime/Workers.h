#pragma once
#include <chrono>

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
}  // namespace detail

}  // namespace Workers
}  // namespace engine
