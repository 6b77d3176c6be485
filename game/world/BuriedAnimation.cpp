/*
 * Moves the target vertically once the delay has passed; enabling rewinds both the clock and the
 * position. Update offsets from the position stored in Awake, not from the current one, so the
 * motion cannot accumulate.
 */
#include "game/world/BuriedAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace game {

const int BuriedAnimation::Parameter_Died = engine::Animator::StringToHash("boo_die");

void BuriedAnimation::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (target) initialLocalPos = target->localPosition();
}

void BuriedAnimation::OnEnable() {
    time = 0.0f;
    if (animator) animator->SetBool(Parameter_Died, true);
    if (target) target->set_localPosition(initialLocalPos);
}

void BuriedAnimation::Update() {
    // With delay 1, duration 2 and time 2 the curve is read at 0.5; a value of 0.5 there and an
    // increment of -1 put the target 0.5 lower.
    if (time >= delay && target)
        target->set_localPosition(initialLocalPos +
                                  engine::Vector3(0.0f, posYIncrement * curve.Evaluate((time - delay) / duration), 0.0f));
    time += engine::Time::deltaTime();
}

// `curve` keeps its default: curves are not an authored field kind.
ZX_REGISTER(BuriedAnimation, ZX_BASES(engine::Behaviour), target, delay, duration, posYIncrement, curve, animator);
ZX_NON_NEGATIVE(BuriedAnimation, delay, duration);

}  // namespace game
