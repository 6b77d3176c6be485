/*
 * Converts numbers to and from text with std::from_chars and std::to_chars, which ignore the
 * locale. The float parser narrows the double parser's result, and both write the output argument
 * only on success. The formatters return words for NaN and the infinities, and the parsers refuse
 * those words.
 */
#include "engine/core/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// A fixed set, because std::isspace would follow the current locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

bool TryParseInvariantDouble(std::string_view text, double& value) {
    std::string_view s = Trim(text);
    // from_chars reads a minus sign but no plus sign.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    // from_chars also reads "nan", "inf" and hexadecimal forms only with a format flag; with the
    // general format it still takes "nan"/"inf", which are refused here.
    const char first = s.front() == '-' && s.size() > 1 ? s[1] : s.front();
    if (!(first >= '0' && first <= '9') && first != '.') return false;
    double parsed = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed, std::chars_format::general);
    // The whole text must be used up: in "1,5" parsing stops at the comma, so end falls short.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool TryParseInvariantFloat(std::string_view text, float& value) {
    double parsed = 0;
    if (!TryParseInvariantDouble(text, parsed)) return false;
    // Tested before the cast, since converting a double beyond the float range is undefined. Tiny
    // values pass: 1e-50 becomes 0.
    if (std::fabs(parsed) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    value = static_cast<float>(parsed);
    return true;
}

std::string FormatInvariant(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // Without a format, to_chars picks the shorter of fixed and scientific notation, so 1e30 gives
    // "1e+30".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string FormatInvariantFixed(double value, int decimals) {
    if (!std::isfinite(value)) return FormatInvariant(value);
    // The largest double has 309 integer digits; with sign and point, that leaves room for 89
    // decimals.
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string FormatInvariantShortest(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // The float overload matters: 0.1f widened to double would print as 0.10000000149011612.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string FormatInvariantOptionalDecimals(double value, int maxDecimals, int significantDigits) {
    if (!std::isfinite(value)) return FormatInvariant(value);
    if (maxDecimals < 0) maxDecimals = 0;
    if (significantDigits < 1) significantDigits = 1;
    if (significantDigits > 17) significantDigits = 17;
    // d.ddd...e±x with the wanted significant digits, correctly rounded.
    char buffer[64];
    // The sign is left out here and put back at the end, once it is known whether the result is
    // zero.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific, significantDigits - 1);
    if (ec != std::errc()) return "0";
    std::string digits;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    int exponent = 0;
    // from_chars refuses the '+' of "e+05", so it is skipped; a '-' is kept.
    if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    // Digits as an integer part and decimals: the first digit stands at 10^exponent.
    int pointAt = exponent + 1;
    if (pointAt <= 0) {
        // Small values get leading zeros: 0.005 has exponent -3, so pointAt is -2 and three zeros
        // give "0005...", with the point after the first.
        digits.insert(0, static_cast<size_t>(1 - pointAt), '0');
        pointAt = 1;
    }
    // Large values may have fewer digits than integer places: 1200 at two significant digits is
    // "12", padded to "1200".
    if (static_cast<int>(digits.size()) < pointAt) digits.append(static_cast<size_t>(pointAt) - digits.size(), '0');
    const size_t keep = static_cast<size_t>(pointAt + maxDecimals);
    if (digits.size() > keep) {
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            size_t i = keep;
            while (i > 0) {
                --i;
                if (digits[i] == '9') {
                    digits[i] = '0';
                    continue;
                }
                ++digits[i];
                break;
            }
            // The carry ran through every digit: 9.995 to two decimals turns "999" into "000",
            // then "1000" with the point one place later, giving "10".
            if (i == 0 && digits[0] == '0') {
                digits.insert(0, 1, '1');
                ++pointAt;
            }
        }
    }
    std::string integer = digits.substr(0, static_cast<size_t>(pointAt));
    std::string decimals = digits.substr(static_cast<size_t>(pointAt));
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    const size_t firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? "0" : integer.substr(firstNonZero);
    // Prevents "-0": -0.001 to two decimals gives "0".
    const bool zero = integer == "0" && decimals.empty();
    std::string out = value < 0 && !zero ? "-" : "";
    out += integer;
    if (!decimals.empty()) {
        out += '.';
        out += decimals;
    }
    return out;
}

}  // namespace engine
