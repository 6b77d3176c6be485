#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// Scalar helpers. Integer overloads are templates constrained to int so that a mixed call such as
// Clamp(x, 0, 1) with a float x picks the float overload (as an implicit int -> float conversion would)
// instead of being ambiguous.
namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive (denormal) float, not the machine epsilon.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

template <class T>
concept Int = std::same_as<T, int>;

constexpr float Abs(float f) { return f < 0.0f ? -f : (f == 0.0f ? 0.0f : f); }
template <Int T> constexpr T Abs(T v) { return v < 0 ? -v : v; }

constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
template <Int T> constexpr T Min(T a, T b) { return a < b ? a : b; }
template <Int T> constexpr T Max(T a, T b) { return a > b ? a : b; }

constexpr float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
template <Int T> constexpr T Clamp(T value, T min, T max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// 1 for zero and positive values (including +0 and -0), -1 otherwise.
constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

constexpr float MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

inline float Sqrt(float f) { return std::sqrt(f); }
inline float Pow(float f, float p) { return std::pow(f, p); }
inline float Exp(float p) { return std::exp(p); }
inline float Log(float f) { return std::log(f); }
inline float Log(float f, float base) { return std::log(f) / std::log(base); }
inline float Log10(float f) { return std::log10(f); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float Asin(float f) { return std::asin(f); }
inline float Acos(float f) { return std::acos(f); }
inline float Atan(float f) { return std::atan(f); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }
inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> -0).
// Independent of the floating-point environment's rounding mode.
inline float Round(float f) {
  if (!(std::fabs(f) < 8388608.0f)) return f;  // 2^23 and above are integral already; also NaN and inf
  float lower = std::floor(f);
  float fraction = f - lower;  // exact for |f| < 2^23
  float result;
  if (fraction > 0.5f) {
    result = lower + 1.0f;
  } else if (fraction < 0.5f) {
    result = lower;
  } else {
    result = std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
  }
  return result == 0.0f ? std::copysign(0.0f, f) : result;
}
inline int RoundToInt(float f) { return static_cast<int>(Round(f)); }

// Equal within a relative tolerance of 1e-6, or within eight denormal steps near zero.
constexpr bool Approximately(float a, float b) {
  return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// t wrapped into [0, length]; length must be positive.
inline float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// t bounced back and forth between 0 and length.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// Degrees; interpolates along the shortest way round. t is clamped to [0, 1].
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// Degrees; the result is not wrapped, so it may leave [0, 360).
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

// Hermite ease between from and to; t is clamped to [0, 1].
constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// Critically damped spring towards target that reaches it in about smoothTime seconds.
// currentVelocity carries state between calls (units per second); maxSpeed caps the speed.
// deltaTime is the step in seconds; the caller passes the frame time.
inline float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Pade-style approximation of exp(-x), accurate for the small x of a frame step.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the original target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
  }
  return output;
}

constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

// Smallest power of two >= value; 0 for value <= 0.
constexpr int NextPowerOfTwo(int value) {
  if (value <= 0) return 0;
  auto v = static_cast<std::uint32_t>(value) - 1u;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<int>(v + 1u);
}

// Nearest power of two; halfway values go up (3 -> 4, 6 -> 8). 0 for value <= 0.
constexpr int ClosestPowerOfTwo(int value) {
  int next = NextPowerOfTwo(value);
  int previous = next >> 1;
  return (value - previous < next - value) ? previous : next;
}

}  // namespace engine::Mathf

#include "engine/math/Perlin.h"
