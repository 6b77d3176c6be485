/*
 * Draws from seeded generators and checks that the seed fixes the stream and that values shaped
 * from it stay within their bounds. Instances carry their own state, while the static functions
 * share one generator that InitState resets. The seeds are constants, so the statistical limits
 * meet the same numbers on each run. Draws advance the state, so adding or reordering one changes
 * what later lines of that test see.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <type_traits>
#include <vector>

#include "engine/math/Random.h"

namespace engine {
namespace {

std::vector<std::uint32_t> Draw(Random& random, int count) {
  std::vector<std::uint32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(random.NextUInt());
  return out;
}

TEST(Random, SequenceIsFixedBySeed) {
  // Pinned values: saved games and replays depend on the exact stream.
  Random one(1);
  EXPECT_EQ((std::vector<std::uint32_t>{0xdbfff5aau, 0x8be31b0au, 0xacd72a7au, 0x883af03au}), Draw(one, 4));
  Random negative(-7);
  EXPECT_EQ((std::vector<std::uint32_t>{0x86572ef0u, 0xd43fcacau, 0x162e073eu}), Draw(negative, 3));

  Random a(1234);
  Random b(1234);
  Random c(1235);
  std::vector<std::uint32_t> first = Draw(a, 50);
  EXPECT_EQ(first, Draw(b, 50));
  EXPECT_NE(first, Draw(c, 50));
  // The generator is 50 draws on by now, so seeding has to replace the whole state, not mix into
  // it.
  a.Seed(1234);
  EXPECT_EQ(first, Draw(a, 50));
  Random zero(0);
  EXPECT_NE(0u, zero.NextUInt() | zero.NextUInt());  // seed 0 does not leave the state stuck at zero
}

TEST(Random, StaticFunctionsShareOneSeedableInstance) {
  Random::InitState(99);
  float v1 = Random::value();
  // The second pass repeats these calls in the same order, because a result depends on the draws
  // made before it.
  float r1 = Random::Range(-5.0f, 5.0f);
  int i1 = Random::Range(0, 1000);
  Vector3 s1 = Random::onUnitSphere();
  Random::InitState(99);
  EXPECT_EQ(v1, Random::value());
  EXPECT_EQ(r1, Random::Range(-5.0f, 5.0f));
  EXPECT_EQ(i1, Random::Range(0, 1000));
  EXPECT_EQ(s1, Random::onUnitSphere());
  Random local(99);
  EXPECT_EQ(v1, local.NextValue());
  // Mixed int/float arguments select the float range.
  static_assert(std::is_same_v<float, decltype(Random::Range(0, 1.5f))>);
  static_assert(std::is_same_v<int, decltype(Random::Range(0, 2))>);
}

TEST(Random, FloatRangeStaysInsideBothEnds) {
  Random random(7);
  // The extremes start at the opposite ends, so the first draw can already narrow them.
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    float v = random.NextValue();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    float r = random.NextRange(2.0f, 3.0f);
    ASSERT_GE(r, 2.0f);
    ASSERT_LE(r, 3.0f);
    // Float bounds may come in either order; the result lies between them.
    float reversed = random.NextRange(3.0f, -3.0f);
    ASSERT_GE(reversed, -3.0f);
    ASSERT_LE(reversed, 3.0f);
  }
  // Of 20000 even draws about 20 fall below 0.001.
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
  EXPECT_EQ(4.0f, random.NextRange(4.0f, 4.0f));
}

TEST(Random, IntRangeExcludesMax) {
  Random random(11);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = random.NextRange(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  EXPECT_EQ((std::set<int>{-3, -2, -1, 0, 1, 2, 3}), seen);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(0, random.NextRange(0, 1));

  struct Case {
    int min, max;
  };
  // An empty or reversed int range returns min: (5, 2) gives 5. The float range instead accepts
  // reversed bounds.
  for (Case c : {Case{5, 5}, Case{5, 2}, Case{INT_MAX, INT_MIN}}) {
    EXPECT_EQ(c.min, random.NextRange(c.min, c.max)) << c.min << ", " << c.max;
  }
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 200; ++i) {
    int v = random.NextRange(INT_MIN, INT_MAX);  // the span does not overflow
    ASSERT_LT(v, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, GeometricSamples) {
  Random random(3);
  Vector3 sum;
  for (int i = 0; i < 4000; ++i) {
    ASSERT_LE(random.NextInsideUnitCircle().sqrMagnitude(), 1.0f);
    ASSERT_LE(random.NextInsideUnitSphere().sqrMagnitude(), 1.0f);
    Vector3 direction = random.NextOnUnitSphere();
    ASSERT_NEAR(1.0f, direction.magnitude(), 1e-5f);
    // The mean of 4000 even unit vectors is typically about 1 / sqrt(4000) = 0.016 long, well
    // under the limit.
    sum += direction;
    Quaternion q = random.NextRotation();
    ASSERT_NEAR(1.0f, Quaternion::Dot(q, q), 1e-5f);
  }
  // Directions spread evenly: their mean is close to the centre.
  EXPECT_LT((sum / 4000.0f).magnitude(), 0.05f);
}

}  // namespace
}  // namespace engine
