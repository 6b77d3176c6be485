/*
 * Animates the inherited bendForce with one coroutine per direction; the stored handle blocks a
 * second start until the matching stop method clears it.
 */
#include "game/resources/BenderAB.h"

#include "engine/runtime/Time.h"

namespace game {

void BenderAB::SetBendForceToA() {
    if (!corBendToA) corBendToA = StartCoroutine(BendTo(bendToADuration, bendToAElastic));
}

void BenderAB::SetBendForceToB() {
    if (!corBendToB) corBendToB = StartCoroutine(BendTo(bendToBDuration, bendToBElastic));
}

void BenderAB::StopBendForceToA() {
    if (corBendToA) StopCoroutine(*corBendToA);
    corBendToA.reset();
}

void BenderAB::StopBendForceToB() {
    if (corBendToB) StopCoroutine(*corBendToB);
    corBendToB.reset();
}

engine::Routine BenderAB::BendTo(float duration, engine::AnimationCurve curve) {
    float t = 0;
    std::vector<engine::Keyframe> keys = curve.keys();
    if (!keys.empty()) {
        // Replaces the first key's value with the current bend, so the motion starts from the
        // present shape.
        keys.front().value = bendForce;
        curve.SetKeys(std::move(keys));
    }
    // A duration of 0 skips the loop, which leaves the bend unchanged and avoids dividing by zero.
    while (t < duration) {
        t += engine::Time::deltaTime();
        bendForce = curve.Evaluate(t / duration);
        UpdateBendPos();
        co_await engine::NextFrame{};
    }
}

ZX_REGISTER(BenderAB, ZX_BASES(Bender), bendToADuration, bendToAElastic, bendToBDuration, bendToBElastic);
ZX_NON_NEGATIVE(BenderAB, bendToADuration, bendToBDuration);

}  // namespace game
