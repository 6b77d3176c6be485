/*
 * Moves an icon copy in two overlapping-free steps of thought: a burst routine scales it up while
 * pushing it outwards, and a flight routine later carries it to the target while shrinking it.
 * PlayFlyingAnimations prepares the copy, starts both on the runner and waits for the flight,
 * which also destroys the copy. The routines share no state but the copy's transform, so the
 * flight begins from the position and size it finds there. Each checks the copy again after a
 * wait, since it may be destroyed at any time.
 */
#include "game/ui/FlyingIconAnimations.h"

#include <cmath>
#include <numbers>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace game {

engine::Vector2 FlyingIconAnimations::GetVectorFromDegrees(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

engine::AnimationCurve FlyingIconAnimations::CreateHalfEaseOut(float startTime, float startValue, float endTime,
                                                               float endValue) {
    // For (0, 1, 0.5, 0) the middle is 0.25 and the last slope is (0 - 1) / 0.25 = -4, so the
    // curve stays near 1 until 0.25 and then drops to 0. A zero-length span uses slope 0 instead
    // of dividing by zero.
    const float middle = (startTime + endTime) / 2.0f;
    // Each key takes the slope towards its left neighbour when it is added, as keys added one by
    // one do; the first key has none. Then the start's out tangent and the middle's in tangent
    // are fixed, which keeps the first half close to the start value.
    const float last = endTime > middle ? (endValue - startValue) / (endTime - middle) : 0.0f;
    return engine::AnimationCurve({engine::Keyframe(startTime, startValue, 0.0f, 0.5f),
                                   engine::Keyframe(middle, startValue, 0.5f, 0.0f),
                                   engine::Keyframe(endTime, endValue, last, last)});
}

engine::Routine FlyingIconAnimations::PlayFlyingAnimations(engine::Behaviour& runner,
                                                           engine::Ref<engine::GameObject> copy, engine::Vector3 start,
                                                           float radius, int index, float duration,
                                                           engine::Ref<engine::Transform> target) {
    if (!copy) co_return;
    copy->transform().set_position(start);
    // Zero scale keeps the copy invisible through the burst's random wait.
    copy->transform().set_localScale(engine::Vector3::zero());
    runner.StartCoroutine(PlayAnimationGetsBigInRadius(copy, radius, index, duration / 2.0f));
    const engine::RoutineHandle move =
        runner.StartCoroutine(PlayAnimationFlyToTarget(copy, target, duration / 2.0f + 0.1f, duration / 2.0f));
    // The flight is the one to wait for because it ends last. With a duration of 1, it starts
    // after 0.6 to 0.8 seconds and runs for 0.5, so the wait ends at about 1.1 to 1.3 seconds.
    co_await engine::WaitRoutine{move};
}

engine::Routine FlyingIconAnimations::PlayAnimationGetsBigInRadius(engine::Ref<engine::GameObject> copy, float radius,
                                                                   int index, float length) {
    // The random wait staggers copies that were launched in the same frame.
    co_await engine::WaitForSeconds{engine::Random::Range(0.0f, 0.2f)};
    if (!copy) co_return;
    // The step is drawn anew for each copy, which makes the fan slightly irregular: index 0 goes
    // straight right, index 3 lands between 90 and 120 degrees.
    const int step = engine::Random::Range(30, 40);
    const engine::Vector2 direction = GetVectorFromDegrees(static_cast<float>(step * index));
    const engine::Vector3 p = copy->transform().position();
    const engine::AnimationCurve scale = engine::AnimationCurve::EaseInOut(0, 0, length, 1);
    // With p.x = 200, a radius of 100 and index 0, x eases from 200 to 300 while y stays put.
    const engine::AnimationCurve x = engine::AnimationCurve::EaseInOut(0, p.x, length, p.x + radius * direction.x);
    const engine::AnimationCurve y = engine::AnimationCurve::EaseInOut(0, p.y, length, p.y + radius * direction.y);
    // The loop ends before evaluating the curves at `length`, so the last written position can
    // fall just short of the full radius. A length of 0 skips it altogether.
    for (float time = 0.0f; time < length && copy;) {
        const float s = scale.Evaluate(time);
        copy->transform().set_localScale({s, s, 0.0f});
        copy->transform().set_position({x.Evaluate(time), y.Evaluate(time), 0.0f});
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

engine::Routine FlyingIconAnimations::PlayAnimationFlyToTarget(engine::Ref<engine::GameObject> copy,
                                                               engine::Ref<engine::Transform> target, float delay,
                                                               float length) {
    co_await engine::WaitForSeconds{delay + engine::Random::Range(0.0f, 0.2f)};
    if (!copy) co_return;
    // Start and end are sampled once, after the delay; a target that moves later is not followed.
    const engine::Vector3 p = copy->transform().position();
    // A target gone meanwhile: the copy shrinks where it is.
    const engine::Vector3 end = target ? target->position() : p;
    // Shrinking starts from the copy's present scale, so there is no jump in size if the burst
    // stopped short of 1.
    const engine::AnimationCurve scale = CreateHalfEaseOut(0, copy->transform().localScale().x, length, 0);
    const engine::AnimationCurve x = engine::AnimationCurve::EaseInOut(0, p.x, length, end.x);
    const engine::AnimationCurve y = engine::AnimationCurve::EaseInOut(0, p.y, length, end.y);
    for (float time = 0.0f; time < length && copy;) {
        const float s = scale.Evaluate(time);
        copy->transform().set_localScale({s, s, 0.0f});
        copy->transform().set_position({x.Evaluate(time), y.Evaluate(time), 0.0f});
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // Reached even when length is 0, so the copy does not outlive its flight.
    if (copy) engine::Destroy(copy.get());
}

}  // namespace game
