/*
 * Builds one endless tween sequence each time the object is enabled and kills it when the object
 * is disabled. The sequence has no end of its own, so Stop is what finishes it.
 */
#include "game/shop/SaleTextAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

int SaleTextAnimator::PulseCount() const {
    const float pulse = 2.0f * pulseHalfDuration;
    // Written as a negation so that NaN also yields one pulse.
    if (!(pulse > 0.0f)) return 1;
    // nearbyint rounds half to even in the default rounding mode.
    const double n = std::nearbyint(static_cast<double>(pulseTotalDuration) / static_cast<double>(pulse));
    if (!(n >= 1.0)) return 1;
    // The cap keeps the cast within int and bounds the number of tweens built. The defaults give
    // 10 / (2 * 0.5) = 10 pulses.
    return static_cast<int>(std::min(n, 1.0e6));
}

void SaleTextAnimator::OnEnable() {
    Stop();
    engine::Transform& t = transform();
    // The first tween grows the label from here to 1.
    t.set_localScale(engine::Vector3::zero());

    sequence = engine::Tweens::CreateSequence();
    sequence.Append(engine::Tweens::Scale(t, 1.0f, bounceInDuration).SetEase(bounceInEase));
    const int pulses = PulseCount();
    for (int i = 0; i < pulses; ++i) {
        // With the default amount, each pulse goes down to 0.9 and then up to 1.1, so the shrink
        // after the last pulse starts from 1.1.
        sequence.Append(
            engine::Tweens::Scale(t, 1.0f - scalePulseAmount, pulseHalfDuration).SetEase(engine::Ease::InOutSine));
        sequence.Append(
            engine::Tweens::Scale(t, 1.0f + scalePulseAmount, pulseHalfDuration).SetEase(engine::Ease::InOutSine));
    }
    sequence.Append(engine::Tweens::Scale(t, 0.0f, bounceOutDuration).SetEase(bounceOutEase));
    sequence.AppendInterval(hiddenDuration);
    // Playing backwards begins with the hidden interval, so two hidden stretches meet: 40 seconds
    // with the default of 20.
    sequence.SetLoops(-1, engine::LoopType::Yoyo).SetTarget(t);
    sequence.Play();
}

void SaleTextAnimator::OnDisable() { Stop(); }

void SaleTextAnimator::Stop() {
    sequence.Kill();
    sequence = engine::Sequence();
}

ZX_REGISTER(SaleTextAnimator, ZX_BASES(engine::Behaviour), bounceInDuration, bounceOutDuration, pulseTotalDuration,
            pulseHalfDuration, scalePulseAmount, hiddenDuration, bounceInEase, bounceOutEase);

}  // namespace game
