#include "corvash/NumberCulture.h"

#include <utility>

#include "engine/core/InvariantNumber.h"

namespace corvash {
namespace {
NumberCulture& CurrentCulture() {
    static NumberCulture culture;
    return culture;
}
}  // namespace

const NumberCulture& NumberCulture::Current() { return CurrentCulture(); }
void NumberCulture::SetCurrent(NumberCulture culture) { CurrentCulture() = std::move(culture); }

namespace {
std::string InCulture(std::string text) {
    const std::string& separator = NumberCulture::Current().decimalSeparator;
    if (separator == ".") return text;
    const size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, separator);
    return text;
}
}  // namespace

std::string FormatFloatOptionalDecimals(float value, int maxDecimals) {
    return InCulture(engine::FormatInvariantOptionalDecimals(static_cast<double>(value), maxDecimals, 7));
}

std::string FormatFloatShortest(float value) { return InCulture(engine::FormatInvariantShortest(value)); }

std::string FormatIntGrouped(long long value) {
    // Digits of the magnitude taken as unsigned, so that the smallest value has one too.
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    const std::string& group = NumberCulture::Current().groupSeparator;
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * group.size() + 1);
    if (value < 0) out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += group;
        out += digits[i];
    }
    return out;
}

}  // namespace corvash
