/*
 * Moves or scales a transform in x and y along an ease curve, frame by frame. All six public
 * functions end in the one Animate routine and differ in the Quantity they pass and in who runs
 * it: the overloads taking a host start it through Restart, the others hand the routine back for
 * the caller to start. Read and Write alone map a Quantity to a transform property, so a new one
 * needs a case in both.
 */
#include "corvash/CorAnimUtility2D.h"

#include "corvash/CoroutineUtility.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Time.h"

namespace corvash {

namespace {

enum class Quantity { LocalScale, LocalPosition, Position };

engine::Vector3 Read(const engine::Transform& t, Quantity q) {
    switch (q) {
        case Quantity::LocalScale: return t.localScale();
        case Quantity::LocalPosition: return t.localPosition();
        case Quantity::Position: return t.position();
    }
    // Reached only for a value outside the three enumerators; Write sets nothing for such a value.
    return {};
}

void Write(engine::Transform& t, Quantity q, const engine::Vector3& v) {
    switch (q) {
        case Quantity::LocalScale: t.set_localScale(v); break;
        case Quantity::LocalPosition: t.set_localPosition(v); break;
        case Quantity::Position: t.set_position(v); break;
    }
}

// Takes everything by value: the coroutine frame outlives the call that made it.
engine::Routine Animate(engine::Ref<engine::Transform> transform, engine::Vector2 target, float duration,
                        EaseUtility::EaseType ease, Quantity quantity) {
    // The transform can be destroyed between the making of the routine and its first step, and
    // again during each wait below.
    if (!transform) co_return;
    const engine::Vector3 start = Read(*transform, quantity);
    // Each axis has its own curve from (0, start) to (duration, target). The start is fixed here,
    // so outside changes to x or y during the run are overwritten by the next step.
    const EaseUtility::Ease x(0.0f, start.x, duration, target.x, ease);
    const EaseUtility::Ease y(0.0f, start.y, duration, target.y, ease);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        if (!transform) co_return;
        // z is read afresh each frame, so other code may change it while the animation runs.
        const float z = Read(*transform, quantity).z;
        Write(*transform, quantity, {x.Evaluate(elapsed), y.Evaluate(elapsed), z});
        // Added after the write, so the first step shows time 0: with a duration of 0.1 and frames
        // of 0.04, the values set are those for 0, 0.04 and 0.08, and at 0.12 the loop ends.
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

engine::RoutineHandle Restart(engine::Behaviour& host, engine::Vector2 target, float duration,
                              const engine::RoutineHandle& stopCoroutine, EaseUtility::EaseType ease,
                              engine::Transform* transform, Quantity quantity) {
    engine::Transform& animated = transform ? *transform : host.transform();
    // The old routine is stopped before the new one starts and reads its start values, so a
    // restart in mid-run goes on from where the transform stands.
    return CoroutineUtility::RestartCoroutine(host, Animate(&animated, target, duration, ease, quantity),
                                              stopCoroutine);
}

}  // namespace

engine::RoutineHandle CorAnimUtility2D::ScalingTo(engine::Behaviour& host, engine::Vector2 target, float duration,
                                                  const engine::RoutineHandle& stopCoroutine,
                                                  EaseUtility::EaseType ease, engine::Transform* transform) {
    return Restart(host, target, duration, stopCoroutine, ease, transform, Quantity::LocalScale);
}

engine::RoutineHandle CorAnimUtility2D::MovingLocallyTo(engine::Behaviour& host, engine::Vector2 target,
                                                        float duration, const engine::RoutineHandle& stopCoroutine,
                                                        EaseUtility::EaseType ease, engine::Transform* transform) {
    return Restart(host, target, duration, stopCoroutine, ease, transform, Quantity::LocalPosition);
}

engine::RoutineHandle CorAnimUtility2D::MovingTo(engine::Behaviour& host, engine::Vector2 target, float duration,
                                                 const engine::RoutineHandle& stopCoroutine,
                                                 EaseUtility::EaseType ease, engine::Transform* transform) {
    return Restart(host, target, duration, stopCoroutine, ease, transform, Quantity::Position);
}

engine::Routine CorAnimUtility2D::ScalingTo(engine::Transform& transform, engine::Vector2 target, float duration,
                                            EaseUtility::EaseType ease) {
    return Animate(&transform, target, duration, ease, Quantity::LocalScale);
}

engine::Routine CorAnimUtility2D::MovingLocallyTo(engine::Transform& transform, engine::Vector2 target,
                                                  float duration, EaseUtility::EaseType ease) {
    return Animate(&transform, target, duration, ease, Quantity::LocalPosition);
}

engine::Routine CorAnimUtility2D::MovingTo(engine::Transform& transform, engine::Vector2 target, float duration,
                                           EaseUtility::EaseType ease) {
    return Animate(&transform, target, duration, ease, Quantity::Position);
}

}  // namespace corvash
