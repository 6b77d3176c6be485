/*
 * Poses a health bar from curves sampled over normalized time. The base update calls the
 * subclass's Step on each update and its End once at the duration; both write straight to the
 * bar's transforms and skip a missing one.
 */
#include "game/dormant/HealthBarAnimationState.h"

#include <algorithm>

#include "game/dormant/HealthBarComponent.h"

namespace game {

void HealthBarAnimationState::OnUpdate(float deltaTime) {
    // Runs before the clock advances, so the first update shows t = 0. For 0.15 s and frames of
    // 0.1 s, the steps are 0 and 0.67; the second update then clamps the time to 0.15 and calls
    // End.
    Step(Time / Duration());
    Time = std::min(Time + deltaTime, Duration());
    if (Time >= Duration() && !IsDone) {
        End();
        // Set before the callback, so a handler that looks at the state finds it finished.
        IsDone = true;
        if (OnDone) OnDone();
    }
}

AnimationState_Show::AnimationState_Show(HealthBarComponent* component, const engine::AnimationCurve& scaleCurve)
    : HealthBarAnimationState(component), ScaleCurve(scaleCurve) {
    // Collapsed at once, so the bar does not show at its old scale before the first update.
    if (Component->fillParent) Component->fillParent->set_localScale(engine::Vector3::zero());
}

void AnimationState_Show::Step(float t) {
    if (Component->fillParent) Component->fillParent->set_localScale(engine::Vector3::one() * ScaleCurve.Evaluate(t));
}

void AnimationState_Show::End() {
    if (Component->fillParent) Component->fillParent->set_localScale(engine::Vector3::one());
}

void AnimationState_Hide::Step(float t) {
    // Reads the curve backwards: at t = 0.25 it samples 0.75.
    if (Component->fillParent)
        Component->fillParent->set_localScale(engine::Vector3::one() * ScaleCurve.Evaluate(1.0f - t));
}

void AnimationState_Hide::End() {
    if (Component->fillParent) Component->fillParent->set_localScale(engine::Vector3::zero());
}

AnimationState_KO::AnimationState_KO(HealthBarComponent* component, const engine::AnimationCurve& scaleCurve,
                                     const engine::AnimationCurve& rotationCurve)
    : HealthBarAnimationState(component), ScaleCurve(scaleCurve), RotationCurve(rotationCurve) {
    if (Component->koParent) Component->koParent->set_localScale(engine::Vector3::zero());
}

void AnimationState_KO::Step(float t) {
    engine::Transform* ko = Component->koParent.get();
    if (!ko) return;
    ko->set_localScale(engine::Vector3::one() * ScaleCurve.Evaluate(t));
    engine::Vector3 euler = ko->localEulerAngles();
    // The curve counts in full turns, so 0.5 gives 180 degrees; x and y keep their angles.
    euler.z = RotationCurve.Evaluate(t) * 360.0f;
    ko->set_localEulerAngles(euler);
}

}  // namespace game
