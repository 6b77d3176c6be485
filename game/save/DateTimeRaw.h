#pragma once
#include <cstddef>
#include <string>

#include "engine/runtime/DateTime.h"
#include "game/save/TimeSpan.h"

namespace game {

// A local calendar date and time without zone or fraction. Year 0 reads as "now"; any other
// year is expected to form a valid date and time (the file loader rejects one that does not).
struct DateTimeRaw {
    // Authored in content too, as a duration (see ToTimeSpan).
    static constexpr bool zxRegisteredStruct = true;

    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // "Not set": 1900-01-01 01:00:00.
    static const DateTimeRaw Inactive;

    constexpr DateTimeRaw() = default;
    constexpr DateTimeRaw(int year, int month, int day, int hour, int minute, int second)
        : year(year), month(month), day(day), hour(hour), minute(minute), second(second) {}
    explicit DateTimeRaw(const engine::DateTime& dateTime);

    // Year 0 gives the game clock's now; throws std::out_of_range when the fields do not
    // form a date and time.
    engine::DateTime ToDateTime() const;
    // A duration of 365-day years and 30-day months.
    TimeSpan ToTimeSpan() const;
    // Adds other's seconds, minutes, hours, days, months and years to this date, in that order.
    DateTimeRaw Add(const DateTimeRaw& other) const;
    // Year 0, or six fields that form a date and time.
    bool IsValid() const;

    std::size_t GetHashCode() const;
    std::string ToString() const;
    friend constexpr bool operator==(const DateTimeRaw&, const DateTimeRaw&) = default;
};

inline constexpr DateTimeRaw DateTimeRaw::Inactive{1900, 1, 1, 1, 0, 0};

}  // namespace game
