#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// Left-handed axes: x right, y up, z forward.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}
  // Implicit both ways, like the 2-D/3-D conversions the game code relies on: z is 0 / dropped.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  // Throws std::out_of_range outside 0..2.
  constexpr float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      default: throw std::out_of_range("Vector3 index out of range");
    }
  }
  constexpr float operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      default: throw std::out_of_range("Vector3 index out of range");
    }
  }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector, or zero when the length is 1e-5 or less.
  Vector3 normalized() const {
    float mag = magnitude();
    return mag > 1e-5f ? Vector3(x / mag, y / mag, z / mag) : zero();
  }
  void Normalize() { *this = normalized(); }
  constexpr void Scale(Vector3 s) {
    x *= s.x;
    y *= s.y;
    z *= s.z;
  }

  constexpr Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr Vector3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  // Exact, component by component.
  friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

  // Moves at most maxDistanceDelta towards target without overshooting it.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float sqrDistance = delta.sqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
  }

  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
  }

  // Unsigned angle in degrees, in [0, 180]; 0 if either vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
  }

  // Degrees in [-180, 180]; positive when the turn from -> to is clockwise looking along axis
  // (left-handed), i.e. when Cross(from, to) points along axis.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
  }

  // Component of v along onNormal (which need not be unit); zero for a zero normal.
  static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero();
    return onNormal * (Dot(v, onNormal) / sqrMag);
  }

  // v without its component along planeNormal (which need not be unit).
  static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqrMag);
  }
};

}  // namespace engine
