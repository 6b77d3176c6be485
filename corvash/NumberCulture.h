#pragma once
#include <string>

#include "engine/core/CultureNumber.h"

namespace corvash {

// Numbers for the player's eyes follow the device's display culture, the engine's current culture
// (engine::CurrentCulture; English until the device's culture is set).
using NumberCulture = engine::NumberCulture;

// In the current culture (its decimal separator; no grouping): a float with at most `maxDecimals`
// decimals and no trailing zeros ("0.##" for 2), taken to a float's seven significant digits first
// so that 1.1f reads "1.1".
std::string FormatFloatOptionalDecimals(float value, int maxDecimals);
// The shortest text that reads back as the same float ("24", "22.5").
std::string FormatFloatShortest(float value);
// A whole number with the culture's group separator every three digits ("N0": 12345 reads
// "12,345" in English, "-1,000" below zero).
std::string FormatIntGrouped(long long value);

}  // namespace corvash
