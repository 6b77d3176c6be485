#pragma once
#include <string>
#include <string_view>

namespace engine {

// Numbers in texts that cross the device boundary (remote values, analytics parameters, revenue)
// are read and written with '.' as the decimal separator and no grouping, whatever the device's
// locale. Parsing takes an optional sign, digits with an optional fraction and exponent, and
// surrounding white space; it refuses anything else, including "NaN", "Infinity", "1,5", empty
// texts, trailing garbage and values outside the double range.
bool TryParseInvariantDouble(std::string_view text, double& value);
// As above, also refusing values outside the float range.
bool TryParseInvariantFloat(std::string_view text, float& value);

// The shortest text that reads back as the same value ("180", "180.5", "0.001"); NaN and the
// infinities as "NaN", "Infinity" and "-Infinity".
std::string FormatInvariant(double value);
// A fixed number of decimals, e.g. revenue with 6 ("0.001000").
std::string FormatInvariantFixed(double value, int decimals);
// The shortest text that reads back as the same float ("24", "22.5", "0.1").
std::string FormatInvariantShortest(float value);
// At most `maxDecimals` decimals without trailing zeros, as the pattern "0.##" does for 2:
// 1.25 gives "1.25", 1.5 gives "1.5", 3 gives "3", 0.005 gives "0.01". The value is first taken
// to `significantDigits` digits (7 suit a float, 15 a double), so float noise such as
// 1.10000002 reads "1.1"; the last kept decimal rounds half away from zero. A result of zero
// has no sign.
std::string FormatInvariantOptionalDecimals(double value, int maxDecimals, int significantDigits = 15);

}  // namespace engine
