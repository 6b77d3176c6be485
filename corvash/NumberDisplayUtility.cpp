/*
 * Shortens numbers to one decimal with a unit suffix, and cuts or formats whole numbers for
 * display. Both Shorten overloads send values from 1,000 up to ShortenScaled, which divides by the
 * unit. RoundToTenths then makes plain digits with a ".", and Finish puts in the culture's
 * separator and the suffix. Rounding comes before the final choice of unit, because it can carry a
 * value into the next one.
 */
#include "corvash/NumberDisplayUtility.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "corvash/NumberCulture.h"

namespace corvash {
namespace {

// A value rounded to one decimal: its digits (at least "d.d", with '.' as the separator) and
// whether its magnitude reached 1000.
struct Tenths {
    std::string text;
    bool reachedThousand = false;
};

// The value taken to seven significant digits, then rounded to one decimal with halves away
// from zero; the two steps make 1.05f (stored as 1.04999995) show as 1.1.
Tenths RoundToTenths(double value) {
    // These values have no digits to work on, and their texts contain no "." for Finish to
    // replace.
    if (std::isnan(value)) return {"NaN", false};
    if (std::isinf(value)) return {value > 0 ? "Infinity" : "-Infinity", value > 0};

    char buf[32];
    // Seven significant digits in scientific form: 1.05f prints as "1.050000e+00", so the digits
    // below start as "1050000" with exponent 0.
    std::snprintf(buf, sizeof buf, "%.6e", value);  // "-d.dddddde+XX"
    const char* p = buf;
    const bool negative = *p == '-';
    if (negative) ++p;
    std::string mantissa;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    const int exponent = std::atoi(p + 1);

    // Plain digits with the decimal point after `intDigits` digits.
    std::string digits;
    int intDigits;
    if (exponent >= 0) {
        digits = mantissa;
        intDigits = exponent + 1;
        // Pads large values with zeros so that the tenths digit and the one after it, read for
        // rounding, both exist.
        if (static_cast<int>(digits.size()) < intDigits + 2) digits.append(intDigits + 2 - digits.size(), '0');
    } else {
        // Leading zeros put the point after the first digit: 0.05 has exponent -2 and becomes
        // "005000000", which rounds to "0.1".
        digits = std::string(static_cast<size_t>(-exponent), '0') + mantissa;
        intDigits = 1;
    }
    const bool roundUp = digits[static_cast<size_t>(intDigits) + 1] >= '5';
    digits.resize(static_cast<size_t>(intDigits) + 1);
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        // Carries through trailing nines. If every digit was 9, a new leading 1 moves the point
        // along: 999.96 is cut to "9999" and ends as "1000.0".
        for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i) digits[static_cast<size_t>(i)] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++intDigits;
        } else {
            ++digits[static_cast<size_t>(i)];
        }
    }
    size_t lead = 0;
    while (lead + 1 < static_cast<size_t>(intDigits) && digits[lead] == '0') ++lead;
    const std::string intPart = digits.substr(lead, static_cast<size_t>(intDigits) - lead);
    const std::string fracPart = digits.substr(static_cast<size_t>(intDigits));
    // A small negative that rounds away loses its sign: -0.04 shows as "0.0", not "-0.0".
    const bool zero = intPart == "0" && fracPart == "0";

    Tenths t;
    t.text = (negative && !zero ? "-" : "") + intPart + "." + fracPart;
    t.reachedThousand = intPart.size() >= 4;
    return t;
}

std::string Finish(const Tenths& t, bool noTrailing, const char* suffix) {
    const std::string& sep = engine::CurrentCulture().decimalSeparator;
    std::string text = t.text;
    if (const size_t dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, sep);
    if (noTrailing && text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text + suffix;
}

std::string ShortenScaled(float number, bool noTrailing) {
    if (number >= static_cast<float>(NumberDisplayUtility::MILLION))
        return Finish(RoundToTenths(number / static_cast<float>(NumberDisplayUtility::MILLION)), noTrailing, "M");
    if (number >= static_cast<float>(NumberDisplayUtility::THOUSAND)) {
        const Tenths k = RoundToTenths(number / static_cast<float>(NumberDisplayUtility::THOUSAND));
        // 999,999 / 1,000 rounds to 1000.0, so the number is divided again from the start by a
        // million, giving 1.0 and "M".
        if (k.reachedThousand)
            return Finish(RoundToTenths(number / static_cast<float>(NumberDisplayUtility::MILLION)), noTrailing, "M");
        return Finish(k, noTrailing, "K");
    }
    return {};
}


}  // namespace

std::string NumberDisplayUtility::Shorten(int number, bool noTrailing) {
    if (number >= THOUSAND) return ShortenScaled(static_cast<float>(number), noTrailing);
    // The ".0" gives whole numbers the same shape as rounded ones, so Finish can drop it or change
    // its separator.
    return Finish(Tenths{std::to_string(number) + ".0", false}, noTrailing, "");
}

std::string NumberDisplayUtility::Shorten(float number, bool noTrailing) {
    if (number >= static_cast<float>(THOUSAND)) return ShortenScaled(number, noTrailing);
    const Tenths plain = RoundToTenths(number);
    // 999.96 rounds to 1000.0, which is shown as the 1K it has become.
    if (plain.reachedThousand && number > 0)
        return Finish(RoundToTenths(number / static_cast<float>(THOUSAND)), noTrailing, "K");
    return Finish(plain, noTrailing, "");
}

int NumberDisplayUtility::RoundToHundredsOrHundredThousands(int value) {
    // Integer division drops the remainder: 1,250,000 gives 1,200,000 and 1,999 gives 1,900.
    // Exactly 1,000,000 falls to the next test and is unchanged.
    if (value > 1000000) return value / 100000 * 100000;
    if (value > 1000) return value / 100 * 100;
    return value;
}

// The test matters for negatives, since division alone would turn -70 into -50 instead of 0.
int NumberDisplayUtility::FloorToFifties(int value) { return value >= 50 ? value / 50 * 50 : 0; }

std::string NumberDisplayUtility::ToClockDisplay(int seconds, std::string_view separator) {
    // 3725 with ":" gives "62:05".
    return detail::TwoDigits(seconds / 60) + std::string(separator) + detail::TwoDigits(seconds % 60);
}

namespace detail {
std::string TwoDigits(int value) {
    char buf[16];
    // "%02d" counts the sign in its width and would print "-5". Widening first lets the smallest
    // int be negated without overflow.
    if (value < 0)
        std::snprintf(buf, sizeof buf, "-%02lld", -static_cast<long long>(value));
    else
        std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}
}  // namespace detail

}  // namespace corvash
