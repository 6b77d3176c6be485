#pragma once
#include "corvash/EaseUtility.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Behaviour;
class Transform;
}  // namespace engine

namespace corvash {

// Eased x-y animations of a transform, one step per frame; z is left as it is. A routine reads
// its start values when it starts, sets the value of every elapsed time below `duration` and
// ends (a duration of 0 or less changes nothing), so the last value set is the one of the last
// frame before `duration` rather than the target itself. It ends early when the transform is
// destroyed.
class CorAnimUtility2D {
public:
    // Restarted on `host` (stopping `stopCoroutine`); `transform` null animates the host's own.
    static engine::RoutineHandle ScalingTo(engine::Behaviour& host, engine::Vector2 target, float duration,
                                           const engine::RoutineHandle& stopCoroutine, EaseUtility::EaseType ease,
                                           engine::Transform* transform = nullptr);
    static engine::RoutineHandle MovingLocallyTo(engine::Behaviour& host, engine::Vector2 target, float duration,
                                                 const engine::RoutineHandle& stopCoroutine,
                                                 EaseUtility::EaseType ease, engine::Transform* transform = nullptr);
    static engine::RoutineHandle MovingTo(engine::Behaviour& host, engine::Vector2 target, float duration,
                                          const engine::RoutineHandle& stopCoroutine, EaseUtility::EaseType ease,
                                          engine::Transform* transform = nullptr);

    // The routines themselves, not started: local scale, local position, world position.
    static engine::Routine ScalingTo(engine::Transform& transform, engine::Vector2 target, float duration,
                                     EaseUtility::EaseType ease);
    static engine::Routine MovingLocallyTo(engine::Transform& transform, engine::Vector2 target, float duration,
                                           EaseUtility::EaseType ease);
    static engine::Routine MovingTo(engine::Transform& transform, engine::Vector2 target, float duration,
                                    EaseUtility::EaseType ease);
};

}  // namespace corvash
