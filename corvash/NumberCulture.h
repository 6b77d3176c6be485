#pragma once
#include <string>

namespace corvash {

// The separators of the device's culture used for numbers shown to the player. The default is
// the invariant (en-US) culture; a platform layer or a test replaces it.
struct NumberCulture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    static const NumberCulture& Current();
    static void SetCurrent(NumberCulture culture);
    static NumberCulture Invariant() { return {}; }
};

// Numbers for the player's eyes in the current culture (its decimal separator; no grouping).
// A float with at most `maxDecimals` decimals and no trailing zeros ("0.##" for 2), taken to a
// float's seven significant digits first so that 1.1f reads "1.1".
std::string FormatFloatOptionalDecimals(float value, int maxDecimals);
// The shortest text that reads back as the same float ("24", "22.5").
std::string FormatFloatShortest(float value);
// A whole number with the culture's group separator every three digits ("N0": 12345 reads
// "12,345" in English, "-1,000" below zero).
std::string FormatIntGrouped(long long value);

}  // namespace corvash
