/*
 * Checks colour helpers against fixed values: named colours, single-channel edits, stepping
 * towards a target, HSL conversion, name lookup and hex output. Computed channels go through a
 * shared comparison with a small tolerance, while results expected to be exact use plain equality.
 * The last test covers a few small value types that have no link to the colour functions beyond
 * the colours they hold.
 */
#include <gtest/gtest.h>

#include "corvash/BoolStatus.h"
#include "corvash/ColorUtility.h"
#include "corvash/EditorColors.h"
#include "corvash/EditorPos.h"
#include "corvash/FollowMode.h"
#include "corvash/Padding.h"

namespace corvash {
namespace {

using engine::Color;

// Compares channel by channel with a tolerance, since fractions such as 165 / 255 and the HSL
// arithmetic may round differently in the last digits.
void ExpectColor(Color got, Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-6f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-6f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-6f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-6f) << what;
}

TEST(ColorUtility, NamedColoursAreTheCssOnes) {
    ExpectColor(ColorUtility::orange(), {1.0f, 165 / 255.0f, 0.0f, 1.0f}, "orange");
    ExpectColor(ColorUtility::najavoWhite(), {1.0f, 222 / 255.0f, 173 / 255.0f, 1.0f}, "navajo white");
    ExpectColor(ColorUtility::darkSlateBlue(), {72 / 255.0f, 61 / 255.0f, 139 / 255.0f, 1.0f}, "darkSlateBlue");
    ExpectColor(ColorUtility::lime(), Color::green(), "lime");
}

TEST(ColorUtility, ChangeOneChannel) {
    const Color c(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(ColorUtility::ChangeRed(c, 1.0f), Color(1.0f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(ColorUtility::ChangeGreen(c, 1.0f), Color(0.1f, 1.0f, 0.3f, 0.4f));
    EXPECT_EQ(ColorUtility::ChangeBlue(c, 1.0f), Color(0.1f, 0.2f, 1.0f, 0.4f));
    EXPECT_EQ(ColorUtility::ChangeAlpha(c, 1.0f), Color(0.1f, 0.2f, 0.3f, 1.0f));
}

TEST(ColorUtility, TransitionColorMovesEachChannelByAtMostTheSpeed) {
    EXPECT_EQ(ColorUtility::TransitionColor(Color::clear(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 0.25f));
    EXPECT_EQ(ColorUtility::TransitionColor(Color::clear(), Color::white(), 2.0f), Color::white());
    // Red falls from 1 by the full 0.25 to 0.75. Green is only 0.1 away from its target, less than
    // the speed, so it lands on 0.6 without overshooting.
    EXPECT_EQ(ColorUtility::TransitionColor(Color(1.0f, 0.5f, 0.0f, 1.0f), Color(0.0f, 0.6f, 0.0f, 1.0f), 0.25f),
              Color(0.75f, 0.6f, 0.0f, 1.0f));
}

TEST(ColorUtility, HSLToRGB) {
    struct Case {
        // All four inputs run from 0 to 1, the hue as a share of the full circle: 1/3 is 120
        // degrees, green. In the last row the high level is 0.25 × 1.5 = 0.375 and the low one 2 ×
        // 0.25 − 0.375 = 0.125; at 60 degrees red and green take the high level.
        float h, s, l, a;
        Color expected;
        const char* what;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 0.5f, 1.0f, Color::red(), "red"},
        {1.0f / 3.0f, 1.0f, 0.5f, 1.0f, Color::green(), "green"},
        {2.0f / 3.0f, 1.0f, 0.5f, 0.5f, Color(0.0f, 0.0f, 1.0f, 0.5f), "blue"},
        {0.3f, 0.0f, 0.4f, 1.0f, Color(0.4f, 0.4f, 0.4f, 1.0f), "no saturation"},
        {0.0f, 1.0f, 0.75f, 1.0f, Color(1.0f, 0.5f, 0.5f, 1.0f), "light red"},
        {1.0f / 6.0f, 0.5f, 0.25f, 1.0f, Color(0.375f, 0.375f, 0.125f, 1.0f), "dark olive"},
    };
    for (const Case& c : cases) ExpectColor(ColorUtility::HSLToRGB(c.h, c.s, c.l, c.a), c.expected, c.what);
}

TEST(ColorUtility, ToColor) {
    struct Case {
        const char* text;
        bool found;
        Color expected;
    };
    // Case and outer spaces don't matter, and both spellings of grey work. An unknown or empty
    // name returns false but still writes white to the output.
    const Case cases[] = {
        {"  Grey ", true, Color(0.5f, 0.5f, 0.5f, 1.0f)},
        {"gray", true, Color(0.5f, 0.5f, 0.5f, 1.0f)},
        {"CLEAR", true, Color::clear()},
        {"yellow", true, Color(1.0f, 0.92156863f, 0.015686275f, 1.0f)},
        {"purple", false, Color::white()},
        {"", false, Color::white()},
    };
    for (const Case& c : cases) {
        // No row expects opaque black, so an output left unwritten shows up as a mismatch.
        Color got = Color::black();
        EXPECT_EQ(ColorUtility::ToColor(c.text, got), c.found) << c.text;
        ExpectColor(got, c.expected, c.text);
    }
}

TEST(ColorUtility, ToHexTruncatesAndWrapsEachChannel) {
    EXPECT_EQ(ColorUtility::ToHex(Color::white()), "FFFFFFFF");
    // 0.5 × 255 = 127.5 is cut to 127, which is 7F; rounding up would give 80.
    EXPECT_EQ(ColorUtility::ToHex(Color(0.5f, 0.5f, 0.5f, 0.5f)), "7F7F7F7F");
    EXPECT_EQ(ColorUtility::ToHex(Color(1.0f, 0.0f, 0.2f, 1.0f)), "FF0033FF");
    // 1.5 × 255 = 382 is 126 modulo 256; −0.004 × 255 truncates to −1, which is 255.
    EXPECT_EQ(ColorUtility::ToHex(Color(1.5f, -0.004f, 0.0f, 0.0f)), "7EFF0000");
}

TEST(SmallValueTypes, BoolStatusPaddingEditorPosFollowMode) {
    for (bool d : {false, true}) {
        EXPECT_FALSE(BoolStatusExtensions::GetBool(BoolStatus::False, d));
        EXPECT_TRUE(BoolStatusExtensions::GetBool(BoolStatus::True, d));
        EXPECT_EQ(BoolStatusExtensions::GetBool(BoolStatus::AsIs, d), d);
        // A value outside the enum acts like AsIs and hands back the default.
        EXPECT_EQ(BoolStatusExtensions::GetBool(static_cast<BoolStatus>(7), d), d);
    }

    // Four different numbers tell the sides apart: 1 + 3 = 4 takes the first and third, 2 + 5 = 7
    // the second and fourth.
    const Padding p(1.0f, 2.0f, 3.0f, 5.0f);
    EXPECT_EQ(p.Horizontal(), 4.0f);
    EXPECT_EQ(p.Vertical(), 7.0f);

    EditorPos pos(engine::Vector2(10.0f, 20.0f));
    pos.AddColumn(5.0f);
    // A negative step moves back: 20 − 4 = 16, while the column step changed only the width.
    pos.AddRow(-4.0f);
    EXPECT_EQ(pos.Width(), 15.0f);
    EXPECT_EQ(pos.Height(), 16.0f);
    EXPECT_EQ(pos.Vector2(), engine::Vector2(15.0f, 16.0f));

    const EditorColors colors(Color::red(), Color::green(), Color::blue());
    EXPECT_EQ(colors.Color(), Color::red());
    EXPECT_EQ(colors.Content(), Color::green());
    EXPECT_EQ(colors.Background(), Color::blue());

    const FollowMode mode = FollowMode::Position | FollowMode::Scale;
    EXPECT_TRUE(HasFlag(mode, FollowMode::Scale));
    EXPECT_FALSE(HasFlag(mode, FollowMode::Rotation));
    // 5 is made of bits 1 and 4, with bit 2 clear. The number itself is pinned, so renumbering the
    // flags breaks this check.
    EXPECT_EQ(static_cast<int>(mode), 5);
}

}  // namespace
}  // namespace corvash
