#include "engine/core/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

bool TryParseInvariantDouble(std::string_view text, double& value) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    // from_chars also reads "nan", "inf" and hexadecimal forms only with a format flag; with the
    // general format it still takes "nan"/"inf", which are refused here.
    const char first = s.front() == '-' && s.size() > 1 ? s[1] : s.front();
    if (!(first >= '0' && first <= '9') && first != '.') return false;
    double parsed = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed, std::chars_format::general);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool TryParseInvariantFloat(std::string_view text, float& value) {
    double parsed = 0;
    if (!TryParseInvariantDouble(text, parsed)) return false;
    if (std::fabs(parsed) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    value = static_cast<float>(parsed);
    return true;
}

std::string FormatInvariant(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string FormatInvariantFixed(double value, int decimals) {
    if (!std::isfinite(value)) return FormatInvariant(value);
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace engine
