/*
 * Drives a marker through pop-up, idle loop and shrink, using one routine handle to tell whether
 * it is busy. Awake records the authored scale and the child's pose, which the routines later use
 * as their base. Show runs a single routine that grows the marker and then idles without end, so
 * Hide is what brings that routine to a close. The hide routine shrinks the marker, empties the
 * handle and deactivates the object, which makes it ready for the next Show.
 */
#include "game/world/locations/GoHereArrow.h"

#include "corvash/CoroutineUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace game {

void GoHereArrow::Awake() {
    engine::Transform& self = transform();
    baseLocalScale = self.localScale();
    // The authored scale must be saved before this line; starting from zero lets the first Show
    // grow the marker from nothing.
    self.set_localScale(engine::Vector3::zero());
    if (engine::Transform* child = arrow.get()) {
        arrowBaseLocalPos = child->localPosition();
        arrowBaseLocalRotation = child->localRotation();
    }
}

bool GoHereArrow::IsAnimating() const { return corAnim && corAnim.running(); }

void GoHereArrow::Show(engine::Transform* target) {
    if (IsAnimating() || !target) return;
    // HideRoutine leaves the object inactive, so it is activated again before the routine starts.
    gameObject().SetActive(true);
    transform().set_position(target->position());
    corAnim = StartCoroutine(ShowRoutine());
}

void GoHereArrow::Move(engine::Transform* target) {
    if (target) transform().set_position(target->position());
}

void GoHereArrow::Hide() {
    if (!gameObject().activeInHierarchy()) return;
    // A second Hide during the shrink starts a full hideDuration again from the scale reached so
    // far.
    corAnim = corvash::CoroutineUtility::RestartCoroutine(*this, HideRoutine(), corAnim);
}

engine::Routine GoHereArrow::ShowRoutine() {
    engine::Transform& self = transform();
    const engine::Vector3 initial = self.localScale();
    const engine::Vector3 final = baseLocalScale * showScaleCurve.Evaluate(1.0f);
    float time = 0.0f;
    // With a showDuration of 0 the loop is skipped, so there is no division by zero and the final
    // scale applies at once.
    while (time < showDuration) {
        const float k = showScaleCurve.Evaluate(time / showDuration);
        // Unclamped, so a curve value above 1 overshoots: from scale 0 to 1, a value of 1.2 gives
        // 1.2 for that frame.
        self.set_localScale(engine::Vector3::LerpUnclamped(initial, final, k));
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    self.set_localScale(final);

    // Idle, until hidden: the same routine goes on, so Show stays ignored.
    time = 0.0f;
    for (;;) {
        const float t = time / idleDuration;
        if (engine::Transform* child = arrow.get()) {
            // Both pose values are built from the saved base and not from the last frame, so
            // nothing drifts over many loops. With a curve value of 0.5 and an increment of 2, the
            // child sits 1 unit above its base.
            child->set_localPosition(arrowBaseLocalPos +
                                     engine::Vector3(0.0f, idlePosYIncrementCurve.Evaluate(t) * idlePosYIncrement, 0.0f));
            // The curve counts whole turns: 0.25 gives 90 degrees.
            child->set_localRotation(arrowBaseLocalRotation *
                                     engine::Quaternion::AngleAxis(rotateCurve.Evaluate(t) * 360.0f, engine::Vector3::up()));
        }
        time += engine::Time::deltaTime();
        if (time > idleDuration) time = 0.0f;
        co_await engine::NextFrame{};
    }
}

engine::Routine GoHereArrow::HideRoutine() {
    engine::Transform& self = transform();
    // Starting from the current scale avoids a jump when Hide interrupts the pop-up halfway.
    const engine::Vector3 initial = self.localScale();
    const engine::Vector3 final = engine::Vector3::zero();
    float time = 0.0f;
    while (time < hideDuration) {
        const float k = hideScaleCurve.Evaluate(time / hideDuration);
        self.set_localScale(engine::Vector3::LerpUnclamped(initial, final, k));
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    self.set_localScale(final);
    // With an empty handle IsAnimating is false, so Show is accepted again.
    corAnim = {};
    gameObject().SetActive(false);
}

ZX_REGISTER(GoHereArrow, ZX_BASES(engine::Behaviour), arrow, showDuration, showScaleCurve, idleDuration,
            idlePosYIncrement, rotateCurve, idlePosYIncrementCurve, hideDuration, hideScaleCurve);
ZX_NON_NEGATIVE(GoHereArrow, showDuration, idleDuration, hideDuration);

}  // namespace game
