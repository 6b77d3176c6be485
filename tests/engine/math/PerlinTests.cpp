/*
 * Samples Mathf::PerlinNoise over grids of points and checks properties rather than exact values:
 * range, spread, mean, continuity and repeatability. The grids cover negative coordinates too,
 * where taking the cell by truncation instead of floor would go wrong.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(Perlin, StaysInUnitRangeAndVaries) {
  float lowest = 1.0f;
  float highest = 0.0f;
  double sum = 0.0;
  int count = 0;
  // The odd steps keep most samples off whole coordinates, where the noise is 0.5 and would hide
  // its range.
  for (float x = -40.0f; x < 40.0f; x += 0.173f) {
    for (float y = -40.0f; y < 40.0f; y += 0.191f) {
      float n = Mathf::PerlinNoise(x, y);
      ASSERT_GE(n, 0.0f) << x << ", " << y;
      ASSERT_LE(n, 1.0f) << x << ", " << y;
      lowest = std::min(lowest, n);
      highest = std::max(highest, n);
      sum += n;
      ++count;
    }
  }
  EXPECT_LT(lowest, 0.2f);
  EXPECT_GT(highest, 0.8f);
  EXPECT_NEAR(0.5, sum / count, 0.05);
}

// Gradient noise vanishes at whole coordinates, and 0 maps to the middle of the output range.
TEST(Perlin, HalfOnLatticePoints) {
  for (int x = -5; x <= 5; ++x) {
    for (int y = -5; y <= 5; ++y) EXPECT_NEAR(0.5f, Mathf::PerlinNoise(x, y), 1e-6f) << x << ", " << y;
  }
  EXPECT_NE(Mathf::PerlinNoise(0.3f, 0.7f), Mathf::PerlinNoise(1.3f, 0.7f));  // cells differ
}

TEST(Perlin, ContinuousAndDeterministic) {
  const float step = 1e-3f;
  for (float x = -3.0f; x < 3.0f; x += 0.0371f) {
    for (float y = -3.0f; y < 3.0f; y += 0.0413f) {
      float n = Mathf::PerlinNoise(x, y);
      // A change below 0.01 over a step of 0.001 bounds the slope at about 10, so a jump between
      // cells would fail.
      ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + step, y) - n), 0.01f) << x << ", " << y;
      ASSERT_LT(std::fabs(Mathf::PerlinNoise(x, y + step) - n), 0.01f) << x << ", " << y;
      ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
    }
  }
  // Across a cell edge.
  EXPECT_NEAR(Mathf::PerlinNoise(0.9999f, 0.4f), Mathf::PerlinNoise(1.0001f, 0.4f), 1e-3f);
  EXPECT_NEAR(Mathf::PerlinNoise(-0.0001f, 2.6f), Mathf::PerlinNoise(0.0001f, 2.6f), 1e-3f);
  // Huge and non-finite coordinates stay defined.
  float far = Mathf::PerlinNoise(1e20f, -3e30f);
  // Coordinates this large do not fit in an int, so the cell number cannot come from a plain cast.
  EXPECT_GE(far, 0.0f);
  EXPECT_LE(far, 1.0f);
  // NaN gives the neutral middle value instead of spreading.
  EXPECT_EQ(0.5f, Mathf::PerlinNoise(NAN, 1.0f));
}

}  // namespace
}  // namespace engine
