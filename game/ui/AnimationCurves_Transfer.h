#pragma once
#include "engine/core/Asset.h"
#include "engine/math/AnimationCurve.h"

namespace game {

// The motion of item models handed from the player into a machine, and the pace of the hand-over.
class AnimationCurves_Transfer : public engine::Asset {
public:
    // Seconds; the shortest payment interval that increments may bring.
    static constexpr float COOLDOWN_DURATION_MIN = 0.001f;

    // Seconds of one model's flight.
    float duration = 1.11f;
    // Seconds between two payments.
    float cooldownDuration = 0.1f;
    // The interval is this many times longer while the player is still steering.
    float slowedDownMutliplier = 5.0f;
    // Over the flight's normalised time 0..1: share of the way travelled, height added, scale.
    engine::AnimationCurve posCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve posCurveExtraY = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 1.0f);
};

}  // namespace game
