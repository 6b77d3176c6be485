/*
 * Turns numbers into display text: the engine formats floats with a "." and the current culture's
 * decimal separator then replaces it, while whole numbers go to the engine's grouping formatter.
 */
#include "corvash/NumberCulture.h"

#include "engine/core/InvariantNumber.h"

namespace corvash {
namespace {
std::string InCulture(std::string text) {
    const std::string& separator = engine::CurrentCulture().decimalSeparator;
    if (separator == ".") return text;
    // Texts without a point, such as "24", pass through unchanged.
    const size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, separator);
    return text;
}
}  // namespace

std::string FormatFloatOptionalDecimals(float value, int maxDecimals) {
    return InCulture(engine::FormatInvariantOptionalDecimals(static_cast<double>(value), maxDecimals, 7));
}

std::string FormatFloatShortest(float value) { return InCulture(engine::FormatInvariantShortest(value)); }

std::string FormatIntGrouped(long long value) { return engine::FormatGroupedInt(value); }

}  // namespace corvash
