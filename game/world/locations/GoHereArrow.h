#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Routine.h"

namespace game {

// The go-here marker: pops up at a target, then bobs and spins its child until it is hidden.
class GoHereArrow : public engine::Behaviour {
public:
    GoHereArrow() = default;
    // A copy starts with no running animation.
    GoHereArrow(const GoHereArrow& other)
        : engine::Behaviour(other),
          arrow(other.arrow),
          showDuration(other.showDuration),
          showScaleCurve(other.showScaleCurve),
          idleDuration(other.idleDuration),
          idlePosYIncrement(other.idlePosYIncrement),
          rotateCurve(other.rotateCurve),
          idlePosYIncrementCurve(other.idlePosYIncrementCurve),
          hideDuration(other.hideDuration),
          hideScaleCurve(other.hideScaleCurve),
          baseLocalScale(other.baseLocalScale),
          arrowBaseLocalPos(other.arrowBaseLocalPos),
          arrowBaseLocalRotation(other.arrowBaseLocalRotation) {}

    // The child that bobs and spins.
    engine::Ref<engine::Transform> arrow;
    // Seconds.
    float showDuration = 0.5f;
    // Fraction of the way from the current scale to the base scale, by fraction of showDuration.
    engine::AnimationCurve showScaleCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Seconds of one bob-and-spin loop.
    float idleDuration = 2.0f;
    // Units; the height of the bob at curve value 1.
    float idlePosYIncrement = 0.0f;
    // Turns about the Y axis, by fraction of the loop.
    engine::AnimationCurve rotateCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve idlePosYIncrementCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Seconds.
    float hideDuration = 0.5f;
    // Fraction of the way from the current scale to zero, by fraction of hideDuration.
    engine::AnimationCurve hideScaleCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Empty while no animation runs.
    engine::RoutineHandle corAnim;
    engine::Vector3 baseLocalScale = engine::Vector3::one();
    engine::Vector3 arrowBaseLocalPos;
    engine::Quaternion arrowBaseLocalRotation = engine::Quaternion::identity();

    // Ignored while an animation runs (showing, idling or hiding).
    void Show(engine::Transform* target);
    void Move(engine::Transform* target);
    // Only while active; replaces whatever animation runs.
    void Hide();

    void Awake() override;

private:
    bool IsAnimating() const;
    engine::Routine ShowRoutine();
    engine::Routine HideRoutine();
};

}  // namespace game
