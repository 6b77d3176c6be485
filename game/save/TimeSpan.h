/*
 * Keeps a length of time as one signed integer, built from whole units or from two DateTime values
 * and read back as fractional seconds or days. Sums, differences and comparisons work on that
 * integer alone, so they are exact while the result fits in 64 bits.
 */
#pragma once
#include <compare>
#include <cstdint>

#include "engine/runtime/DateTime.h"

namespace game {

// A signed duration in the 100-nanosecond ticks of engine::DateTime.
struct TimeSpan {
    std::int64_t ticks = 0;

    // The product must fit in 64 bits: at 864,000,000,000 ticks a day, that allows about 10.6
    // million days either way.
    static constexpr TimeSpan FromDays(std::int64_t d) { return {d * engine::DateTime::TicksPerDay}; }
    static constexpr TimeSpan FromHours(std::int64_t h) { return {h * engine::DateTime::TicksPerHour}; }
    static constexpr TimeSpan FromMinutes(std::int64_t m) { return {m * engine::DateTime::TicksPerMinute}; }
    static constexpr TimeSpan FromSeconds(std::int64_t s) { return {s * engine::DateTime::TicksPerSecond}; }
    // Negative when `to` is the earlier one: from second 10 to second 4 gives -6 seconds.
    static TimeSpan Between(const engine::DateTime& from, const engine::DateTime& to) {
        return {to.ticks() - from.ticks()};
    }

    // Both sides become double before the division, so the fraction survives: 15,000,000 ticks
    // give 1.5.
    constexpr double TotalSeconds() const {
        return static_cast<double>(ticks) / static_cast<double>(engine::DateTime::TicksPerSecond);
    }
    constexpr double TotalDays() const {
        return static_cast<double>(ticks) / static_cast<double>(engine::DateTime::TicksPerDay);
    }

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
};

}  // namespace game
