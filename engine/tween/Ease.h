#pragma once
#include <cstdint>

#include "engine/core/EnumValues.h"

namespace engine {

class AnimationCurve;

// The standard easing functions. The numbers are stored in authored content (an ease field of a
// scene script holds e.g. 2 for InSine), so they never change.
enum class Ease : std::uint8_t {
    Unset = 0,  // the default of the tween kind: OutQuad for tweens, Linear for sequences
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Curve = 100,  // an AnimationCurve; see EaseCurve
};
// The values an authored ease field may hold. Curve is left out: an ease field alone carries no
// curve to follow.
ZX_ENUM_VALUES(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
               InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
               InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
               OutBounce, InOutBounce);

// The overshoot of the back eases and the amplitude of the elastic ones when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for linear progress t in [0, 1]: 0 at t = 0 and 1 at t = 1 for every ease; back
// and elastic eases leave [0, 1] in between. `overshootOrAmplitude` is the back eases' overshoot
// and the elastic eases' amplitude (below 1 counts as 1); `period` is the elastic period in units
// of t, 0 for the standard one (0.3, and 0.45 for InOutElastic). Unset and Curve evaluate as
// OutQuad here.
float EaseValue(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);

// A curve as an ease: t in [0, 1] spans the curve from time 0 to its last key's time.
float EaseCurve(const AnimationCurve& curve, float t);

}  // namespace engine
