#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and time counted in 100-nanosecond ticks since 0001-01-01 00:00:00, with a
// kind (local or UTC) like the dates the game's save format was written against.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, Kind kind = Kind::Unspecified) : ticks_(ticks), kind_(kind) {}
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             Kind kind = Kind::Unspecified);

    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    std::int64_t ticks() const { return ticks_; }
    Kind kind() const { return kind_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    int minute() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    int second() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    int millisecond() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
    // 0 = Sunday.
    int dayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }
    int dayOfYear() const;
    DateTime date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }

    DateTime AddTicks(std::int64_t t) const { return DateTime(ticks_ + t, kind_); }
    DateTime AddSeconds(double s) const;
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
    // Seconds from `other` to this (positive when this is later).
    double SecondsSince(const DateTime& other) const {
        return static_cast<double>(ticks_ - other.ticks_) / static_cast<double>(TicksPerSecond);
    }

    // Custom format with the usual specifiers: yyyy MM dd HH mm ss fff (others copied as is).
    std::string Format(std::string_view pattern) const;
    // "yyyy-MM-ddTHH:mm:ss".
    std::string ToIsoString() const { return Format("yyyy-MM-ddTHH:mm:ss"); }
    // Parses "yyyy-MM-dd", "yyyy-MM-ddTHH:mm" or "yyyy-MM-ddTHH:mm:ss" (a space may stand for T).
    static bool TryParseIso(std::string_view text, DateTime& out, Kind kind = Kind::Local);
    // The round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff" with seven decimals of the second, then
    // "Z" for a UTC time or the device's current UTC offset ("+09:00") for a local one; an
    // unspecified time has no suffix.
    std::string ToRoundTripString() const;
    // Reads the round-trip form (one to seven decimals, or none) and the forms of TryParseIso.
    // A time with "Z" or an offset names an instant and comes back as the device's local time
    // of that instant, so a text written under one offset reads back as the same instant under
    // another; a time without either is taken as local as written.
    static bool TryParseRoundTrip(std::string_view text, DateTime& out);

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

    static constexpr DateTime MinValue() { return DateTime(0); }

private:
    std::int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};

// The device's clock. It is virtual: a headless run starts it at an instant (default: the
// operating system's now) and advances it with simulated time; tests set it directly.
// Nothing else in the program reads the system clock.
class DeviceClock {
public:
    static DateTime Now();
    static DateTime UtcNow();
    static void SetLocal(const DateTime& localNow);
    static void SetUtcOffsetMinutes(int minutes);
    static int utcOffsetMinutes();
    static void Advance(double seconds);
    // Starts the clock at the operating system's current local time (the default).
    static void ResetToSystem();
    // The one place that reads the operating system clock.
    static DateTime SystemLocalNow();
};

}  // namespace engine
