/*
 * Animates a transform's uniform scale along a curve, forwards or backwards, in a coroutine. The
 * delayed start and both directions share the handle corBounce, so starting one replaces whichever
 * is pending or running. The completion callback travels through the delay into Run, which calls
 * it only after reaching the final scale.
 */
#include "game/ui/ScaleBounceAnimation.h"

#include "corvash/CoroutineUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace game {

void ScaleBounceAnimation::Awake() {
    if (!target) target.reset(&transform());
}

void ScaleBounceAnimation::OnEnable() {
    if (isAutoStart) BounceWithDelay();
}

void ScaleBounceAnimation::BounceWithDelay(std::function<void()> onDone) {
    if (delay > 0.0f)
        corBounce = corvash::CoroutineUtility::RestartCoroutine(*this, DelayedBounce(std::move(onDone)), corBounce);
    else
        Bounce(std::move(onDone));
}

engine::Routine ScaleBounceAnimation::DelayedBounce(std::function<void()> onDone) {
    // Applied before the wait, so the target does not stay at its old size during the delay.
    SetScale(curve.Evaluate(0.0f));
    co_await engine::WaitForSeconds{delay};
    // Bounce replaces the routine held in corBounce, which is this one, so it has to stay the last
    // step.
    Bounce(std::move(onDone));
}

void ScaleBounceAnimation::Bounce(std::function<void()> onDone) {
    corBounce = corvash::CoroutineUtility::RestartCoroutine(*this, Run(false, std::move(onDone)), corBounce);
}

void ScaleBounceAnimation::BounceReversed(std::function<void()> onDone) {
    corBounce = corvash::CoroutineUtility::RestartCoroutine(*this, Run(true, std::move(onDone)), corBounce);
}

engine::Routine ScaleBounceAnimation::Run(bool reversed, std::function<void()> onDone) {
    if (!reversed) {
        // A duration of 0 or less skips the loop, and with it the division, and goes straight to
        // the final scale.
        for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
            SetScale(curve.Evaluate(t / duration));
            co_await engine::NextFrame{};
        }
        // Frames seldom land on the end: with 1.5 s and 0.4 s frames the last pass has t = 1.2,
        // curve position 0.8, so the end value is set here.
        SetScale(curve.Evaluate(1.0f));
    } else {
        for (float t = duration; t > 0.0f; t -= engine::Time::deltaTime()) {
            SetScale(curve.Evaluate(t / duration));
            co_await engine::NextFrame{};
        }
        SetScale(curve.Evaluate(0.0f));
    }
    if (onDone) onDone();
}

void ScaleBounceAnimation::Maximize() { SetScale(curve.Evaluate(1.0f)); }

void ScaleBounceAnimation::Minimize() {
    // Stopped first, or a running bounce would overwrite the scale on its next step; its onDone is
    // then not called.
    corvash::CoroutineUtility::StopCoroutineIfExists(*this, corBounce);
    corBounce = engine::RoutineHandle();
    SetScale(curve.Evaluate(0.0f));
}

bool ScaleBounceAnimation::IsMaximized() const { return IsAt(curve.Evaluate(1.0f)); }
bool ScaleBounceAnimation::IsMinimized() const { return IsAt(curve.Evaluate(0.0f)); }

void ScaleBounceAnimation::SetScale(float factor) {
    if (engine::Transform* t = target.get()) t->set_localScale(engine::Vector3::one() * factor);
}

bool ScaleBounceAnimation::IsAt(float factor) const {
    const engine::Transform* t = target.get();
    if (!t) return false;
    const engine::Vector3 d = t->localScale() - engine::Vector3::one() * factor;
    // Compares squared lengths, so the target counts as there within a distance of about 0.00001.
    return d.x * d.x + d.y * d.y + d.z * d.z < 9.9999994e-11f;
}

ZX_REGISTER(ScaleBounceAnimation, ZX_BASES(engine::Behaviour), target, isAutoStart, curve, delay, duration);

}  // namespace game
