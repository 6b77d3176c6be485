/*
 * Pins down the conventions of the vector types: handedness, conversions between sizes, signs of
 * angles, and results for input that has no direction. Expected values are worked out by hand and
 * compared with EXPECT_EQ where the result should come out exactly, with a tolerance where roots
 * or trigonometry round. The tests share no state.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

// Compares by component, so a failure names the axis that is off.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-5f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance);
  EXPECT_NEAR(expected.y, actual.y, tolerance);
  EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST(Vector3, AxesAreLeftHanded) {
  // Operand order matters: (1, 0, 0) x (0, 1, 0) gives +z, which is forward; swapped, the product
  // would be back.
  EXPECT_EQ(Vector3::forward(), Vector3::Cross(Vector3::right(), Vector3::up()));
  EXPECT_EQ(Vector3::right(), Vector3::Cross(Vector3::up(), Vector3::forward()));
  EXPECT_EQ(Vector3::up(), Vector3::Cross(Vector3::forward(), Vector3::right()));
  EXPECT_EQ(-Vector3::forward(), Vector3::back());
  EXPECT_EQ(-Vector3::up(), Vector3::down());
  EXPECT_EQ(-Vector3::right(), Vector3::left());
}

TEST(Vector3, ArithmeticAndAccess) {
  Vector3 a(1, 2, 3);
  Vector3 b(4, -5, 6);
  EXPECT_EQ(Vector3(5, -3, 9), a + b);
  EXPECT_EQ(Vector3(-3, 7, -3), a - b);
  EXPECT_EQ(Vector3(2, 4, 6), a * 2);
  EXPECT_EQ(Vector3(2, 4, 6), 2 * a);
  EXPECT_EQ(Vector3(0.5f, 1, 1.5f), a / 2);
  EXPECT_EQ(Vector3(4, -10, 18), Vector3::Scale(a, b));
  EXPECT_EQ(12.0f, Vector3::Dot(a, b));
  EXPECT_EQ(Vector3(1, -5, 3), Vector3::Min(a, b));
  EXPECT_EQ(Vector3(4, 2, 6), Vector3::Max(a, b));
  // Traced through: (5, -3, 9), then (4, -4, 8), then (8, -8, 16), then (2, -2, 4).
  a += b;
  a -= Vector3(1, 1, 1);
  a *= 2;
  a /= 4;
  EXPECT_EQ(Vector3(2, -2, 4), a);
  a.Scale(Vector3(0, 1, 2));
  EXPECT_EQ(Vector3(0, -2, 8), a);
  EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));  // exact
  a[1] = 7;
  EXPECT_EQ(7.0f, a.y);
  EXPECT_EQ(8.0f, a[2]);
  // Both ends of the index are checked: one past the last component here, a negative one below.
  EXPECT_THROW(a[3], std::out_of_range);
  EXPECT_THROW(Vector2()[-1], std::out_of_range);
}

TEST(Vector3, Conversions) {
  // The conversions are implicit. Growing fills the new component with 0, also for w, and
  // shrinking drops the surplus without a check.
  Vector3 v = Vector2(1, 2);
  EXPECT_EQ(Vector3(1, 2, 0), v);
  Vector2 flat = Vector3(1, 2, 3);
  EXPECT_EQ(Vector2(1, 2), flat);
  Vector4 h = Vector3(1, 2, 3);
  EXPECT_EQ(Vector4(1, 2, 3, 0), h);
  Vector3 back = Vector4(1, 2, 3, 4);
  EXPECT_EQ(Vector3(1, 2, 3), back);
}

TEST(Vector3, LengthAndNormalisation) {
  Vector3 v(3, 0, 4);
  EXPECT_EQ(25.0f, v.sqrMagnitude());
  EXPECT_EQ(5.0f, v.magnitude());
  ExpectNear(Vector3(0.6f, 0, 0.8f), v.normalized());
  v.Normalize();
  EXPECT_NEAR(1.0f, v.magnitude(), 1e-6f);
  // Callers can't assume that normalized() has length 1: nearly zero input gives exactly zero
  // instead of a division by a tiny length.
  EXPECT_EQ(Vector3::zero(), Vector3(1e-6f, 0, 0).normalized());  // too short to have a direction
  EXPECT_EQ(Vector2::zero(), Vector2(0, 5e-6f).normalized());
  EXPECT_EQ(5.0f, Vector3::Distance(Vector3(1, 1, 1), Vector3(4, 1, 5)));
  // Clamping only shortens: length 10 becomes 2, while the vector of length 1 below comes back
  // unchanged.
  ExpectNear(Vector3(0, 0, 2), Vector3::ClampMagnitude(Vector3(0, 0, 10), 2));
  EXPECT_EQ(Vector3(0, 1, 0), Vector3::ClampMagnitude(Vector3(0, 1, 0), 2));
}

TEST(Vector3, LerpAndMoveTowards) {
  Vector3 a(0, 0, 0);
  Vector3 b(10, 20, -10);
  EXPECT_EQ(Vector3(5, 10, -5), Vector3::Lerp(a, b, 0.5f));
  // Lerp limits the factor to 0..1, so 3 acts as 1 and -1 as 0. LerpUnclamped carries on past b.
  EXPECT_EQ(b, Vector3::Lerp(a, b, 3));
  EXPECT_EQ(a, Vector3::Lerp(a, b, -1));
  EXPECT_EQ(Vector3(20, 40, -20), Vector3::LerpUnclamped(a, b, 2));

  ExpectNear(Vector3(0, 0, 3), Vector3::MoveTowards(a, Vector3(0, 0, 10), 3));
  // A step that reaches or passes the target returns the target itself, so there is no overshoot.
  EXPECT_EQ(Vector3(0, 0, 10), Vector3::MoveTowards(a, Vector3(0, 0, 10), 10));
  EXPECT_EQ(Vector3(0, 0, 10), Vector3::MoveTowards(a, Vector3(0, 0, 10), 50));
  EXPECT_EQ(a, Vector3::MoveTowards(a, a, 1));
  // A negative step moves away from the target.
  ExpectNear(Vector3(0, 0, -1), Vector3::MoveTowards(a, Vector3(0, 0, 10), -1));
  EXPECT_EQ(Vector2(0, 4), Vector2::MoveTowards(Vector2(0, 0), Vector2(0, 10), 4));
}

TEST(Vector3, AnglesAndProjection) {
  EXPECT_NEAR(90.0f, Vector3::Angle(Vector3::forward(), Vector3::right()), 1e-4f);
  EXPECT_NEAR(180.0f, Vector3::Angle(Vector3::forward(), Vector3(0, 0, -3)), 1e-4f);
  EXPECT_NEAR(45.0f, Vector3::Angle(Vector3(1, 0, 0), Vector3(1, 1, 0)), 1e-4f);
  // A zero vector has no direction; the angle is then 0, not NaN.
  EXPECT_EQ(0.0f, Vector3::Angle(Vector3::zero(), Vector3::up()));
  // Turning forward to right is clockwise seen from above: positive about up.
  EXPECT_NEAR(90.0f, Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 1e-4f);
  EXPECT_NEAR(-90.0f, Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), 1e-4f);
  // The same turn as in the first signed case, but flipping the axis flips the sign.
  EXPECT_NEAR(-90.0f, Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), 1e-4f);

  EXPECT_NEAR(90.0f, Vector2::Angle(Vector2::right(), Vector2::up()), 1e-4f);
  EXPECT_NEAR(90.0f, Vector2::SignedAngle(Vector2::right(), Vector2::up()), 1e-4f);  // counter-clockwise
  // Signed angles take the shorter way round: 225 degrees counter-clockwise comes out as -135.
  EXPECT_NEAR(-135.0f, Vector2::SignedAngle(Vector2::right(), Vector2(-1, -1)), 1e-4f);

  // The direction needn't have unit length: dot 10 over squared length 25, times 5, gives 2.
  EXPECT_EQ(Vector3(2, 0, 0), Vector3::Project(Vector3(2, 3, 4), Vector3(5, 0, 0)));
  EXPECT_EQ(Vector3(0, 3, 4), Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3(-5, 0, 0)));
  // With a zero direction the projection is zero and the plane part keeps the whole vector, so the
  // two still add up to the input.
  EXPECT_EQ(Vector3::zero(), Vector3::Project(Vector3(2, 3, 4), Vector3::zero()));
  EXPECT_EQ(Vector3(2, 3, 4), Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3::zero()));
  EXPECT_EQ(Vector4(0, 0, 3, 0), Vector4::Project(Vector4(1, 2, 3, 4), Vector4(0, 0, 1, 0)));
}

TEST(Vector4, Basics) {
  // The squares add up to 1 + 4 + 4 + 16 = 25, hence length 5.
  Vector4 v(1, 2, 2, 4);
  EXPECT_EQ(5.0f, v.magnitude());
  EXPECT_EQ(Vector4(0.2f, 0.4f, 0.4f, 0.8f), v.normalized());
  EXPECT_EQ(25.0f, Vector4::Dot(v, v));
  EXPECT_EQ(Vector4(0.5f, 1, 1, 2), Vector4::Lerp(Vector4::zero(), v, 0.5f));
  EXPECT_EQ(4.0f, v[3]);
}

}  // namespace
}  // namespace engine
