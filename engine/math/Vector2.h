/*
 * Two-component float vector with arithmetic, length, interpolation and angle helpers, passed and
 * returned by value. The length helpers build on one another: sqrMagnitude feeds magnitude, which
 * feeds normalized, which backs both Normalize and ClampMagnitude. MoveTowards and ClampMagnitude
 * compare squared lengths first and take a root only when the vector has to be scaled. Normalize,
 * the member Scale and the compound operators change the vector in place; the static functions
 * return a new one.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  // Throws std::out_of_range outside 0..1.
  constexpr float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      default: throw std::out_of_range("Vector2 index out of range");
    }
  }
  // Returns a copy, so a const vector can be read by index but not written through it.
  constexpr float operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      default: throw std::out_of_range("Vector2 index out of range");
    }
  }

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector, or zero when the length is 1e-5 or less.
  Vector2 normalized() const {
    float mag = magnitude();
    // The length is tested before dividing, so a zero vector gives zero rather than NaN; (3, 4)
    // has length 5 and gives (0.6, 0.8).
    return mag > 1e-5f ? Vector2(x / mag, y / mag) : zero();
  }
  void Normalize() { *this = normalized(); }
  constexpr void Scale(Vector2 s) {
    x *= s.x;
    y *= s.y;
  }

  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
  // Exact, component by component.
  friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  // A t outside [0, 1] extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

  // Moves at most maxDistanceDelta towards target without overshooting it.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 delta = target - current;
    float sqrDistance = delta.sqrMagnitude();
    // Coinciding points return here, before the division by their distance. Squaring loses the
    // sign of the step, hence the separate test: a step of -5 at distance 5 must move away, not
    // snap to the target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    // From (0, 0) towards (3, 4) with a step of 2, the direction (0.6, 0.8) gives (1.2, 1.6).
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
  }

  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
  }

  // Unsigned angle in degrees, in [0, 180]; 0 if either vector is (nearly) zero.
  static float Angle(Vector2 from, Vector2 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1 for parallel vectors, where acos would return
    // NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
  }

  // Degrees in [-180, 180]; positive when to is counter-clockwise from from.
  static float SignedAngle(Vector2 from, Vector2 to) {
    // The sign comes from the 2-D cross product: (1, 0) to (0, 1) gives 1, so +90; swapped, it
    // gives -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }
};

}  // namespace engine
