/*
 * Checks number text in English, German and French form: grouping whole numbers, parsing, and
 * turning digits of other scripts into ASCII. Formatting and parsing take a culture or fall back
 * to the current one, which is shared state; the test that changes it sets English again at the
 * end. Digit conversion is separate from both and leaves separators and currency signs alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CultureNumber.h"

namespace engine {
namespace {

// Tags are accepted with a hyphen or an underscore.
const NumberCulture kEnglish = CultureForTag("en-US");
const NumberCulture kGerman = CultureForTag("de-DE");
const NumberCulture kFrench = CultureForTag("fr_FR");

TEST(CultureNumber, FormatsWholeNumbersWithTheCulturesGroups) {
    EXPECT_EQ(FormatN0(12000, kEnglish), "12,000");
    EXPECT_EQ(FormatN0(12000, kGerman), "12.000");
    // The French group sign is a no-break space, two bytes in UTF-8. The literal is split because
    // a hex escape would otherwise swallow the digits that follow it.
    EXPECT_EQ(FormatN0(1234567, kFrench), "1\xC2\xA0" "234\xC2\xA0" "567");
    EXPECT_EQ(FormatN0(999, kEnglish), "999");
    EXPECT_EQ(FormatN0(0, kEnglish), "0");
    EXPECT_EQ(FormatN0(-2500, kEnglish), "-2,500");
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(FormatN0(2.5, kEnglish), "2");
    EXPECT_EQ(FormatN0(3.5, kEnglish), "4");
    // Too large for a 64-bit integer, so the value is held at the largest double below 2^63, which
    // is 2^63 - 1024.
    EXPECT_EQ(FormatN0(1e30, kEnglish), "9,223,372,036,854,774,784");
}

TEST(CultureNumber, ParsesInTheGivenCulture) {
    // Group signs may stand anywhere before the decimal sign, so "1,49" is 149 in English but 1.49
    // in German. After the decimal sign they are refused, as in "1.2,3". Text without a digit,
    // with trailing letters or beyond the range of a double fails too, and so does a dot in
    // French, where it has no role.
    struct Case {
        const char* text;
        const NumberCulture* culture;
        bool ok;
        double value;
    } cases[] = {
        {"1,49", &kGerman, true, 1.49},      {"2.999,50", &kGerman, true, 2999.5}, {"0.99", &kEnglish, true, 0.99},
        {"1,234.5", &kEnglish, true, 1234.5}, {"1,49", &kEnglish, true, 149},       {" -3 ", &kEnglish, true, -3},
        {"12.", &kEnglish, true, 12},        {",5", &kGerman, true, 0.5},          {"1.5e3", &kEnglish, true, 1500},
        {"", &kEnglish, false, 0},           {".", &kEnglish, false, 0},           {",,", &kEnglish, false, 0},
        {"1.2.3", &kEnglish, false, 0},      {"1.2,3", &kEnglish, false, 0},       {"1x", &kEnglish, false, 0},
        {"1e999", &kEnglish, false, 0},      {"1,5", &kFrench, true, 1.5},         {"1.5", &kFrench, false, 0},
    };
    for (const Case& c : cases) {
        double v = -1;
        EXPECT_EQ(TryParseCultureDouble(c.text, v, *c.culture), c.ok) << c.text << " in " << c.culture->name;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

TEST(CultureNumber, CurrentCultureIsEnglishUntilSet) {
    // Holds just while nothing in the process has set a culture before this test.
    EXPECT_EQ(CurrentCulture().name, "en");
    SetCurrentCulture(kGerman);
    EXPECT_EQ(FormatN0(12000), "12.000");
    double v = 0;
    EXPECT_TRUE(TryParseCultureDouble("1,49", v));
    EXPECT_DOUBLE_EQ(v, 1.49);
    // The current culture outlives the test, so English is set again for those that follow.
    SetCurrentCulture(kEnglish);
    EXPECT_EQ(FormatN0(12000), "12,000");
}

TEST(CultureNumber, OtherScriptsDigitsBecomeAscii) {
    // Arabic-Indic "١٫٩٩" keeps its Arabic decimal separator; Persian, Devanagari, full-width.
    EXPECT_EQ(ToAsciiDigits("\xD9\xA1\xD9\xAB\xD9\xA9\xD9\xA9"), "1\xD9\xAB" "99");
    EXPECT_EQ(ToAsciiDigits("\xDB\xB2\xDB\xB0 $"), "20 $");
    // The digits take three bytes each here and shrink to one, while the rupee sign, also three
    // bytes, is copied as it is.
    EXPECT_EQ(ToAsciiDigits("\xE0\xA5\xA7\xE0\xA5\xAF\xE0\xA5\xAF \xE2\x82\xB9"), "199 \xE2\x82\xB9");
    EXPECT_EQ(ToAsciiDigits("\xEF\xBC\x91\xEF\xBC\x92"), "12");
    EXPECT_EQ(ToAsciiDigits("1,99 \xE2\x82\xAC"), "1,99 \xE2\x82\xAC");
    // A cut sequence and a stray continuation byte pass through unchanged.
    EXPECT_EQ(ToAsciiDigits("9\xD9"), "9\xD9");
    EXPECT_EQ(ToAsciiDigits("\x80" "5"), "\x80" "5");
}

}  // namespace
}  // namespace engine
