/*
 * Four-component float vector in which w is an ordinary fourth component: it counts in lengths,
 * dot products, distances, interpolation and equality just as x, y and z do. It converts
 * implicitly to and from Vector3, so a Vector4 passed where a Vector3 is expected silently loses
 * its w. Normalize and ClampMagnitude both go through normalized and share its cutoff for very
 * short vectors. MoveTowards and Project work from squared lengths and return early where a
 * division by zero would follow.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // w is not in the initialiser list, so it keeps its member default of 0.
  constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // Implicit both ways: w is 0 / dropped.
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
  // Plain truncation with no division by w: (2, 4, 6, 2) becomes (2, 4, 6). Converting back gives
  // w = 0, so a round trip does not restore it.
  constexpr operator Vector3() const { return {x, y, z}; }

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  // w is 1 as well, so the length of this vector is 2, not the square root of 3.
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Throws std::out_of_range outside 0..3.
  constexpr float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Vector4 index out of range");
    }
  }
  constexpr float operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Vector4 index out of range");
    }
  }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector, or zero when the length is 1e-5 or less.
  Vector4 normalized() const {
    float mag = magnitude();
    // All four components are divided by the 4-D length, so (1, 1, 1, 1) gives 0.5 in each; the x,
    // y, z part alone is then generally not of unit length.
    return mag > 1e-5f ? Vector4(x / mag, y / mag, z / mag, w / mag) : zero();
  }
  void Normalize() { *this = normalized(); }
  constexpr void Scale(Vector4 s) {
    x *= s.x;
    y *= s.y;
    z *= s.z;
    w *= s.w;
  }

  constexpr Vector4& operator+=(Vector4 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    w += o.w;
    return *this;
  }
  constexpr Vector4& operator-=(Vector4 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    w -= o.w;
    return *this;
  }
  constexpr Vector4& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    w *= s;
    return *this;
  }
  constexpr Vector4& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    w /= s;
    return *this;
  }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
  friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
  friend constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
  friend constexpr Vector4 operator*(float s, Vector4 a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
  friend constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
  // Exact, component by component.
  friend constexpr bool operator==(Vector4 a, Vector4 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
  }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
  // Not limited to the segment: t = -1 gives a - (b - a), the mirror image of b about a.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

  // Moves at most maxDistanceDelta towards target without overshooting it.
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    Vector4 delta = target - current;
    float sqrDistance = delta.sqrMagnitude();
    // The zero test protects the division by the distance below. The sign test keeps a negative
    // step from matching through its square, so such a step moves away from the target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    // From zero towards (2, 2, 2, 2) the distance is 4, so a step of 1 gives (0.5, 0.5, 0.5, 0.5).
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
  }

  static Vector4 ClampMagnitude(Vector4 v, float maxLength) {
    // Comparing squares avoids a root for vectors already within the limit, which come back
    // unchanged. With a limit of 2, (2, 2, 2, 2) has 16 > 4 and becomes (1, 1, 1, 1).
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
  }

  // Component of v along onNormal (which need not be unit); zero for a zero normal.
  static constexpr Vector4 Project(Vector4 v, Vector4 onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero();
    // Dividing by the squared length makes up for a normal of any length without a root, which
    // also keeps this constexpr. For v = (2, 3, 4, 5) and normal (0, 0, 0, 2), 10 / 4 = 2.5 gives
    // (0, 0, 0, 5).
    return onNormal * (Dot(v, onNormal) / sqrMag);
  }
};

}  // namespace engine
