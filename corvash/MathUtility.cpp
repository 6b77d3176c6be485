/*
 * Gathers stateless helpers for clock texts, vectors, angles and ratios. The float clock form
 * reduces its input to an int and shares one formatter with the int form. The vector versions of
 * Clamp and Between apply the scalar rule to each component. Results depend on the arguments
 * alone, apart from GetRandomVector3, which draws from the engine's random source.
 */
#include "corvash/MathUtility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "corvash/NumberDisplayUtility.h"
#include "engine/math/Random.h"

namespace corvash {
namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;


// The caller decides on the hour field. 3725 with hours gives "01:02:05": 3725 % 3600 is 125, and
// 125 / 60 is 2.
std::string Clock(int s, bool withHours) {
    if (!withHours) return detail::TwoDigits(s / 60) + ":" + detail::TwoDigits(s % 60);
    return detail::TwoDigits(s / 3600) + ":" + detail::TwoDigits(s % 3600 / 60) + ":" + detail::TwoDigits(s % 60);
}

// Converting a float outside the int range is undefined in C++, so such values stop at the nearest
// limit. The bound is 2^31 because a float cannot hold the largest int exactly.
int TruncateSaturated(float seconds) {
    // Tested first because NaN fails both range comparisons and would reach the cast.
    if (std::isnan(seconds)) return 0;
    if (seconds >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (seconds <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

float ClampComponent(float v, float min, float max) {
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

float Ratio01(float ratio) { return std::clamp(ratio, 0.0f, 1.0f); }

}  // namespace

std::string MathUtility::SecondsToTimeString(float seconds) {
    // The negated comparison sends NaN to the hour form, giving "00:00:00". 3599.9 is cut to 3599
    // and reads "59:59".
    return Clock(TruncateSaturated(seconds), !(seconds < 3600.0f));
}

std::string MathUtility::SecondsToTimeString(int seconds) { return Clock(seconds, seconds >= 3600); }

engine::Vector3 MathUtility::GetRandomVector3(engine::Vector3 randomRange) {
    // Reordering these draws would hand the same random sequence to different axes.
    const float x = engine::Random::Range(-randomRange.x, randomRange.x);
    const float y = engine::Random::Range(-randomRange.y, randomRange.y);
    const float z = engine::Random::Range(-randomRange.z, randomRange.z);
    return {x, y, z};
}

// Only the two named axes count; the third is ignored. Differences of 3 and 4 give 5.
float MathUtility::DistanceXY(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
float MathUtility::DistanceXZ(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
float MathUtility::DistanceYZ(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.y - b.y, a.z - b.z); }
float MathUtility::DistanceXYZ(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

engine::Vector2 MathUtility::Clamp(engine::Vector2 value, float min, float max) {
    return {ClampComponent(value.x, min, max), ClampComponent(value.y, min, max)};
}
engine::Vector2 MathUtility::Clamp(engine::Vector2 value, engine::Vector2 min, engine::Vector2 max) {
    return {ClampComponent(value.x, min.x, max.x), ClampComponent(value.y, min.y, max.y)};
}

bool MathUtility::IsBetween(float value, float min, float max) { return min < value && value < max; }

// min may exceed max, in which case the result runs downward: from 20 to 10 at 0.25 gives 17.5.
float MathUtility::Between(float min, float max, float ratio) { return min + (max - min) * Ratio01(ratio); }
// A negative duration also gives 1. The result is not clamped, so 3 of 2 gives 1.5; Between limits
// it when it is passed on as a ratio.
float MathUtility::TimeRatio(float time, float duration) { return duration > 0.0f ? time / duration : 1.0f; }
engine::Vector3 MathUtility::Between(engine::Vector2 min, engine::Vector2 max, float ratio) {
    return {Between(min.x, max.x, ratio), Between(min.y, max.y, ratio), 0.0f};
}
engine::Vector3 MathUtility::Between(engine::Vector3 min, engine::Vector3 max, float ratio) {
    return {Between(min.x, max.x, ratio), Between(min.y, max.y, ratio), Between(min.z, max.z, ratio)};
}

engine::Vector2 MathUtility::NewVector2(float value) { return {value, value}; }
engine::Vector2 MathUtility::NewVector2(engine::Vector3 value, TwoAxises axises) {
    switch (axises) {
        case TwoAxises::XZ: return {value.x, value.z};
        case TwoAxises::YZ: return {value.y, value.z};
        case TwoAxises::XY:
        default: return {value.x, value.y};
    }
}
engine::Vector3 MathUtility::NewVector3(float value) { return {value, value, value}; }

// Gives a unit vector, with 0 along +x and 90 along +y.
engine::Vector2 MathUtility::ToVector2(float angle) {
    const float r = angle * kDegToRad;
    return {std::cos(r), std::sin(r)};
}
// The result lies between -180 and 180, so an angle of 270 sent through ToVector2 comes back as
// about -90.
float MathUtility::ToAngle(engine::Vector2 direction) { return std::atan2(direction.y, direction.x) * kRadToDeg; }
float MathUtility::GetAngle(engine::Vector2 from, engine::Vector2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
}

// Solves xCurrent / xTotal = yCurrent / yTotal; the overload is chosen by which argument is a
// pointer. With xTotal 50, yCurrent 3 and yTotal 10, xCurrent becomes 15. The divisor must not be
// zero.
void MathUtility::CrossOp(float* xCurrent, float xTotal, float yCurrent, float yTotal) {
    *xCurrent = xTotal * yCurrent / yTotal;
}
void MathUtility::CrossOp(float xCurrent, float* xTotal, float yCurrent, float yTotal) {
    *xTotal = xCurrent * yTotal / yCurrent;
}

std::pair<engine::Vector2, engine::Vector2> MathUtility::SortMinMax(engine::Vector2 a, engine::Vector2 b) {
    // Each axis is sorted on its own, so the results may mix both inputs: (3, 1) and (2, 5) give
    // (2, 1) and (3, 5).
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

std::vector<int> MathUtility::GetRatio(const std::vector<int>& numbers) {
    const int smallest = *std::min_element(numbers.begin(), numbers.end());
    if (smallest < 0) return numbers;
    std::vector<int> ratio = numbers;
    // The limit stays the original smallest number while the list shrinks. A divider that works is
    // tried again, which takes out repeated factors: [8, 12] becomes [4, 6], then [2, 3]. A
    // smallest number of 0, 1 or 2 leaves the list unchanged.
    for (int divider = 2; divider < smallest;) {
        const bool all = std::all_of(ratio.begin(), ratio.end(), [&](int n) { return n % divider == 0; });
        if (!all) {
            ++divider;
            continue;
        }
        for (int& n : ratio) n /= divider;
    }
    return ratio;
}

std::optional<engine::Vector2> MathUtility::GetIntersection(Line lineA, Line lineB) {
    const float x1 = lineA.p1.x, y1 = lineA.p1.y, x2 = lineA.p2.x, y2 = lineA.p2.y;
    const float x3 = lineB.p1.x, y3 = lineB.p1.y, x4 = lineB.p2.x, y4 = lineB.p2.y;
    const float a = x1 * y2 - y1 * x2;
    const float b = x3 * y4 - y3 * x4;
    // This is the cross product of the two directions, zero for parallel lines, where the
    // divisions below give infinity or NaN. For (0,0)-(2,2) and (0,2)-(2,0), a is 0, b is -4 and c
    // is -8, so the point is (1, 1).
    const float c = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
    const float x = (a * (x3 - x4) - (x1 - x2) * b) / c;
    const float y = (a * (y3 - y4) - (y1 - y2) * b) / c;
    if (std::isnan(x) || std::isnan(y)) return std::nullopt;
    return engine::Vector2{x, y};
}

bool MathUtility::IsIntersect(engine::Vector2 pos, engine::Vector2 otherPosMin, engine::Vector2 otherPosMax,
                              float posRadius) {
    // Touching edges do not count: radius 1 around x = 0 misses a box starting at x = 1.
    return pos.x + posRadius > otherPosMin.x && pos.x - posRadius < otherPosMax.x &&
           pos.y + posRadius > otherPosMin.y && pos.y - posRadius < otherPosMax.y;
}

}  // namespace corvash
