/*
 * Covers colour conversions and arithmetic, then rectangle edges, containment and overlap. Most
 * checks run over tables of inputs and expected results. Conversions are also run backwards, from
 * RGB through HSV and from bytes through Color, so that an error in either direction shows up.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

void ExpectNear(Color expected, Color actual, float tolerance = 1e-5f) {
  EXPECT_NEAR(expected.r, actual.r, tolerance);
  EXPECT_NEAR(expected.g, actual.g, tolerance);
  EXPECT_NEAR(expected.b, actual.b, tolerance);
  EXPECT_NEAR(expected.a, actual.a, tolerance);
}

TEST(Color, HSV) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // Hue is a fraction of a full turn, so magenta at 300 degrees is 5/6. Greys have no hue and
  // report 0, and black also reports saturation 0. For (0.5, 0.25, 0.25) saturation is (0.5 -
  // 0.25) / 0.5 = 0.5.
  const Case cases[] = {
      {Color::red(), 0, 1, 1},
      {Color::green(), 1.0f / 3.0f, 1, 1},
      {Color::blue(), 2.0f / 3.0f, 1, 1},
      {Color::magenta(), 5.0f / 6.0f, 1, 1},
      {Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
      {Color(0.2f, 0.2f, 0.2f), 0, 0, 0.2f},
      {Color::black(), 0, 0, 0},
  };
  for (const Case& c : cases) {
    float h, s, v;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(c.h, h, 1e-6f);
    EXPECT_NEAR(c.s, s, 1e-6f);
    EXPECT_NEAR(c.v, v, 1e-6f);
    ExpectNear(c.rgb, Color::HSVToRGB(h, s, v));
  }
  for (float r = 0.0f; r <= 1.0f; r += 0.1f) {
    for (float g = 0.0f; g <= 1.0f; g += 0.15f) {
      for (float b = 0.0f; b <= 1.0f; b += 0.2f) {
        float h, s, v;
        // Alpha 0.3 goes in, but HSV does not carry it: the colour that comes back is opaque.
        Color::RGBToHSV(Color(r, g, b, 0.3f), h, s, v);
        ASSERT_GE(h, 0.0f);
        // Hue stays below 1, because 1 would be a second name for red at 0.
        ASSERT_LT(h, 1.0f);
        ExpectNear(Color(r, g, b), Color::HSVToRGB(h, s, v));
      }
    }
  }
  ExpectNear(Color::red(), Color::HSVToRGB(1.0f, 1, 1));  // hue wraps
  // Adding 1 to so small a negative hue rounds to exactly 1.0f, so wrapping must cope with that
  // result too.
  ExpectNear(Color::red(), Color::HSVToRGB(-1e-9f, 1, 1));
}

TEST(Color, Color32RoundsHalvesToEven) {
  // Confirms that these products are exact halves in float; otherwise the 0.3 and 0.7 cases below
  // would not test ties at all.
  ASSERT_EQ(76.5f, 0.3f * 255.0f);
  ASSERT_EQ(178.5f, 0.7f * 255.0f);
  struct Case {
    float in;
    std::uint8_t out;
  };
  // Ties go to the even byte: 76.5 to 76, 178.5 to 178, but 127.5 to 128. Values outside 0 to 1
  // are clamped, and NaN becomes 0.
  const Case cases[] = {{0, 0},        {1, 255},      {0.5f, 128},  {0.3f, 76},  {0.7f, 178},
                        {0.25f, 64},   {-0.5f, 0},    {3.0f, 255},  {1.0f / 255.0f, 1}, {NAN, 0}};
  for (const Case& c : cases) {
    Color32 converted = Color(c.in, c.in, c.in, c.in);
    EXPECT_EQ(c.out, converted.r) << c.in;
    EXPECT_EQ(c.out, converted.a) << c.in;
  }
  Color back = Color32(255, 51, 0, 128);
  ExpectNear(Color(1, 0.2f, 0, 128.0f / 255.0f), back, 1e-7f);
  // Each byte value must survive the trip through float unchanged.
  for (int i = 0; i < 256; ++i) {
    auto byte = static_cast<std::uint8_t>(i);
    Color32 round = Color(Color32(byte, byte, byte, byte));
    ASSERT_EQ(byte, round.g);
  }
}

TEST(Color, ArithmeticAndLerp) {
  EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1), Color::Lerp(Color::black(), Color::white(), 0.5f));
  // Lerp clamps its factor, so 2 acts as 1.
  EXPECT_EQ(Color::white(), Color::Lerp(Color::black(), Color::white(), 2));
  EXPECT_EQ(Color(1, 0, 0, 0.5f), Color::red() * Color(1, 1, 1, 0.5f));
  // Arithmetic includes alpha and does not clamp: alpha becomes 2 here, and 1 + 1 = 2 in the sum
  // below.
  EXPECT_EQ(Color(2, 0, 0, 2), Color::red() * 2);
  EXPECT_EQ(Color(1, 1, 0, 2), Color::red() + Color::green());
  EXPECT_EQ(Color(0, 0, 0, 0), Color::clear());
  EXPECT_EQ(Color32(255, 235, 4, 255), Color32(Color::yellow()));
}

TEST(Rect, EdgesContainmentAndOverlap) {
  // Arguments are x, y, width and height, so the far edges are 1 + 4 = 5 and 2 + 6 = 8.
  Rect r(1, 2, 4, 6);
  EXPECT_EQ(1.0f, r.xMin());
  EXPECT_EQ(5.0f, r.xMax());
  EXPECT_EQ(2.0f, r.yMin());
  EXPECT_EQ(8.0f, r.yMax());
  EXPECT_EQ(Vector2(3, 5), r.center());
  EXPECT_EQ(Vector2(4, 6), r.size());
  EXPECT_EQ(Vector2(1, 2), r.position());
  EXPECT_EQ(r, Rect::MinMaxRect(1, 2, 5, 8));
  EXPECT_EQ(r, Rect(Vector2(1, 2), Vector2(4, 6)));

  struct Point {
    Vector2 p;
    bool inside;
  };
  // The minimum edges belong to the rectangle and the maximum edges do not: (1, 2) is inside,
  // while x = 5 or y = 8 is outside.
  for (Point c : {Point{{1, 2}, true}, Point{{3, 5}, true}, Point{{5, 5}, false}, Point{{3, 8}, false},
                  Point{{0.99f, 5}, false}, Point{{4.99f, 7.99f}, true}}) {
    EXPECT_EQ(c.inside, r.Contains(c.p)) << c.p.x << ", " << c.p.y;
  }

  struct Other {
    Rect other;
    bool overlaps;
  };
  // Sharing only an edge is no overlap: the second rectangle starts at x = 5 and the third at y =
  // 8, right where r ends.
  for (Other c : {Other{{4, 7, 10, 10}, true}, Other{{5, 2, 1, 1}, false}, Other{{-3, 8, 20, 1}, false},
                  Other{{2, 3, 1, 1}, true}, Other{{-10, -10, 30, 30}, true}, Other{{6, 2, 1, 1}, false}}) {
    EXPECT_EQ(c.overlaps, r.Overlaps(c.other)) << c.other.x << ", " << c.other.y;
    // Overlap must not depend on which rectangle asks.
    EXPECT_EQ(c.overlaps, c.other.Overlaps(r));
  }
}

}  // namespace
}  // namespace engine
