#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The number conventions of a display culture. Texts shown to the player (counts, prices) follow
// the device's culture; texts that cross the device boundary stay invariant (InvariantNumber.h).
struct NumberCulture {
    std::string name = "en";
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

// English until the device's culture is set (at start-up, from the device).
const NumberCulture& CurrentCulture();
void SetCurrentCulture(NumberCulture culture);
// The known cultures by language tag ("en", "de", "fr", ...); unknown tags give English.
NumberCulture CultureForTag(std::string_view tag);

// A whole number with group separators every three digits and no decimals: 12000 gives
// "12,000" in English and "12.000" in German. Halves round to the even neighbour; values outside
// the int64 range are clamped to it.
std::string FormatN0(double value, const NumberCulture& culture = CurrentCulture());
// The same for a whole number, exact over the whole int64 range.
std::string FormatGroupedInt(std::int64_t value, const NumberCulture& culture = CurrentCulture());

// Reads a number the way a lenient culture-aware parser does: optional surrounding white space,
// an optional sign, group separators anywhere in the integer part, at most one decimal
// separator, an optional exponent. Refuses empty texts, texts without digits, group separators
// after the decimal separator, anything else, and values outside the double range.
bool TryParseCultureDouble(std::string_view text, double& value, const NumberCulture& culture = CurrentCulture());

// Replaces every decimal digit of another script in UTF-8 text (Arabic-Indic, Persian,
// Devanagari, Bengali, Thai, full-width, ...) by the ASCII digit of the same value; everything
// else is kept as it is, malformed bytes included.
std::string ToAsciiDigits(std::string_view utf8);

}  // namespace engine
