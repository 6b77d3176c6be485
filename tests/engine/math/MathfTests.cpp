/*
 * Checks the scalar helpers of Mathf, mostly through tables of inputs and expected results:
 * rounding, tolerant comparison, interpolation, angles, wrapping and powers of two. The cases
 * concentrate on boundaries such as ties, signed zero, empty ranges and the wrap at 360 degrees.
 * SmoothDamp comes last and is run over many frames, because its result depends on the velocity
 * carried from call to call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(Mathf, RoundHalvesToEven) {
  struct Case {
    float in, out;
  };
  // 0.49999997f is the float just below 0.5; adding 0.5 and taking the floor would round it up to
  // 1. At 8388607.5f the tie goes to the even neighbour 8388608, and from 16777216 on floats have
  // no fraction left to round.
  const Case cases[] = {
      {0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},     {3.5f, 4.0f},       {-0.5f, -0.0f},
      {-1.5f, -2.0f}, {-2.5f, -2.0f}, {0.49999997f, 0}, {0.50000006f, 1.0f}, {2.4f, 2.0f},
      {2.6f, 3.0f},   {-2.6f, -3.0f}, {0.0f, 0.0f},     {7.0f, 7.0f},       {8388607.5f, 8388608.0f},
      {16777216.0f, 16777216.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    float r = Mathf::Round(c.in);
    EXPECT_EQ(c.out, r);
    // EXPECT_EQ treats -0 and 0 as equal, so the sign needs its own check.
    EXPECT_EQ(std::signbit(c.out), std::signbit(r));
    EXPECT_EQ(static_cast<int>(c.out), Mathf::RoundToInt(c.in));
  }
  EXPECT_TRUE(std::isnan(Mathf::Round(NAN)));
  EXPECT_EQ(Mathf::Infinity, Mathf::Round(Mathf::Infinity));
}

TEST(Mathf, Approximately) {
  struct Case {
    float a, b;
    bool expected;
  };
  // Around one million the tolerance is about 1, so a gap of 0.5 passes and a gap of 2 fails. Near
  // zero a relative tolerance would vanish, which is why a tiny absolute one takes over.
  const Case cases[] = {
      {1.0f, 1.0f, true},
      {1.0f, 1.0f + 1e-7f, true},
      {1.0f, 1.00001f, false},
      {1000000.0f, 1000000.5f, true},  // relative tolerance grows with the values
      {1000000.0f, 1000002.0f, false},
      {0.0f, 0.0f, true},
      {0.0f, 1e-44f, true},  // within eight denormal steps of zero
      {0.0f, 1e-30f, false},
      {-1.0f, 1.0f, false},
      {-3.0f, -3.0f + 2e-6f, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, Mathf::Approximately(c.a, c.b)) << c.a << " vs " << c.b;
    // Swapping the arguments must not change the answer.
    EXPECT_EQ(c.expected, Mathf::Approximately(c.b, c.a)) << c.b << " vs " << c.a;
  }
}

TEST(Mathf, ClampAndLerp) {
  EXPECT_EQ(0.0f, Mathf::Clamp(-1.0f, 0.0f, 2.0f));
  EXPECT_EQ(2.0f, Mathf::Clamp(3.0f, 0.0f, 2.0f));
  EXPECT_EQ(1.5f, Mathf::Clamp(1.5f, 0.0f, 2.0f));
  EXPECT_EQ(5, Mathf::Clamp(9, 0, 5));
  EXPECT_EQ(0, Mathf::Clamp(-9, 0, 5));
  // Mixed arguments take the float overload instead of truncating.
  EXPECT_EQ(0.5f, Mathf::Clamp(0.5f, 0, 1));
  EXPECT_EQ(0.0f, Mathf::Clamp01(-0.1f));
  EXPECT_EQ(1.0f, Mathf::Clamp01(1.1f));

  EXPECT_EQ(15.0f, Mathf::Lerp(10, 20, 0.5f));
  EXPECT_EQ(20.0f, Mathf::Lerp(10, 20, 2.0f));
  // The unclamped form extrapolates: 10 + 10 * 2 = 30, where Lerp stops at 20.
  EXPECT_EQ(30.0f, Mathf::LerpUnclamped(10, 20, 2.0f));
  EXPECT_EQ(0.25f, Mathf::InverseLerp(10, 30, 15));
  EXPECT_EQ(1.0f, Mathf::InverseLerp(10, 30, 99));
  // An empty range gives 0 instead of dividing by zero.
  EXPECT_EQ(0.0f, Mathf::InverseLerp(5, 5, 7));
  EXPECT_EQ(0.5f, Mathf::SmoothStep(0, 1, 0.5f));
  // 0.25 * 0.25 * (3 - 2 * 0.25) = 0.15625.
  EXPECT_NEAR(0.15625f, Mathf::SmoothStep(0, 1, 0.25f), 1e-6f);
  EXPECT_EQ(10.0f, Mathf::SmoothStep(0, 10, 3.0f));
}

TEST(Mathf, MoveTowards) {
  struct Case {
    float current, target, maxDelta, expected;
  };
  const Case cases[] = {
      {0, 10, 3, 3},      {0, 10, 10, 10},   {0, 10, 25, 10},  // never overshoots
      {10, 0, 3, 7},      {-5, -5, 1, -5},   {0, 1, 0, 0},
      {0, 10, -2, -2},  // a negative delta moves away
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, Mathf::MoveTowards(c.current, c.target, c.maxDelta))
        << c.current << " -> " << c.target << " by " << c.maxDelta;
  }
}

TEST(Mathf, Angles) {
  // The plain difference is -340; adding a full turn gives the shorter way, 20.
  EXPECT_EQ(20.0f, Mathf::DeltaAngle(350, 10));
  EXPECT_EQ(-20.0f, Mathf::DeltaAngle(10, 350));
  // Exactly half a turn is reported as +180, not -180.
  EXPECT_EQ(180.0f, Mathf::DeltaAngle(0, 180));
  EXPECT_EQ(-90.0f, Mathf::DeltaAngle(720, 270));
  // The result is not wrapped: 350 + 20 * 0.5 = 360, not 0.
  EXPECT_EQ(0.0f, Mathf::LerpAngle(350, 10, 0.5f) - 360.0f);
  EXPECT_EQ(355.0f, Mathf::MoveTowardsAngle(350, 10, 5));
  // The remaining 20 degrees fit in the step, so the target comes back as given: 10, not 370.
  EXPECT_EQ(10.0f, Mathf::MoveTowardsAngle(350, 10, 30));
  EXPECT_EQ(20.0f, Mathf::MoveTowardsAngle(10, 50, 10));
}

TEST(Mathf, RepeatAndPingPong) {
  EXPECT_NEAR(0.5f, Mathf::Repeat(3.5f, 3), 1e-6f);
  // Negative input wraps upward, -0.5 + 3 = 2.5, unlike fmod, which keeps the sign.
  EXPECT_NEAR(2.5f, Mathf::Repeat(-0.5f, 3), 1e-6f);
  // An exact multiple gives 0, never the length itself.
  EXPECT_EQ(0.0f, Mathf::Repeat(6, 3));
  EXPECT_EQ(1.0f, Mathf::PingPong(1, 2));
  // With length 2 the pattern repeats every 4: it climbs to 2 and comes back, so 3 gives 2 - 1 =
  // 1.
  EXPECT_EQ(1.0f, Mathf::PingPong(3, 2));
  EXPECT_EQ(2.0f, Mathf::PingPong(2, 2));
  EXPECT_EQ(0.0f, Mathf::PingPong(4, 2));
  EXPECT_NEAR(0.5f, Mathf::PingPong(-0.5f, 2), 1e-6f);
}

TEST(Mathf, SignAndIntegerHelpers) {
  // Zero of either sign counts as positive, so Sign never returns 0.
  EXPECT_EQ(1.0f, Mathf::Sign(0.0f));
  EXPECT_EQ(1.0f, Mathf::Sign(-0.0f));
  EXPECT_EQ(1.0f, Mathf::Sign(3.0f));
  EXPECT_EQ(-1.0f, Mathf::Sign(-0.1f));
  EXPECT_EQ(-2, Mathf::FloorToInt(-1.5f));
  EXPECT_EQ(-1, Mathf::CeilToInt(-1.5f));
  EXPECT_EQ(2, Mathf::CeilToInt(1.01f));

  struct Case {
    int value;
    bool isPower;
    int next, closest;
  };
  // Zero and negative values are no powers and give 0. Ties go up: 6 is 2 away from both 4 and 8
  // and gives 8, while 5 is nearer to 4. The last case is the largest power of two an int holds,
  // so it must come back unchanged.
  const Case cases[] = {
      {0, false, 0, 0}, {1, true, 1, 1},     {2, true, 2, 2},      {3, false, 4, 4},
      {5, false, 8, 4}, {6, false, 8, 8},    {12, false, 16, 16},  {1000, false, 1024, 1024},
      {-4, false, 0, 0}, {1024, true, 1024, 1024}, {1 << 30, true, 1 << 30, 1 << 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(c.isPower, Mathf::IsPowerOfTwo(c.value));
    EXPECT_EQ(c.next, Mathf::NextPowerOfTwo(c.value));
    EXPECT_EQ(c.closest, Mathf::ClosestPowerOfTwo(c.value));
  }
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershoot) {
  float value = 0.0f;
  float velocity = 0.0f;
  float previous = value;
  for (int frame = 0; frame < 120; ++frame) {
    // SmoothDamp updates velocity through the reference; the same variable has to be passed each
    // frame. The 120 frames make two seconds, long compared with the smoothing time of 0.3.
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f);
    ASSERT_GE(value, previous);
    previous = value;
  }
  EXPECT_NEAR(10.0f, value, 0.01f);

  // maxSpeed caps the speed (units per second).
  value = 0.0f;
  // Starts the second run from rest; otherwise the velocity left by the first would carry over.
  velocity = 0.0f;
  for (int frame = 0; frame < 60; ++frame) value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 5.0f, 1.0f / 60.0f);
  // Sixty frames make one second, so a cap of 5 allows at most 5 units. Passing 4 shows that the
  // value does get close to the cap.
  EXPECT_LE(value, 5.0f + 1e-3f);
  EXPECT_GT(value, 4.0f);
}

}  // namespace
}  // namespace engine
