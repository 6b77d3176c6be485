#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// Rotation as a unit quaternion, in the left-handed frame of Vector3: a positive angle about an axis turns
// clockwise when looking along the axis (AngleAxis(90, up) turns forward into right).
// All angles are in degrees. A default-constructed quaternion is the identity.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Throws std::out_of_range outside 0..3.
  constexpr float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Quaternion index out of range");
    }
  }
  constexpr float operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Quaternion index out of range");
    }
  }

  // Applies rhs first, then lhs.
  friend constexpr Quaternion operator*(Quaternion l, Quaternion r) {
    return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y,
            l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
            l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x,
            l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
  }
  constexpr Quaternion& operator*=(Quaternion r) { return *this = *this * r; }

  // Rotates v (q v q*). Assumes a unit quaternion.
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
  }

  // Exact, component by component (q and -q, the same rotation, compare unequal).
  friend constexpr bool operator==(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
  }

  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

  // The conjugate: the inverse of a unit quaternion.
  static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

  // Unit quaternion, or the identity when the length is below 1e-5.
  static Quaternion Normalize(Quaternion q) {
    float mag = std::sqrt(Dot(q, q));
    if (mag < 1e-5f) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
  }
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  // Angle between two rotations in degrees, in [0, 180]. Rotations closer than about 0.16 degrees
  // (|dot| > 1 - 1e-6) report 0, so that a float round trip compares as the same rotation.
  static float Angle(Quaternion a, Quaternion b) {
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
  }

  // Rotation by angle degrees about axis (normalised here); the identity for a zero axis.
  static Quaternion AngleAxis(float angle, Vector3 axis);

  // Rotation about z, then x, then y (q = qY * qX * qZ), degrees.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }

  // The x, y, z angles of Euler that give this rotation, each in [0, 360). x is kept in [-90, 90]
  // (as 270..360 for negatives); at x = +-90 the whole turn about the vertical is reported in y and z is 0.
  Vector3 eulerAngles() const;

  // Rotation whose forward axis points along forward and whose up axis is as close to up as possible.
  // The identity for a zero forward; when up is parallel to forward, the shortest turn from +z.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());

  // Shortest rotation turning direction from into direction to.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  // Normalised linear interpolation along the shorter arc; Lerp clamps t to [0, 1].
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

  // Spherical interpolation along the shorter arc (constant angular speed); Slerp clamps t to [0, 1].
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

  // Turns from towards to by at most maxDegreesDelta without overshooting (a negative delta turns away).
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
};

}  // namespace engine
