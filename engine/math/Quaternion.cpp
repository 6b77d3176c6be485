#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Degrees wrapped into [0, 360).
float WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  auto result = static_cast<float>(wrapped);
  return result >= 360.0f ? 0.0f : result;
}

// Quaternion of the rotation matrix whose columns are the images of the x, y and z axes
// (orthonormal, right-handed as a matrix: zAxis = Cross(xAxis, yAxis) in Vector3's cross product).
Quaternion FromBasis(Vector3 xAxis, Vector3 yAxis, Vector3 zAxis) {
  // m[row][col]
  double m00 = xAxis.x, m01 = yAxis.x, m02 = zAxis.x;
  double m10 = xAxis.y, m11 = yAxis.y, m12 = zAxis.y;
  double m20 = xAxis.z, m21 = yAxis.z, m22 = zAxis.z;
  double trace = m00 + m11 + m22;
  double qx, qy, qz, qw;
  // Divide by the largest of the four candidates for a well-conditioned result.
  if (trace > 0.0) {
    double s = std::sqrt(trace + 1.0) * 2.0;
    qw = 0.25 * s;
    qx = (m21 - m12) / s;
    qy = (m02 - m20) / s;
    qz = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    qw = (m21 - m12) / s;
    qx = 0.25 * s;
    qy = (m01 + m10) / s;
    qz = (m02 + m20) / s;
  } else if (m11 > m22) {
    double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    qw = (m02 - m20) / s;
    qx = (m01 + m10) / s;
    qy = 0.25 * s;
    qz = (m12 + m21) / s;
  } else {
    double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    qw = (m10 - m01) / s;
    qx = (m02 + m20) / s;
    qy = (m12 + m21) / s;
    qz = 0.25 * s;
  }
  return Quaternion::Normalize(Quaternion(static_cast<float>(qx), static_cast<float>(qy),
                                          static_cast<float>(qz), static_cast<float>(qw)));
}

}  // namespace

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  double length = std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                            static_cast<double>(axis.z) * axis.z);
  if (length < 1e-6) return identity();
  double half = angle * kDeg2Rad * 0.5;
  double s = std::sin(half) / length;
  return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
          static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
  double sx = std::sin(hx), cx = std::cos(hx);
  double sy = std::sin(hy), cy = std::cos(hy);
  double sz = std::sin(hz), cz = std::cos(hz);
  // qY * qX * qZ expanded.
  return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::eulerAngles() const {
  double qx = x, qy = y, qz = z, qw = w;
  double norm = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  if (norm == 0.0) return Vector3::zero();
  qx /= norm;
  qy /= norm;
  qz /= norm;
  qw /= norm;
  // Rotation matrix entries needed for R = Ry * Rx * Rz:
  //   m12 = -sin(x), m10 = cos(x) sin(z), m11 = cos(x) cos(z), m02 = sin(y) cos(x), m22 = cos(y) cos(x).
  double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  double m02 = 2.0 * (qx * qz + qw * qy);
  double m10 = 2.0 * (qx * qy + qw * qz);
  double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  double m12 = 2.0 * (qy * qz - qw * qx);
  double m20 = 2.0 * (qx * qz - qw * qy);
  double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  double cosX = std::sqrt(m10 * m10 + m11 * m11);
  double ex = std::atan2(-m12, cosX);
  double ey, ez;
  // Near x = +-90 the y and z turns act about the same axis and m02, m22, m10, m11 are all tiny and
  // noisy; fold the whole turn into y. The threshold balances that noise (~1e-7 / cosX) against the
  // error of treating cosX as 0 (~cosX).
  if (cosX < 5e-4) {
    ey = std::atan2(-m20, m00);
    ez = 0.0;
  } else {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  }
  return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  Vector3 r = Vector3::Cross(up, f);
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  r.Normalize();
  Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 f = from.normalized();
  Vector3 t = to.normalized();
  if (f == Vector3::zero() || t == Vector3::zero()) return identity();
  float dot = Vector3::Dot(f, t);
  if (dot >= 1.0f - 1e-6f) return identity();
  if (dot <= -1.0f + 1e-6f) {
    // Half turn about any axis perpendicular to from.
    Vector3 axis = Vector3::Cross(Vector3::right(), f);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
    axis.Normalize();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  // Half-angle form: (sin(a) * n, 1 + cos(a)) normalised is (sin(a/2) * n, cos(a/2)).
  Vector3 c = Vector3::Cross(f, t);
  return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + dot));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  float u = 1.0f - t;
  return Normalize(Quaternion(a.x * u + b.x * sign * t, a.y * u + b.y * sign * t, a.z * u + b.z * sign * t,
                              a.w * u + b.w * sign * t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  a = Normalize(a);
  b = Normalize(b);
  double dot = Dot(a, b);
  double sign = 1.0;
  if (dot < 0.0) {
    dot = -dot;
    sign = -1.0;
  }
  double wa, wb;
  if (dot > 0.9999) {
    // Nearly the same rotation: sin(theta) is too small to divide by, and lerp is exact enough.
    wa = 1.0 - t;
    wb = t;
  } else {
    double theta = std::acos(dot);
    double s = std::sin(theta);
    wa = std::sin((1.0 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  wb *= sign;
  return Normalize(Quaternion(static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                              static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Arriving returns to itself, so that a chase settles exactly instead of on a slerp rounding of it.
  if (angle == 0.0f || maxDegreesDelta >= angle) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
