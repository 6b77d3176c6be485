/*
 * Maps linear progress to eased progress with closed formulas, one per ease, or with an authored
 * curve. EaseValue settles both ends first and then picks the formula; the bounce eases share
 * OutBounce and the elastic ones share ElasticShift. Nothing here keeps state, so calls may come
 * in any order.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kPi = Mathf::PI;
constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Four parabolas of equal steepness, each centred on its own stretch and raised so that its edges
// reach 1. The second is centred on 1.5/2.75; at its edge, 0.5/2.75 away, it gives 0.25 + 0.75 =
// 1.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The phase shift that makes an elastic wave of amplitude a start (or end) at exactly 0 (or 1).
float ElasticShift(float& amplitude, float period) {
    // Below 1 the arcsine has no value, so the amplitude is raised to 1 in the caller's variable
    // too. The shift is then a quarter period, the same as asin(1) gives below.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

}  // namespace

float EaseValue(Ease ease, float t, float s, float period) {
    // The ends are answered exactly, as some formulas miss them: InExpo at 0 would give 2^-10,
    // about 0.001. It also keeps the square roots of the circular eases from going negative.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        // The halves meet at 0.5: 2 * 0.25 on the left, -1 + 3 * 0.5 on the right.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            // u runs from -1 to 0 over the second half, so the value goes from -0.5 + 1 = 0.5 to
            // 1.
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InElastic: {
            // A period of zero or less selects the standard one.
            float p = period > 0.0f ? period : 0.3f;
            float a = s;
            float shift = ElasticShift(a, p);
            // u ends at 0, where the sine is -1/a thanks to the shift, so the result arrives at
            // exactly 1.
            float u = t - 1.0f;
            return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            float p = period > 0.0f ? period : 0.3f;
            float a = s;
            float shift = ElasticShift(a, p);
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            float p = period > 0.0f ? period : 0.45f;
            float a = s;
            float shift = ElasticShift(a, p);
            // u runs from -1 to 1 and the swing is widest in the middle, where both branches give
            // 0.5.
            float u = 2.0f * t - 1.0f;
            if (u < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * kTwoPi / p));
            return a * std::pow(2.0f, -10.0f * u) * std::sin((u - shift) * kTwoPi / p) * 0.5f + 1.0f;
        }
        // Negative until t = s / (s + 1). With the default overshoot that is about 0.63, and t =
        // 0.3 gives about -0.08.
        case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            float k = s * 1.525f;
            float u = 2.0f * t;
            // Both halves give 0.5 at the middle whatever k is, as the terms with k cancel out at
            // u = 1 and u = -1.
            if (u < 1.0f) return 0.5f * (u * u * ((k + 1.0f) * u - k));
            u -= 2.0f;
            return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
        }
        // The bounce out, run backwards in time and turned upside down.
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
            return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
        // These share the OutQuad formula below; t = 0.5 gives 0.75.
        case Ease::Unset:
        case Ease::OutQuad:
        case Ease::Curve:
            break;
    }
    return -t * (t - 2.0f);
}

// A curve without keys acts as linear. With a last key at time 2, t = 0.5 reads the curve at time
// 1.
float EaseCurve(const AnimationCurve& curve, float t) {
    if (curve.length() == 0) return t;
    return curve.Evaluate(t * curve[curve.length() - 1].time);
}

}  // namespace engine
