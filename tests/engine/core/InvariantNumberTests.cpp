/*
 * Checks that numbers are parsed and formatted with a point as the decimal sign while the process
 * runs under a locale that writes a comma. The tests first build a CommaLocale, which changes
 * process-wide state and puts it back when the test ends, and then compare results with expected
 * values. Some numbers are formatted and parsed back, so the two directions are also held against
 * each other.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "engine/core/InvariantNumber.h"

namespace engine {
namespace {

// A device whose locale writes decimals with a comma must still read "180.5" as 180.5.
class CommaLocale {
public:
    CommaLocale() {
        // The C locale and the C++ global locale are separate settings, so both are changed. Names
        // are tried in order until setlocale returns non-null; with C.UTF-8 the comma comes from
        // the C++ side alone.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "C.UTF-8"})
            if (std::setlocale(LC_ALL, name)) break;
        try {
            // The new locale owns the facet and deletes it, and global() returns the locale that
            // was in force before.
            previous_ = std::locale::global(std::locale(std::locale::classic(), new Comma));
        } catch (...) {
        }
    }
    ~CommaLocale() {
        std::locale::global(previous_);
        std::setlocale(LC_ALL, "C");
    }

private:
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // Default construction copies the current global locale, so the destructor has a valid one to
    // restore even when the constructor's try block threw.
    std::locale previous_;
};

TEST(InvariantNumber, ParsesTheRemoteValueTableUnderACommaLocale) {
    CommaLocale comma;
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"180.5", true, 180.5}, {"abc", false, 0},  {"0", true, 0},         {"-5", true, -5},
        {"NaN", false, 0},      {"nan", false, 0},  {"Infinity", false, 0}, {"inf", false, 0},
        {"1e30", true, 1e30},   {"1,5", false, 0},  {"", false, 0},         {" 42 ", true, 42},
        {"+7", true, 7},        {"12abc", false, 0}, {"1e400", false, 0},   {"-", false, 0},
        {".5", true, 0.5},      {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        // A marker that no case expects, so a write made on failure shows up.
        double v = -1234;
        EXPECT_EQ(TryParseInvariantDouble(c.text, v), c.ok) << c.text;
        if (c.ok) EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        else EXPECT_EQ(v, -1234) << "a refused text leaves the value: " << c.text;
    }
    // The largest float is about 3.4e38: 1e39 fits a double but not a float.
    float f = 0;
    EXPECT_FALSE(TryParseInvariantFloat("1e39", f)) << "beyond the float range";
    EXPECT_TRUE(TryParseInvariantFloat("1e30", f));
}

TEST(InvariantNumber, FormatsWithAPointWhateverTheLocale) {
    CommaLocale comma;
    EXPECT_EQ(FormatInvariant(180.5), "180.5");
    EXPECT_EQ(FormatInvariant(180), "180");
    EXPECT_EQ(FormatInvariant(0.001), "0.001");
    EXPECT_EQ(FormatInvariant(-0.25), "-0.25");
    EXPECT_EQ(FormatInvariantFixed(0.001, 6), "0.001000");
    EXPECT_EQ(FormatInvariantFixed(2.5, 2), "2.50");
    // The sum is 0.30000000000000004, which a fifteen-digit text would turn into 0.3.
    double back = 0;
    ASSERT_TRUE(TryParseInvariantDouble(FormatInvariant(0.1 + 0.2), back));
    EXPECT_EQ(back, 0.1 + 0.2) << "round trip is exact";
}

TEST(InvariantNumber, OptionalDecimalsKeepAtMostTheGivenDigitsWithoutTrailingZeros) {
    CommaLocale comma;
    struct Case {
        double value;
        int decimals;
        int significant;
        const char* text;
    } cases[] = {
        {1.25, 2, 15, "1.25"},
        {1.5, 2, 15, "1.5"},
        {3, 2, 15, "3"},
        {0.005, 2, 15, "0.01"},      // half away from zero
        {-0.005, 2, 15, "-0.01"},
        {2.675, 2, 7, "2.68"},       // 2.67499999... in binary; seven digits read 2.675
        {0.995, 2, 15, "1"},         // the carry reaches the integer part
        {99.999, 2, 15, "100"},
        {1.1000000238418579, 2, 7, "1.1"},  // 1.1f widened
        {1.1000000238418579, 9, 15, "1.100000024"},
        {-0.001, 2, 15, "0"},        // no "-0"
        {1234567.891, 1, 15, "1234567.9"},
        {0.000012, 5, 15, "0.00001"},
        {125, 0, 15, "125"},
        {2.5, 0, 15, "3"},
    };
    // Zeros are dropped only behind the point: 3 gives "3" rather than "3.00", while 99.999 rounds
    // to "100" and keeps both of its zeros.
    for (const Case& c : cases)
        EXPECT_EQ(FormatInvariantOptionalDecimals(c.value, c.decimals, c.significant), c.text)
            << c.value << " with " << c.decimals;
}

TEST(InvariantNumber, ShortestFloatTextReadsBackAsTheSameFloat) {
    CommaLocale comma;
    EXPECT_EQ(FormatInvariantShortest(24.0f), "24");
    EXPECT_EQ(FormatInvariantShortest(22.5f), "22.5");
    EXPECT_EQ(FormatInvariantShortest(0.1f), "0.1");
    EXPECT_EQ(FormatInvariantShortest(-1.75f), "-1.75");
    float back = 0;
    // A third has no finite binary form, so the text must carry enough digits to single out this
    // one float.
    ASSERT_TRUE(TryParseInvariantFloat(FormatInvariantShortest(1.0f / 3.0f), back));
    EXPECT_EQ(back, 1.0f / 3.0f);
}

}  // namespace
}  // namespace engine
