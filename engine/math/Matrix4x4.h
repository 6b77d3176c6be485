#pragma once

#include <array>
#include <stdexcept>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// 4x4 matrix acting on column vectors (p' = M * p), stored column by column: values[row + 4 * col].
// A default-constructed matrix is the identity.
struct Matrix4x4 {
  std::array<float, 16> values{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static constexpr Matrix4x4 identity() { return {}; }
  static constexpr Matrix4x4 zero() {
    Matrix4x4 result;
    result.values.fill(0.0f);
    return result;
  }

  constexpr float& m(int row, int col) { return values[Index(row, col)]; }
  constexpr float m(int row, int col) const { return values[Index(row, col)]; }

  constexpr Vector4 GetColumn(int col) const {
    return {m(0, col), m(1, col), m(2, col), m(3, col)};
  }
  constexpr void SetColumn(int col, Vector4 v) {
    m(0, col) = v.x;
    m(1, col) = v.y;
    m(2, col) = v.z;
    m(3, col) = v.w;
  }
  constexpr Vector4 GetRow(int row) const { return {m(row, 0), m(row, 1), m(row, 2), m(row, 3)}; }

  friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result = zero();
    for (int col = 0; col < 4; ++col) {
      for (int row = 0; row < 4; ++row) {
        float sum = 0.0f;
        for (int k = 0; k < 4; ++k) sum += a.m(row, k) * b.m(k, col);
        result.m(row, col) = sum;
      }
    }
    return result;
  }
  friend constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a.m(0, 0) * v.x + a.m(0, 1) * v.y + a.m(0, 2) * v.z + a.m(0, 3) * v.w,
            a.m(1, 0) * v.x + a.m(1, 1) * v.y + a.m(1, 2) * v.z + a.m(1, 3) * v.w,
            a.m(2, 0) * v.x + a.m(2, 1) * v.y + a.m(2, 2) * v.z + a.m(2, 3) * v.w,
            a.m(3, 0) * v.x + a.m(3, 1) * v.y + a.m(3, 2) * v.z + a.m(3, 3) * v.w};
  }
  friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return a.values == b.values; }

  // Full projective transform of a point, divided by the resulting w.
  constexpr Vector3 MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
    return Vector3(r.x, r.y, r.z) / r.w;
  }
  // Affine transform of a point: the bottom row is taken as (0, 0, 0, 1).
  constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
  }
  // Direction: the upper 3x3 only, no translation.
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
  }

  constexpr Matrix4x4 transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 4; ++col) result.m(row, col) = m(col, row);
    }
    return result;
  }

  float determinant() const;
  // General inverse; the zero matrix when this one is singular.
  Matrix4x4 inverse() const;

  // Translation * rotation * scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

  // Projection of a camera looking down -z, mapping the view volume between near and far into the
  // clip cube [-1, 1]^3 (near -> -1, far -> +1). fov is the vertical field of view in degrees,
  // aspect = width / height.
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);

 private:
  static constexpr int Index(int row, int col) {
    if (row < 0 || row > 3 || col < 0 || col > 3) throw std::out_of_range("Matrix4x4 index out of range");
    return row + 4 * col;
  }
};

}  // namespace engine
