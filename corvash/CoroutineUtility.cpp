/*
 * Starts, replaces and stops routines on a host behaviour, and builds two of its own: a one-shot
 * delay and an endless per-frame update. Callbacks are moved into the coroutine's frame, so they
 * live as long as it does.
 */
#include "corvash/CoroutineUtility.h"

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/runtime/Time.h"

namespace corvash {

engine::RoutineHandle CoroutineUtility::RestartCoroutine(engine::Behaviour& host, engine::Routine routine,
                                                         const engine::RoutineHandle& stopCoroutine) {
    if (stopCoroutine) host.StopCoroutine(stopCoroutine);
    return host.StartCoroutine(std::move(routine));
}

void CoroutineUtility::StopCoroutineIfExists(engine::Behaviour& host, const engine::RoutineHandle& routine) {
    if (routine) host.StopCoroutine(routine);
}

engine::Routine CoroutineUtility::Delay(float delay, std::function<void()> onFinished) {
    co_await engine::WaitForSeconds{delay};
    // onFinished must hold a callable: an empty std::function throws when called.
    onFinished();
}

void CoroutineUtility::StartDelay(engine::Behaviour& host, float delay, std::function<void()> onFinished) {
    host.StartCoroutine(Delay(delay, std::move(onFinished)));
}

engine::Routine CoroutineUtility::Update(std::function<float(float)> onUpdate) {
    float t = 0.0f;
    for (;;) {
        // With frames of 0.02 and a callback that returns its argument, the callback sees 0, 0.02,
        // 0.04; returning 0 makes the next argument 0.02.
        t = onUpdate(t) + engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

void CoroutineUtility::StartUpdate(engine::Behaviour& host, std::function<float(float)> onUpdate) {
    host.StartCoroutine(Update(std::move(onUpdate)));
}

}  // namespace corvash
