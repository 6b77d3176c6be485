/*
 * Pins the texts made from numbers, amounts and times, and the results of the small range, ratio
 * and geometry helpers. Most cases are tables of input and expected value, placed on both sides of
 * a limit where the unit, the rounding or the layout changes. The display tests depend on a
 * current culture shared by the whole process, so their fixture resets it after each test. The
 * math tests set no culture and use no fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "corvash/MathUtility.h"
#include "corvash/NumberCulture.h"
#include "corvash/NumberDisplayUtility.h"

namespace corvash {
namespace {

using N = NumberDisplayUtility;

class CultureGuard : public ::testing::Test {
protected:
    // Tests that set no culture expect '.' for decimals and ',' between groups. A German culture
    // left over from another test would change their texts.
    void TearDown() override { engine::SetCurrentCulture({}); }
};

using NumberDisplay = CultureGuard;

// Numbers below 1000, negative ones included, get no unit. From 1000 on the value is divided by
// 1000 and from a million by a million, with one decimal. M is the largest unit, so the biggest
// int reads 2147.5M. The unit is chosen with rounding in mind: 999949 gives 999.9K, but 999950
// would round up to 1000.0 and moves on to 1M. The flag drops a ".0" ending.
TEST_F(NumberDisplay, ShortenIntAcrossUnitBoundaries) {
    const struct {
        int number;
        bool noTrailing;
        const char* text;
    } cases[] = {
        {0, true, "0"},
        {999, true, "999"},
        {999, false, "999.0"},
        {1000, true, "1K"},
        {1000, false, "1.0K"},
        {1050, true, "1.1K"},  // 1.05f is stored below 1.05: seven digits first, then halves away from zero
        {1250, true, "1.3K"},
        {1500, false, "1.5K"},
        {1949, true, "1.9K"},
        {999949, true, "999.9K"},
        {999950, true, "1M"},  // would round to "1000.0K"
        {999999, true, "1M"},
        {999999, false, "1.0M"},
        {1000000, true, "1M"},
        {2000000, false, "2.0M"},
        {1234567, true, "1.2M"},
        {2147483647, true, "2147.5M"},
        {-5000, true, "-5000"},
        {-5000, false, "-5000.0"},
        {-2147483647 - 1, true, "-2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(N::Shorten(c.number, c.noTrailing), c.text) << c.number << " " << c.noTrailing;
}

// 12.25 is exact in binary, so it is a true half and shows rounding away from zero on both sides.
// -0.04 rounds to zero and must lose its minus sign. 999.96 rounds to 1000.0 and so becomes 1K,
// while 999.94 stays 999.9.
TEST_F(NumberDisplay, ShortenFloat) {
    const struct {
        float number;
        bool noTrailing;
        const char* text;
    } cases[] = {
        {0.0f, true, "0"},
        {12.25f, false, "12.3"},
        {-12.25f, false, "-12.3"},
        {-0.04f, false, "0.0"},
        {999.94f, true, "999.9"},
        {999.96f, true, "1K"},
        {1500.0f, true, "1.5K"},
        {999999.0f, true, "1M"},
        {1e6f, false, "1.0M"},
        {3.5e9f, true, "3500M"},
    };
    for (const auto& c : cases) EXPECT_EQ(N::Shorten(c.number, c.noTrailing), c.text) << c.number;
}

TEST_F(NumberDisplay, ShortenUsesTheCultureSeparatorAndKeepsItsZero) {
    // The second text is the decimal mark and the third the group mark, as "1,5K" here and
    // "12.345" further down show.
    engine::SetCurrentCulture({"de", ",", "."});
    EXPECT_EQ(N::Shorten(1500, true), "1,5K");
    EXPECT_EQ(N::Shorten(2000000, true), "2,0M") << "only a \".0\" ending is dropped";
    EXPECT_EQ(N::Shorten(12.25f, true), "12,3");
}

TEST_F(NumberDisplay, FloatTextsTakeTheCultureSeparator) {
    EXPECT_EQ(FormatFloatOptionalDecimals(1.25f, 2), "1.25");
    // The second argument is an upper limit for decimals. 1.1f is stored as about 1.10000002, is
    // cut to 1.10 at two places, and then loses its closing zero.
    EXPECT_EQ(FormatFloatOptionalDecimals(1.1f, 2), "1.1") << "a float's noise stays out of the text";
    EXPECT_EQ(FormatFloatShortest(22.5f), "22.5");
    engine::SetCurrentCulture({"de", ",", "."});
    EXPECT_EQ(FormatFloatOptionalDecimals(1.25f, 2), "1,25");
    EXPECT_EQ(FormatFloatOptionalDecimals(3.0f, 2), "3");
    EXPECT_EQ(FormatFloatShortest(22.5f), "22,5");
    EXPECT_EQ(FormatFloatShortest(1250.0f), "1250") << "no grouping";
}

// The lowest long long has no positive counterpart, so a formatter that simply negates its input
// would overflow on that row. It is written as a subtraction because the literal
// 9223372036854775808 does not fit the type.
TEST_F(NumberDisplay, WholeNumbersAreGroupedInThreesWithTheCultureSeparator) {
    const struct {
        long long value;
        const char* text;
    } rows[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {12345, "12,345"}, {-1234567, "-1,234,567"},
                {-9223372036854775807LL - 1, "-9,223,372,036,854,775,808"}};
    for (const auto& r : rows) EXPECT_EQ(FormatIntGrouped(r.value), r.text) << r.value;
    engine::SetCurrentCulture({"de", ",", "."});
    EXPECT_EQ(FormatIntGrouped(12345), "12.345");
}

// The first helper leaves values up to 1000 alone, then cuts down to a step of 100, and above a
// million to a step of 100000: 1999 gives 1900 and 1234567 gives 1200000. It never rounds up in
// these rows. The second cuts down to a step of 50, keeps 0 to 49 as they are and turns a negative
// value into 0.
TEST_F(NumberDisplay, TidyValues) {
    const struct {
        int in, hundreds, fifties;
    } cases[] = {
        {-120, -120, 0}, {0, 0, 0},         {49, 49, 0},           {50, 50, 50},
        {149, 149, 100}, {1000, 1000, 1000}, {1001, 1000, 1000},    {1999, 1900, 1950},
        {1000000, 1000000, 1000000},         {1000001, 1000000, 1000000}, {1234567, 1200000, 1234550},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(N::RoundToHundredsOrHundredThousands(c.in), c.hundreds) << c.in;
        EXPECT_EQ(N::FloorToFifties(c.in), c.fifties) << c.in;
    }
}

// Fractions are cut off, so 3599.9 stays at 59:59. The hour field appears from 3600 seconds and is
// not limited to a day or to two digits: 360000 / 3600 gives 100.
TEST_F(NumberDisplay, ClockTexts) {
    const struct {
        float seconds;
        const char* text;
    } floats[] = {{0.0f, "00:00"},       {0.9f, "00:00"},        {59.99f, "00:59"},        {307.0f, "05:07"},
                  {3599.9f, "59:59"},    {3600.0f, "01:00:00"},  {3723.0f, "01:02:03"},    {86399.0f, "23:59:59"},
                  {360000.0f, "100:00:00"}};
    for (const auto& c : floats) EXPECT_EQ(MathUtility::SecondsToTimeString(c.seconds), c.text) << c.seconds;

    const struct {
        int seconds;
        const char* text;
    } ints[] = {{0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {3599, "59:59"}, {3600, "01:00:00"}, {360000, "100:00:00"}};
    for (const auto& c : ints) EXPECT_EQ(MathUtility::SecondsToTimeString(c.seconds), c.text) << c.seconds;

    // This text has no hour field, so minutes run past 59: 3725 is 62 * 60 + 5. The separator is
    // used exactly as passed, spaces included.
    EXPECT_EQ(N::ToClockDisplay(3725, ":"), "62:05");
    EXPECT_EQ(N::ToClockDisplay(5, " : "), "00 : 05");
}

TEST(MathUtility, RangesAndRatios) {
    EXPECT_FALSE(MathUtility::IsBetween(0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(MathUtility::IsBetween(1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(MathUtility::IsBetween(0.5f, 0.0f, 1.0f));
    // The third argument is a fraction of the way from the first to the second and is held within
    // 0 to 1. A quarter of the way from 2 to 4 is 2.5.
    EXPECT_FLOAT_EQ(MathUtility::Between(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(MathUtility::Between(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(MathUtility::Between(2.0f, 4.0f, 0.25f), 2.5f);

    const struct {
        std::vector<int> in, out;
    } ratios[] = {{{4, 8}, {1, 2}}, {{3, 6}, {3, 6}}, {{2, 4}, {2, 4}}, {{12, 18, 30}, {2, 3, 5}},
                  {{-4, 8}, {-4, 8}}, {{0, 5}, {0, 5}}};
    for (const auto& c : ratios) EXPECT_EQ(MathUtility::GetRatio(c.in), c.out);

    float x = 0;
    // The pointer marks the unknown in a / b = c / d. Here x / 200 = 3 / 4 gives 150, and the next
    // call solves 150 / x = 3 / 4 for 200.
    MathUtility::CrossOp(&x, 200.0f, 3.0f, 4.0f);
    EXPECT_FLOAT_EQ(x, 150.0f);
    MathUtility::CrossOp(150.0f, &x, 3.0f, 4.0f);
    EXPECT_FLOAT_EQ(x, 200.0f);
}

TEST(MathUtility, VectorsAndAngles) {
    // The differences are 3, 4 and 12, so the XY distance is 5 and the full one is 13.
    const engine::Vector3 a{1, 2, 3}, b{4, 6, 15};
    EXPECT_FLOAT_EQ(MathUtility::DistanceXY(a, b), 5.0f);
    EXPECT_FLOAT_EQ(MathUtility::DistanceXZ(a, b), std::hypot(3.0f, 12.0f));
    EXPECT_FLOAT_EQ(MathUtility::DistanceXYZ(a, b), 13.0f);
    EXPECT_FLOAT_EQ(MathUtility::GetAngle({1, 1}, {1, 3}), 90.0f);
    EXPECT_FLOAT_EQ(MathUtility::ToAngle({-1, 0}), 180.0f);
    const engine::Vector2 v = MathUtility::NewVector2(a, MathUtility::TwoAxises::YZ);
    EXPECT_EQ(v.x, 2.0f);
    EXPECT_EQ(v.y, 3.0f);
    const engine::Vector2 c = MathUtility::Clamp(engine::Vector2{-5, 5}, {0, 0}, {1, 4});
    EXPECT_EQ(c.x, 0.0f);
    EXPECT_EQ(c.y, 4.0f);
    // Sorting is done per component, so a result can mix both inputs: the low corner takes x from
    // the second and y from the first.
    auto [lo, hi] = MathUtility::SortMinMax({3, 1}, {2, 5});
    EXPECT_EQ(lo.x, 2.0f);
    EXPECT_EQ(lo.y, 1.0f);
    EXPECT_EQ(hi.x, 3.0f);
    EXPECT_EQ(hi.y, 5.0f);

    // The nearest point of the box to (0, 0) is (0.5, 0). Its distance 0.5 is compared strictly
    // with the last argument.
    EXPECT_TRUE(MathUtility::IsIntersect({0, 0}, {0.5f, -1}, {2, 1}, 0.6f));
    EXPECT_FALSE(MathUtility::IsIntersect({0, 0}, {0.5f, -1}, {2, 1}, 0.5f)) << "touching is no overlap";
}

TEST(MathUtility, LineIntersection) {
    using L = MathUtility::Line;
    auto p = MathUtility::GetIntersection(L({0, 0}, {2, 2}), L({0, 2}, {2, 0}));
    ASSERT_TRUE(p.has_value());
    EXPECT_FLOAT_EQ(p->x, 1.0f);
    EXPECT_FLOAT_EQ(p->y, 1.0f);
    // Parallel lines and identical lines are told apart: the first return an infinite point, the
    // second no value. A caller must check for both before using the coordinates.
    auto parallel = MathUtility::GetIntersection(L({0, 0}, {1, 1}), L({0, 1}, {1, 2}));
    ASSERT_TRUE(parallel.has_value());
    EXPECT_TRUE(std::isinf(parallel->x) && std::isinf(parallel->y));
    EXPECT_FALSE(MathUtility::GetIntersection(L({0, 0}, {1, 1}), L({2, 2}, {3, 3})).has_value());
}

// Each limit is used as plus or minus that amount, so a limit of 0 fixes its component at 0.
TEST(MathUtility, RandomVectorStaysInItsClosedRange) {
    for (int i = 0; i < 500; ++i) {
        const engine::Vector3 r = MathUtility::GetRandomVector3({1, 0, 3});
        EXPECT_LE(std::abs(r.x), 1.0f);
        EXPECT_EQ(r.y, 0.0f);
        EXPECT_LE(std::abs(r.z), 3.0f);
    }
}

}  // namespace
}  // namespace corvash
