/*
 * Computes determinants and inverses, and builds transform and projection matrices. The
 * determinant and the inverse both start from the same set of 2x2 minors, worked out in double and
 * rounded to float only at the end. The builders fill their matrices for column vectors, so
 * translation sits in the last column.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

namespace {

// Cofactor expansion in double: the 2x2 minors of the top two and bottom two rows.
struct Minors {
  // s comes from rows 0 and 1, c from rows 2 and 3. Indices 0 to 5 stand for the column pairs 01,
  // 02, 03, 12, 13, 23, so s[i] and c[5 - i] cover complementary columns.
  double s[6];
  double c[6];
};

Minors ComputeMinors(const Matrix4x4& a) {
  auto e = [&a](int row, int col) { return static_cast<double>(a.m(row, col)); };
  Minors r{};
  r.s[0] = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
  r.s[1] = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
  r.s[2] = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
  r.s[3] = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
  r.s[4] = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
  r.s[5] = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
  r.c[5] = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
  r.c[4] = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
  r.c[3] = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
  r.c[2] = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
  r.c[1] = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
  r.c[0] = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);
  return r;
}

double Determinant(const Minors& r) {
  // Laplace expansion along the top two rows: each s minor times its complementary c minor, with
  // the sign set by the column pair.
  return r.s[0] * r.c[5] - r.s[1] * r.c[4] + r.s[2] * r.c[3] + r.s[3] * r.c[2] - r.s[4] * r.c[1] +
         r.s[5] * r.c[0];
}

}  // namespace

float Matrix4x4::determinant() const { return static_cast<float>(Determinant(ComputeMinors(*this))); }

Matrix4x4 Matrix4x4::inverse() const {
  Minors r = ComputeMinors(*this);
  double det = Determinant(r);
  // Only an exact zero counts as singular, so a nearly singular matrix is still inverted, with
  // large entries. A NaN or infinite determinant also gives the zero matrix.
  if (det == 0.0 || !std::isfinite(det)) return zero();
  double inv = 1.0 / det;
  auto e = [this](int row, int col) { return static_cast<double>(m(row, col)); };
  const double* s = r.s;
  const double* c = r.c;
  double out[4][4];
  // Each entry is the cofactor of the transposed position over the determinant. Columns 0 and 1
  // need c minors, columns 2 and 3 need s minors.
  out[0][0] = (e(1, 1) * c[5] - e(1, 2) * c[4] + e(1, 3) * c[3]) * inv;
  out[0][1] = (-e(0, 1) * c[5] + e(0, 2) * c[4] - e(0, 3) * c[3]) * inv;
  out[0][2] = (e(3, 1) * s[5] - e(3, 2) * s[4] + e(3, 3) * s[3]) * inv;
  out[0][3] = (-e(2, 1) * s[5] + e(2, 2) * s[4] - e(2, 3) * s[3]) * inv;
  out[1][0] = (-e(1, 0) * c[5] + e(1, 2) * c[2] - e(1, 3) * c[1]) * inv;
  out[1][1] = (e(0, 0) * c[5] - e(0, 2) * c[2] + e(0, 3) * c[1]) * inv;
  out[1][2] = (-e(3, 0) * s[5] + e(3, 2) * s[2] - e(3, 3) * s[1]) * inv;
  out[1][3] = (e(2, 0) * s[5] - e(2, 2) * s[2] + e(2, 3) * s[1]) * inv;
  out[2][0] = (e(1, 0) * c[4] - e(1, 1) * c[2] + e(1, 3) * c[0]) * inv;
  out[2][1] = (-e(0, 0) * c[4] + e(0, 1) * c[2] - e(0, 3) * c[0]) * inv;
  out[2][2] = (e(3, 0) * s[4] - e(3, 1) * s[2] + e(3, 3) * s[0]) * inv;
  out[2][3] = (-e(2, 0) * s[4] + e(2, 1) * s[2] - e(2, 3) * s[0]) * inv;
  out[3][0] = (-e(1, 0) * c[3] + e(1, 1) * c[1] - e(1, 2) * c[0]) * inv;
  out[3][1] = (e(0, 0) * c[3] - e(0, 1) * c[1] + e(0, 2) * c[0]) * inv;
  out[3][2] = (-e(3, 0) * s[3] + e(3, 1) * s[1] - e(3, 2) * s[0]) * inv;
  out[3][3] = (e(2, 0) * s[3] - e(2, 1) * s[1] + e(2, 2) * s[0]) * inv;
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) result.m(row, col) = static_cast<float>(out[row][col]);
  }
  return result;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Columns of the rotation are the images of the axes, each scaled by its factor.
  Vector3 xAxis = rotation * Vector3::right() * scale.x;
  Vector3 yAxis = rotation * Vector3::up() * scale.y;
  Vector3 zAxis = rotation * Vector3::forward() * scale.z;
  Matrix4x4 result;
  result.SetColumn(0, Vector4(xAxis.x, xAxis.y, xAxis.z, 0.0f));
  result.SetColumn(1, Vector4(yAxis.x, yAxis.y, yAxis.z, 0.0f));
  result.SetColumn(2, Vector4(zAxis.x, zAxis.y, zAxis.z, 0.0f));
  result.SetColumn(3, Vector4(position.x, position.y, position.z, 1.0f));
  return result;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
  double cotangent = 1.0 / std::tan(fov * (3.14159265358979323846 / 180.0) * 0.5);
  double depth = static_cast<double>(zNear) - zFar;
  Matrix4x4 result = zero();
  result.m(0, 0) = static_cast<float>(cotangent / aspect);
  result.m(1, 1) = static_cast<float>(cotangent);
  // With near 1 and far 3 this entry is -2 and the next -3: z = -1 gives -1 / 1 = -1, and z = -3
  // gives 3 / 3 = 1.
  result.m(2, 2) = static_cast<float>((static_cast<double>(zFar) + zNear) / depth);
  result.m(2, 3) = static_cast<float>(2.0 * zNear * zFar / depth);
  // Puts -z into w, so dividing by w shrinks things with distance; m(3, 3) must stay 0 for this,
  // hence the start from zero().
  result.m(3, 2) = -1.0f;
  return result;
}

}  // namespace engine
