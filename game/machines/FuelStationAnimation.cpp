/*
 * Scales the pump from a small state machine: Show starts an idle loop that repeats, Hide switches
 * to a single shrink, and Update advances whichever is current on one shared timer. Awake has to
 * store the initial scale before the first SetScaleY, because factors are applied to that stored
 * scale and not to the current one.
 */
#include "game/machines/FuelStationAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace game {

void FuelStationAnimation::Awake() {
    if (engine::Transform* t = fuelStation.get()) initialLocalScale = t->localScale();
}

void FuelStationAnimation::Show() {
    gameObject().SetActive(true);
    routine_ = Routine::Idle;
    time_ = 0.0f;
}

void FuelStationAnimation::Hide() {
    if (!gameObject().activeSelf()) return;
    routine_ = Routine::Hide;
    time_ = 0.0f;
}

void FuelStationAnimation::SetScaleY(float factor) {
    engine::Transform* t = fuelStation.get();
    if (!t) return;
    t->set_localScale({initialLocalScale.x, initialLocalScale.y * factor, initialLocalScale.z});
}

void FuelStationAnimation::Update() {
    const float dt = engine::Time::deltaTime();
    if (routine_ == Routine::Idle) {
        time_ += dt;
        SetScaleY(idleScaleYCurve.Evaluate(idleDuration > 0.0f ? time_ / idleDuration : 1.0f));
        if (time_ > idleDuration) time_ = 0.0f;
    } else if (routine_ == Routine::Hide) {
        if (time_ < hideDuration) {
            // The timer moves before the curve is read, so the last ratio can pass 1: 0.24 s plus
            // a 0.02 s frame over 0.25 s gives 1.04. The zero scale and the deactivation follow on
            // the next frame.
            time_ += dt;
            SetScaleY(hideScaleYCurve.Evaluate(hideDuration > 0.0f ? time_ / hideDuration : 1.0f));
            return;
        }
        if (engine::Transform* t = fuelStation.get()) t->set_localScale(engine::Vector3::zero());
        routine_ = Routine::None;
        gameObject().SetActive(false);
    }
}

ZX_REGISTER(FuelStationAnimation, ZX_BASES(engine::Behaviour), fuelStation, idleDuration, idleScaleYCurve,
            hideDuration, hideScaleYCurve);
ZX_NON_NEGATIVE(FuelStationAnimation, idleDuration, hideDuration);

}  // namespace game
