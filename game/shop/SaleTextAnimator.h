#pragma once
#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

// Pulses a sale label while its object is active: it grows in, pulses around scale 1, shrinks
// away and stays hidden, and then plays the same path backwards, and so on for ever.
class SaleTextAnimator : public engine::Behaviour {
public:
    SaleTextAnimator() = default;
    SaleTextAnimator(const SaleTextAnimator& other)
        : engine::Behaviour(other),
          bounceInDuration(other.bounceInDuration),
          bounceOutDuration(other.bounceOutDuration),
          pulseTotalDuration(other.pulseTotalDuration),
          pulseHalfDuration(other.pulseHalfDuration),
          scalePulseAmount(other.scalePulseAmount),
          hiddenDuration(other.hiddenDuration),
          bounceInEase(other.bounceInEase),
          bounceOutEase(other.bounceOutEase) {}

    // Seconds.
    float bounceInDuration = 0.4f;
    float bounceOutDuration = 0.4f;
    float pulseTotalDuration = 10.0f;
    float pulseHalfDuration = 0.5f;
    // Depth of a pulse around scale 1.
    float scalePulseAmount = 0.1f;
    float hiddenDuration = 20.0f;
    engine::Ease bounceInEase = engine::Ease::OutBack;
    engine::Ease bounceOutEase = engine::Ease::InBack;

    engine::Sequence sequence;

    void OnEnable() override;
    void OnDisable() override;

    // Pulses in one run: the total over one whole pulse, rounded half to even, at least 1.
    int PulseCount() const;

private:
    void Stop();
};

}  // namespace game
