/*
 * Checks rotations mostly by what they do to vectors, and compares quaternions by rotation rather
 * than by component, because q and -q turn vectors alike. The axis and product tests fix the
 * conventions first: the sense of a turn, and that the right operand acts first. Euler angles,
 * look directions, interpolation and normalisation are then checked against rotations built with
 * AngleAxis.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

namespace engine {
namespace {

void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance);
  EXPECT_NEAR(expected.y, actual.y, tolerance);
  EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// Same rotation, allowing for the sign ambiguity of quaternions.
void ExpectSameRotation(Quaternion expected, Quaternion actual, float tolerance = 1e-4f) {
  // For unit quaternions the dot product is the cosine of half the angle between the rotations,
  // and its sign carries no meaning. A tolerance of 1e-4 therefore allows a difference of about
  // 1.6 degrees.
  EXPECT_NEAR(std::fabs(Quaternion::Dot(expected, actual)), 1.0f, tolerance)
      << "expected (" << expected.x << ", " << expected.y << ", " << expected.z << ", " << expected.w << ") got ("
      << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ")";
}

TEST(Quaternion, AngleAxisTurnsClockwiseLookingAlongTheAxis) {
  struct Case {
    float angle;
    Vector3 axis, input, expected;
  };
  // A turn of 120 degrees about (1, 1, 1) cycles the axes, taking right to up, up to forward and
  // forward to right.
  const Case cases[] = {
      {90, Vector3::up(), Vector3::forward(), Vector3::right()},
      {-90, Vector3::up(), Vector3::forward(), Vector3::left()},
      {90, Vector3::right(), Vector3::forward(), Vector3::down()},
      {90, Vector3::right(), Vector3::up(), Vector3::forward()},
      {90, Vector3::forward(), Vector3::right(), Vector3::up()},
      {180, Vector3::up(), Vector3::right(), Vector3::left()},
      {90, Vector3(0, 5, 0), Vector3::forward(), Vector3::right()},  // axis is normalised
      {120, Vector3(1, 1, 1), Vector3::right(), Vector3::up()},
      {30, Vector3::zero(), Vector3(1, 2, 3), Vector3(1, 2, 3)},  // zero axis: identity
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    ExpectNear(c.expected, Quaternion::AngleAxis(c.angle, c.axis) * c.input);
  }
}

TEST(Quaternion, ProductAppliesRightOperandFirst) {
  Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
  Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right());
  // pitch first: forward -> down, then yaw leaves down alone.
  ExpectNear(Vector3::down(), (yaw * pitch) * Vector3::forward());
  // yaw first: forward -> right, then pitch leaves right alone.
  ExpectNear(Vector3::right(), (pitch * yaw) * Vector3::forward());
  Quaternion q = Quaternion::Euler(10, 20, 30);
  ExpectSameRotation(Quaternion::identity(), q * Quaternion::Inverse(q));
  // The inverse undoes the rotation only when applied after it, hence the inner parentheses.
  ExpectNear(Vector3(1, 2, 3), Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)));
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
  Vector3 v(0.3f, -0.7f, 1.1f);
  // The rightmost factor acts first: -60 about z, then 25 about x, then 40 about y. Euler takes
  // the same angles in the order x, y, z.
  Quaternion expected = Quaternion::AngleAxis(40, Vector3::up()) * Quaternion::AngleAxis(25, Vector3::right()) *
                        Quaternion::AngleAxis(-60, Vector3::forward());
  Quaternion q = Quaternion::Euler(25, 40, -60);
  ExpectSameRotation(expected, q);
  ExpectNear(expected * v, q * v);
  ExpectSameRotation(q, Quaternion::Euler(Vector3(25, 40, -60)));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  struct Case {
    Vector3 in, out;
  };
  // Angles come back in the range 0 to 360, so -30 returns as 330. Where x is 90 or -90, only one
  // combined turn of y and z is left, and z is reported as 0: 30 - 20 = 10 in one case, 30 + 20 =
  // 50 in the other.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 0, 0}, {30, 0, 0}},
      {{0, 45, 0}, {0, 45, 0}},
      {{0, 0, 60}, {0, 0, 60}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-30, 0, 0}, {330, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{45, 200, 300}, {45, 200, 300}},
      {{80, 350, 5}, {80, 350, 5}},
      {{180, 0, 0}, {0, 180, 180}},  // x outside [-90, 90] is expressed the other way round
      {{0, 720, 0}, {0, 0, 0}},
      {{90, 30, 0}, {90, 30, 0}},    // gimbal lock: the vertical turn is reported in y
      {{90, 30, 20}, {90, 10, 0}},   // at x = 90, y and z act against each other
      {{-90, 30, 20}, {270, 50, 0}},  // at x = -90 they add
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << ", " << c.in.y << ", " << c.in.z);
    Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
      // Comparing through DeltaAngle accepts 359.99 for an expected 0, which a plain difference
      // would reject.
      EXPECT_NEAR(Mathf::DeltaAngle(c.out[i], e[i]), 0.0f, 0.02f) << "axis " << i << " = " << e[i];
    }
    // The angles must also rebuild the same rotation, whichever of several equivalent triples was
    // returned.
    ExpectSameRotation(Quaternion::Euler(c.in), Quaternion::Euler(e));
  }
}

TEST(Quaternion, LookRotation) {
  ExpectSameRotation(Quaternion::identity(), Quaternion::LookRotation(Vector3::forward()));
  // Only the direction counts, not its length.
  ExpectSameRotation(Quaternion::AngleAxis(90, Vector3::up()), Quaternion::LookRotation(Vector3(3, 0, 0)));
  ExpectSameRotation(Quaternion::AngleAxis(180, Vector3::up()), Quaternion::LookRotation(Vector3::back()));
  // A zero vector has no direction and gives identity.
  EXPECT_EQ(Quaternion::identity(), Quaternion::LookRotation(Vector3::zero()));

  Vector3 forward(1, 2, -3);
  // The hint is deliberately not perpendicular to forward, so the up axis of the result has to be
  // corrected and cannot equal the hint.
  Vector3 up(0, 1, 1);
  Quaternion q = Quaternion::LookRotation(forward, up);
  ExpectNear(forward.normalized(), q * Vector3::forward());
  Vector3 qUp = q * Vector3::up();
  EXPECT_NEAR(Vector3::Dot(qUp, forward.normalized()), 0.0f, 1e-5f);
  EXPECT_GT(Vector3::Dot(qUp, up), 0.0f);  // up stays on the side of the hint
  // Up cross forward must give right; a mirrored set of axes would fail here.
  ExpectNear(Vector3::Cross(qUp, q * Vector3::forward()), q * Vector3::right());

  // Up parallel to forward still points forward where asked.
  ExpectNear(Vector3::up(), Quaternion::LookRotation(Vector3::up()) * Vector3::forward());
  ExpectNear(Vector3::down(), Quaternion::LookRotation(Vector3::down()) * Vector3::forward());
}

TEST(Quaternion, FromToRotation) {
  // Includes vectors that are not unit length, equal vectors, and opposite ones. For opposite
  // vectors the cross product is zero, so the rotation needs some other perpendicular axis.
  const Vector3 pairs[][2] = {
      {{1, 0, 0}, {0, 1, 0}}, {{0, 0, 2}, {0, 3, 0}}, {{1, 2, 3}, {-2, 0.5f, 1}},
      {{1, 0, 0}, {-1, 0, 0}}, {{0, 1, 0}, {0, -1, 0}}, {{1, 1, 0}, {1, 1, 0}},
  };
  for (const auto& p : pairs) {
    Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
    ExpectNear(p[1].normalized(), q * p[0].normalized());
    // Reaching the target is not enough, since an extra twist about it would still pass the check
    // above. Matching the angle between the vectors proves that the shortest rotation was chosen.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(p[0], p[1]), 0.05f);
  }
}

TEST(Quaternion, AngleBetweenRotations) {
  Quaternion a = Quaternion::Euler(0, 30, 0);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0, 100, 0)), 70.0f, 1e-3f);
  // 270 degrees one way is 90 the other, and the smaller angle is reported.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
  Quaternion negated(-a.x, -a.y, -a.z, -a.w);
  // Flipping all four signs leaves the rotation the same, so the angle is exactly 0.
  EXPECT_EQ(0.0f, Quaternion::Angle(a, negated));
}

TEST(Quaternion, SlerpAndLerp) {
  Quaternion a = Quaternion::identity();
  Quaternion b = Quaternion::AngleAxis(120, Vector3::up());
  ExpectSameRotation(Quaternion::AngleAxis(60, Vector3::up()), Quaternion::Slerp(a, b, 0.5f));
  ExpectSameRotation(Quaternion::AngleAxis(30, Vector3::up()), Quaternion::Slerp(a, b, 0.25f));
  // Slerp clamps its factor to 1; the unclamped form goes on, to 120 * 1.5 = 180 degrees.
  ExpectSameRotation(b, Quaternion::Slerp(a, b, 2.0f));
  ExpectSameRotation(Quaternion::AngleAxis(180, Vector3::up()), Quaternion::SlerpUnclamped(a, b, 1.5f));
  // Halfway by nlerp is the same as by slerp; quarter way is not (it lags behind constant speed).
  ExpectSameRotation(Quaternion::AngleAxis(60, Vector3::up()), Quaternion::Lerp(a, b, 0.5f));
  // Normalised linear blending reaches about 27.8 degrees here, where slerp reaches 30.
  EXPECT_LT(Quaternion::Angle(a, Quaternion::Lerp(a, b, 0.25f)), 29.0f);
  ExpectSameRotation(b, Quaternion::Lerp(a, b, 7.0f));
  // The shorter arc is taken even when b is given with the opposite sign.
  Quaternion negated(-b.x, -b.y, -b.z, -b.w);
  ExpectSameRotation(Quaternion::AngleAxis(60, Vector3::up()), Quaternion::Slerp(a, negated, 0.5f));
  ExpectSameRotation(Quaternion::AngleAxis(60, Vector3::up()), Quaternion::Lerp(a, negated, 0.5f));
  // Nearly equal rotations do not blow up.
  Quaternion c = Quaternion::AngleAxis(0.01f, Vector3::right());
  Quaternion mid = Quaternion::Slerp(a, c, 0.5f);
  // Slerp's usual weights divide by the sine of the angle, which is almost zero here. A NaN or a
  // wrong length would fail this check.
  EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-5f);
}

TEST(Quaternion, RotateTowards) {
  Quaternion from = Quaternion::identity();
  Quaternion to = Quaternion::AngleAxis(90, Vector3::up());
  ExpectSameRotation(Quaternion::AngleAxis(10, Vector3::up()), Quaternion::RotateTowards(from, to, 10));
  // Compared exactly: when the step covers the remaining angle, the target itself is returned.
  EXPECT_EQ(to, Quaternion::RotateTowards(from, to, 200));
  // With no angle left to turn there must be no division by it.
  EXPECT_EQ(to, Quaternion::RotateTowards(to, to, 5));
}

TEST(Quaternion, Normalize) {
  Quaternion q(0, 2, 0, 2);
  // Dividing (0, 2, 0, 2) by its length gives about (0, 0.707, 0, 0.707), a 90 degree turn about
  // y. Normalize below does the same in place.
  ExpectSameRotation(Quaternion::AngleAxis(90, Vector3::up()), q.normalized());
  q.Normalize();
  EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
  // A zero quaternion has no length to divide by and becomes identity.
  EXPECT_EQ(Quaternion::identity(), Quaternion(0, 0, 0, 0).normalized());
}

}  // namespace
}  // namespace engine
