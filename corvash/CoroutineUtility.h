#pragma once
#include <functional>

#include "engine/runtime/Routine.h"

namespace engine {
class Behaviour;
}

namespace corvash {

// Timed routines on a host behaviour; they stop when the host's object is deactivated or the
// host is destroyed. An empty handle stands for "no routine".
class CoroutineUtility {
public:
    // Stops `stopCoroutine` (when not empty; an ended one is harmless), then starts `routine`.
    static engine::RoutineHandle RestartCoroutine(engine::Behaviour& host, engine::Routine routine,
                                                  const engine::RoutineHandle& stopCoroutine);
    static void StopCoroutineIfExists(engine::Behaviour& host, const engine::RoutineHandle& routine);

    // Waits `delay` seconds of scaled game time (0 still waits until the next frame), then calls
    // `onFinished` once.
    static engine::Routine Delay(float delay, std::function<void()> onFinished);
    static void StartDelay(engine::Behaviour& host, float delay, std::function<void()> onFinished);

    // Once per frame without end, starting in the frame it is started: t := onUpdate(t) +
    // frame delta time, so the callback sees the accumulated time and may reset it.
    static engine::Routine Update(std::function<float(float)> onUpdate);
    static void StartUpdate(engine::Behaviour& host, std::function<float(float)> onUpdate);
};

}  // namespace corvash
