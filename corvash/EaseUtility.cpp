/*
 * Computes eased values between a start and an end, each given as a time and a value. The curves
 * are plain functions of progress t from 0 to 1; Curve turns a time into t, handles both ends and
 * scales the result to the value range. Macros stamp out the public functions and the Ease
 * factories. GetEvaluator maps an EaseType to one of those functions, and an Ease keeps it with
 * the endpoints, so that only the time is passed at each call.
 */
#include "corvash/EaseUtility.h"

#include <cmath>
#include <utility>

namespace corvash {

namespace {

using P = EaseUtility::EaseParameter;

constexpr float kPi = 3.1415927f;
constexpr float kC4 = 2.0943952f;  // 2π/3
constexpr float kC5 = 1.3962635f;  // 2π/4.5

// The checks also cover a zero or negative duration: past them timeNow lies strictly between
// timeStart and timeEnd, so the divisor is above zero. With times 2 to 4, values 10 to 20 and time
// 3, t is 0.5; FQuadIn turns it into 0.25, and the result is 12.5.
template <class F>
float Curve(const P& p, F f) {
    if (p.timeNow <= p.timeStart) return p.valueStart;
    if (p.timeNow >= p.timeEnd) return p.valueEnd;
    const float t = (p.timeNow - p.timeStart) / (p.timeEnd - p.timeStart);
    // The result is not clamped, so a curve that leaves 0 to 1, as the elastic ones do, overshoots
    // the value range.
    return p.valueStart + (p.valueEnd - p.valueStart) * f(t);
}

// Clamps on t itself, since the in and in-out curves feed it 1 − t and 2t − 1.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (t < 0.36363637f) return n * t * t;
    // This arc starts and ends at 1 and dips to 0.75 between. For t = 0.5 the shifted t is about
    // -0.0455, and the result is 0.0156 + 0.75, about 0.766.
    if (t < 0.72727275f) {
        t -= 0.54545456f;
        return n * t * t + 0.75f;
    }
    if (t < 0.9090909f) {
        t -= 0.8181818f;
        return n * t * t + 0.9375f;
    }
    t -= 0.95454544f;
    return n * t * t + 0.984375f;
}

float FLinear(float t) { return t; }
float FSineIn(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float FSineOut(float t) { return std::sin(t * kPi / 2.0f); }
float FSine(float t) { return -(std::cos(kPi * t) - 1.0f) / 2.0f; }
float FQuadIn(float t) { return t * t; }
float FQuadOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
// The halves meet at 0.5, where u is 1. For t = 0.75 u is 0.5, which gives 1 - 0.125 = 0.875.
float FQuad(float t) {
    if (t < 0.5f) return 2.0f * t * t;
    const float u = 2.0f - 2.0f * t;
    return 1.0f - u * u / 2.0f;
}
// At t = 0 this gives about -0.0005, and FElasticOut gives about 1.0005 at t = 1; the end checks
// in Curve keep these small misses out of the results.
float FElasticIn(float t) { return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kC4); }
float FElasticOut(float t) { return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kC4) + 1.0f; }
float FElastic(float t) {
    // At t = 0.5 the sine is -1 and the power is 1, so both halves give 0.5 and join without a
    // jump.
    if (t < 0.5f) return -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kC5)) / 2.0f;
    return std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kC5) / 2.0f + 1.0f;
}
float FBounceIn(float t) { return 1.0f - BounceOut(1.0f - t); }
float FBounce(float t) {
    // The first half is the mirrored bounce at half height: t = 0.25 uses BounceOut(0.5), about
    // 0.766, and gives about 0.117.
    if (t < 0.5f) return (1.0f - BounceOut(1.0f - 2.0f * t)) / 2.0f;
    return (1.0f + BounceOut(2.0f * t - 1.0f)) / 2.0f;
}

}  // namespace

// Defines two functions for one curve. For Linear both names are the same, and the parameter lists
// make them overloads.
#define ZX_EASE_CURVE(paramName, floatsName, f)                                                                    \
    float EaseUtility::paramName(const EaseParameter& p) { return Curve(p, f); }                                   \
    float EaseUtility::floatsName(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow) { \
        return Curve(EaseParameter(timeStart, valueStart, timeEnd, valueEnd, timeNow), f);                         \
    }

ZX_EASE_CURVE(LinearEvaluate, LinearEvaluate, FLinear)
ZX_EASE_CURVE(SineInEvaluate, InSineEvaluate, FSineIn)
ZX_EASE_CURVE(SineOutEvaluate, OutSineEvaluate, FSineOut)
ZX_EASE_CURVE(SineEvaluate, InOutSineEvaluate, FSine)
ZX_EASE_CURVE(QuadInEvaluate, InQuadEvaluate, FQuadIn)
ZX_EASE_CURVE(QuadOutEvaluate, OutQuadEvaluate, FQuadOut)
ZX_EASE_CURVE(QuadEvaluate, InOutQuadEvaluate, FQuad)
ZX_EASE_CURVE(ElasticInEvaluate, InElasticEvaluate, FElasticIn)
ZX_EASE_CURVE(ElasticOutEvaluate, OutElasticEvaluate, FElasticOut)
ZX_EASE_CURVE(ElasticEvaluate, InOutElasticEvaluate, FElastic)
ZX_EASE_CURVE(BounceInEvaluate, InBounceEvaluate, FBounceIn)
ZX_EASE_CURVE(BounceOutEvaluate, OutBounceEvaluate, BounceOut)
ZX_EASE_CURVE(BounceEvaluate, InOutBounceEvaluate, FBounce)

#undef ZX_EASE_CURVE

EaseUtility::Evaluator EaseUtility::GetEvaluator(EaseType type) {
    using F = float (*)(const EaseParameter&);
    // The pointer type selects the EaseParameter overload of LinearEvaluate. A type without a case
    // leaves f null and yields an empty evaluator, so a new EaseType needs a case here.
    F f = nullptr;
    switch (type) {
        case EaseType::Linear: f = &LinearEvaluate; break;
        case EaseType::Sine: f = &SineEvaluate; break;
        case EaseType::SineIn: f = &SineInEvaluate; break;
        case EaseType::SineOut: f = &SineOutEvaluate; break;
        case EaseType::Quad: f = &QuadEvaluate; break;
        case EaseType::QuadIn: f = &QuadInEvaluate; break;
        case EaseType::QuadOut: f = &QuadOutEvaluate; break;
        case EaseType::Elastic: f = &ElasticEvaluate; break;
        case EaseType::ElasticIn: f = &ElasticInEvaluate; break;
        case EaseType::ElasticOut: f = &ElasticOutEvaluate; break;
        case EaseType::Bounce: f = &BounceEvaluate; break;
        case EaseType::BounceIn: f = &BounceInEvaluate; break;
        case EaseType::BounceOut: f = &BounceOutEvaluate; break;
    }
    if (!f) return {};
    return f;
}

EaseUtility::Ease::Ease(float timeStart, float valueStart, float timeEnd, float valueEnd, EaseType type)
    : Ease(timeStart, valueStart, timeEnd, valueEnd, GetEvaluator(type)) {}

EaseUtility::Ease::Ease(float timeStart, float valueStart, float timeEnd, float valueEnd, Evaluator evaluator)
    : timeStart(timeStart), valueStart(valueStart), timeEnd(timeEnd), valueEnd(valueEnd),
      OnEvaluate(std::move(evaluator)) {}

float EaseUtility::Ease::Evaluate(float time) const {
    // Without an evaluator the value stays at valueStart whatever the time.
    if (!OnEvaluate) return valueStart;
    return OnEvaluate(EaseParameter(timeStart, valueStart, timeEnd, valueEnd, time));
}

#define ZX_EASE_FACTORY(name, type)                                                                       \
    EaseUtility::Ease EaseUtility::Ease::name(float timeStart, float valueStart, float timeEnd, float valueEnd) { \
        return Ease(timeStart, valueStart, timeEnd, valueEnd, EaseType::type);                            \
    }

// The factory names turn the words of the EaseType round: InSine uses SineIn, and InOutSine uses
// plain Sine. A wrong pair would still compile.
ZX_EASE_FACTORY(Linear, Linear)
ZX_EASE_FACTORY(InSine, SineIn)
ZX_EASE_FACTORY(OutSine, SineOut)
ZX_EASE_FACTORY(InOutSine, Sine)
ZX_EASE_FACTORY(InQuad, QuadIn)
ZX_EASE_FACTORY(OutQuad, QuadOut)
ZX_EASE_FACTORY(InOutQuad, Quad)
ZX_EASE_FACTORY(InElastic, ElasticIn)
ZX_EASE_FACTORY(OutElastic, ElasticOut)
ZX_EASE_FACTORY(InOutElastic, Elastic)
ZX_EASE_FACTORY(InBounce, BounceIn)
ZX_EASE_FACTORY(OutBounce, BounceOut)
ZX_EASE_FACTORY(InOutBounce, Bounce)

#undef ZX_EASE_FACTORY

}  // namespace corvash
