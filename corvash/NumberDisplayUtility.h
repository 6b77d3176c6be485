#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace corvash {

// Short number texts of counters, price labels and reward panels, in the current NumberCulture.
class NumberDisplayUtility {
public:
    static constexpr std::int32_t MILLION = 1000000;
    static constexpr std::int32_t THOUSAND = 1000;

    // One decimal with a "K" (from 1,000) or "M" (from 1,000,000) suffix; values below 1,000,
    // negatives included, keep their digits and get no suffix. With noTrailing a final ".0" is
    // dropped (only under a culture whose decimal separator is "."). A value whose rounding
    // reaches the next unit is shown in that unit: 999,999 is "1M", never "1000K".
    static std::string Shorten(int number, bool noTrailing);
    static std::string Shorten(float number, bool noTrailing);

    // Above 1,000,000 cut down to a multiple of 100,000; from 1,001 cut down to a multiple of 100.
    static int RoundToHundredsOrHundredThousands(int value);
    // Cut down to a multiple of 50; anything below 50 gives 0.
    static int FloorToFifties(int value);
    // Minutes (not wrapped into hours), the separator, seconds; two digits each at least.
    static std::string ToClockDisplay(int seconds, std::string_view separator);
};

namespace detail {
// Two digits at least ("05", "-05", "123"): the fields of clock texts.
std::string TwoDigits(int value);
}  // namespace detail

}  // namespace corvash
