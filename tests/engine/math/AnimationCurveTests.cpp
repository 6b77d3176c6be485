/*
 * Evaluates small curves at chosen times and compares them with values worked out by hand or with
 * Mathf::SmoothStep. The tests cover times outside the keys, the preset factories, cubic
 * interpolation between tangents, steps made by infinite tangents, and key order under insertion.
 * Keyframe arguments are time, value, in tangent and out tangent.
 */
#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(AnimationCurve, EmptyAndSingleKey) {
  // No keys evaluate to 0; a single key gives its value at any time, whatever its tangents.
  EXPECT_EQ(0.0f, AnimationCurve().Evaluate(3));
  AnimationCurve one{Keyframe(2, 7, 5, 5)};
  for (float t : {-10.0f, 2.0f, 10.0f}) EXPECT_EQ(7.0f, one.Evaluate(t));
}

TEST(AnimationCurve, HoldsEndValuesOutsideTheKeys) {
  // The tangents are not zero, so extrapolation would show: following slope -4 from time 2 to 100
  // would give 20 - 4 * 98 = -372 instead of 20.
  AnimationCurve curve{Keyframe(1, 10, 3, 3), Keyframe(2, 20, -4, -4)};
  EXPECT_EQ(10.0f, curve.Evaluate(-5));
  EXPECT_EQ(10.0f, curve.Evaluate(1));
  EXPECT_EQ(20.0f, curve.Evaluate(2));
  EXPECT_EQ(20.0f, curve.Evaluate(100));
}

TEST(AnimationCurve, PresetShapes) {
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(0.5f, ease.Evaluate(0.5f), 1e-6f);
  // With flat tangents the cubic reduces to s * s * (3 - 2s), the same as SmoothStep: 0.15625 at s
  // = 0.25.
  EXPECT_NEAR(Mathf::SmoothStep(0, 1, 0.25f), ease.Evaluate(0.25f), 1e-6f);
  EXPECT_NEAR(Mathf::SmoothStep(0, 1, 0.9f), ease.Evaluate(0.9f), 1e-6f);
  EXPECT_EQ(2, ease.length());

  AnimationCurve stretched = AnimationCurve::EaseInOut(2, 10, 6, 30);
  EXPECT_NEAR(20.0f, stretched.Evaluate(4), 1e-5f);
  // Time 3 is a quarter of the way from 2 to 6, giving 10 + 20 * 0.15625 = 13.125.
  EXPECT_NEAR(10.0f + 20.0f * Mathf::SmoothStep(0, 1, 0.25f), stretched.Evaluate(3), 1e-4f);

  AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 10);
  // The slope is (10 - 2) / (3 - 1) = 4.
  for (float t : {1.0f, 1.5f, 2.0f, 2.75f, 3.0f}) EXPECT_NEAR(2.0f + 4.0f * (t - 1.0f), line.Evaluate(t), 1e-5f) << t;
  EXPECT_EQ(10.0f, line.Evaluate(4));

  AnimationCurve flat = AnimationCurve::Constant(0, 5, 3);
  for (float t : {-1.0f, 0.0f, 2.2f, 5.0f, 9.0f}) EXPECT_EQ(3.0f, flat.Evaluate(t)) << t;

  EXPECT_EQ(1, AnimationCurve::Linear(2, 4, 2, 8).length());  // degenerate span: one key
  // The key that is kept has the start value 4, not the end value 8.
  EXPECT_EQ(4.0f, AnimationCurve::Linear(2, 4, 2, 8).Evaluate(5));
}

TEST(AnimationCurve, HermiteFollowsTheTangents) {
  // The cubic through p(0) = 0 with slope 2 and p(2) = 1 with slope -1 is p(t) = -0.75 t^2 + 2 t.
  AnimationCurve curve{Keyframe(0, 0, 99, 2), Keyframe(2, 1, -1, 99)};  // outer tangents play no part
  for (float t : {0.25f, 0.5f, 1.0f, 1.5f, 1.9f}) {
    EXPECT_NEAR(-0.75f * t * t + 2.0f * t, curve.Evaluate(t), 1e-5f) << t;
  }
  // Three keys: each segment uses its own pair of tangents.
  AnimationCurve three{Keyframe(0, 0, 0, 0), Keyframe(1, 1, 1, -3), Keyframe(3, 0, 0, 0)};
  // First segment, s = 0.5: h01 * 1 + h11 * 1 = 0.5 - 0.125.
  EXPECT_NEAR(0.375f, three.Evaluate(0.5f), 1e-5f);
  // Second segment from (1, 1) with slope -3 to (3, 0) with slope 0, dt = 2, s = 0.5:
  // h00 * 1 + h10 * (-3 * 2) = 0.5 - 0.75.
  EXPECT_NEAR(-0.25f, three.Evaluate(2), 1e-5f);
}

TEST(AnimationCurve, InfiniteTangentIsAStep) {
  // An infinite tangent on either end of a segment holds the left key's value. The first segment
  // has it as key 0's out tangent, the second as key 2's in tangent; the jump comes exactly at the
  // right key.
  AnimationCurve steps{Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 5, 0, 0), Keyframe(2, 9, Mathf::Infinity, 0)};
  EXPECT_EQ(1.0f, steps.Evaluate(0.5f));
  EXPECT_EQ(1.0f, steps.Evaluate(0.999f));
  EXPECT_EQ(5.0f, steps.Evaluate(1.0f));
  EXPECT_EQ(5.0f, steps.Evaluate(1.7f));
  EXPECT_EQ(9.0f, steps.Evaluate(2.0f));
}

TEST(AnimationCurve, KeysStaySorted) {
  // Keys given out of order are sorted by time. AddKey returns the index the key ends up at, so
  // time 1 lands at 1, between 0 and 2.
  AnimationCurve curve{Keyframe(2, 20), Keyframe(0, 0)};
  EXPECT_EQ(0.0f, curve[0].time);
  EXPECT_EQ(1, curve.AddKey(1, 10));
  EXPECT_EQ(3, curve.AddKey(Keyframe(5, 50)));
  EXPECT_EQ(-1, curve.AddKey(1, 99));  // time taken: rejected
  EXPECT_EQ(4, curve.length());
  // The rejected key did not overwrite the value 10.
  EXPECT_EQ(10.0f, curve.Evaluate(1));
  EXPECT_EQ(50.0f, curve.Evaluate(6));
  // Replaces all the keys and sorts the new ones too.
  curve.SetKeys({Keyframe(3, 3), Keyframe(-1, -1)});
  EXPECT_EQ(-1.0f, curve.keys().front().time);
  EXPECT_EQ(-1.0f, curve.Evaluate(-2));
}

}  // namespace
}  // namespace engine
