/*
 * Checks how Matrix4x4 lays out its elements, in what order it composes transforms, and how it
 * inverts and projects. Expected points are worked out by hand or computed separately with
 * quaternions and vectors. Later tests rely on TRS and the Multiply methods whose conventions the
 * earlier ones establish.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"

namespace engine {
namespace {

void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance);
  EXPECT_NEAR(expected.y, actual.y, tolerance);
  EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// Failures do not stop the loop, so each wrong element is reported with its position.
void ExpectIdentity(const Matrix4x4& m, float tolerance = 1e-5f) {
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      EXPECT_NEAR(row == col ? 1.0f : 0.0f, m.m(row, col), tolerance) << "at " << row << ", " << col;
    }
  }
}

TEST(Matrix4x4, StorageIsColumnMajor) {
  Matrix4x4 m = Matrix4x4::TRS(Vector3(7, 8, 9), Quaternion::identity(), Vector3::one());
  // An element sits at column * 4 + row: row 0 of column 3 is 3 * 4 + 0 = 12, and row 2 of column
  // 1 further down is 1 * 4 + 2 = 6.
  EXPECT_EQ(7.0f, m.values[12]);
  EXPECT_EQ(7.0f, m.m(0, 3));
  EXPECT_EQ(Vector4(7, 8, 9, 1), m.GetColumn(3));
  EXPECT_EQ(Vector4(1, 0, 0, 7), m.GetRow(0));
  m.SetColumn(1, Vector4(1, 2, 3, 4));
  EXPECT_EQ(3.0f, m.m(2, 1));
  EXPECT_EQ(3.0f, m.values[6]);
  EXPECT_EQ(m.m(2, 1), m.transpose().m(1, 2));
  EXPECT_THROW(m.m(4, 0), std::out_of_range);
}

TEST(Matrix4x4, TRSScalesThenRotatesThenTranslates) {
  Vector3 position(1, 2, 3);
  Quaternion rotation = Quaternion::AngleAxis(90, Vector3::up());
  Vector3 scale(2, 3, 4);
  // Forward (0, 0, 1) is scaled to (0, 0, 4), turned to (4, 0, 0) and moved to (5, 2, 3). Any
  // other order would give a different point.
  Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
  // forward scaled by 4, turned to right, moved.
  ExpectNear(Vector3(5, 2, 3), m.MultiplyPoint3x4(Vector3::forward()));
  ExpectNear(Vector3(5, 2, 3), m.MultiplyPoint(Vector3::forward()));
  // Directions are scaled and rotated but not moved.
  ExpectNear(Vector3(4, 0, 0), m.MultiplyVector(Vector3::forward()));
  Vector3 p(0.5f, -1, 2);
  ExpectNear(position + rotation * Vector3::Scale(scale, p), m.MultiplyPoint3x4(p));

  Matrix4x4 parent = Matrix4x4::TRS(Vector3(-4, 0, 1), Quaternion::Euler(0, 0, 30), Vector3::one());
  // In parent * m the right operand is applied first, as when a child is placed under its parent.
  ExpectNear(parent.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), (parent * m).MultiplyPoint3x4(p));
}

TEST(Matrix4x4, InverseUndoesTheTransform) {
  // Beyond an ordinary transform, the cases include a mirroring scale, whose determinant is
  // negative, and a perspective matrix, whose last row is not (0, 0, 0, 1).
  const Matrix4x4 cases[] = {
      Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(2, 0.5f, 3)),
      Matrix4x4::TRS(Vector3(-50, 0, 7), Quaternion::Euler(-80, 190, 5), Vector3(-1, 1, 1)),
      Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
      Matrix4x4::identity(),
  };
  for (const Matrix4x4& m : cases) {
    // Checked from both sides, since matrix products depend on order.
    ExpectIdentity(m * m.inverse());
    ExpectIdentity(m.inverse() * m);
  }
  Vector3 p(3, -4, 5);
  const Matrix4x4& trs = cases[0];
  ExpectNear(p, trs.inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4(p)));
  // A zero scale on y flattens space and cannot be undone; inverse() reports that with the zero
  // matrix.
  EXPECT_EQ(Matrix4x4::zero(), Matrix4x4::TRS(Vector3::one(), Quaternion::identity(), Vector3(1, 0, 1)).inverse());
  // The determinant is the product of the scales, 2 * 3 * 4 = 24; rotation and translation leave
  // it unchanged.
  EXPECT_NEAR(24.0f, Matrix4x4::TRS(Vector3(5, 5, 5), Quaternion::Euler(1, 2, 3), Vector3(2, 3, 4)).determinant(), 1e-4f);
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToTheClipCube) {
  float nearPlane = 0.5f;
  float farPlane = 100.0f;
  Matrix4x4 m = Matrix4x4::Perspective(90, 2, nearPlane, farPlane);
  // The view looks along negative z, and depth maps to -1 at the near plane and 1 at the far
  // plane. MultiplyPoint is needed because it divides by w, which the 3x4 form leaves out.
  ExpectNear(Vector3(0, 0, -1), m.MultiplyPoint(Vector3(0, 0, -nearPlane)));
  ExpectNear(Vector3(0, 0, 1), m.MultiplyPoint(Vector3(0, 0, -farPlane)));
  // With a 90 degree vertical field of view the top edge at depth d is at y = d; aspect 2 doubles x.
  ExpectNear(Vector3(1, 1, m.MultiplyPoint(Vector3(0, 0, -10)).z), m.MultiplyPoint(Vector3(20, 10, -10)));
}

}  // namespace
}  // namespace engine
