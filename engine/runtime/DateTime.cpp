/*
 * Converts between calendar fields and a single tick count, reads and writes dates as text, and
 * keeps a virtual clock. Building a date turns year, month and day into a day number and adds the
 * time of day; the getters and Format turn the day number back into fields. The clock is one
 * process-wide state of UTC ticks and an offset in minutes, filled from the operating system at
 * first use. Local time is derived from the two, and the round-trip text functions use the same
 * offset.
 */
#include "engine/runtime/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Whole years before y give 365 days each plus their leap days, then come the days before the
    // month. For 2024-03-01 that is 738395 + 505 - 20 + 5 + 59, and 1 for the leap day of 2024
    // itself: 738945. The month must already be 1 to 12, since it indexes the table.
    std::int64_t yy = y - 1;
    static constexpr int cumulative[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400 + cumulative[m - 1] + (d - 1);
    if (m > 2 && DateTime::IsLeapYear(y)) ++days;
    return days;
}

void CivilFromDays(std::int64_t days, int& y, int& m, int& d) {
    // 400-year cycles of 146097 days, then centuries, 4-year cycles and years.
    std::int64_t n400 = days / 146097;
    days %= 146097;
    std::int64_t n100 = days / 36524;
    // The last day of a 400-year cycle would count as a fifth century: 146096 / 36524 is 4. Held
    // at 3, it comes out as 31 December of year 400 instead of spilling into year 401.
    if (n100 == 4) n100 = 3;
    days -= n100 * 36524;
    std::int64_t n4 = days / 1461;
    days %= 1461;
    std::int64_t n1 = days / 365;
    // The same for the last day of a leap year: day 1460 of a 4-year cycle divided by 365 is 4,
    // yet it belongs to the fourth year.
    if (n1 == 4) n1 = 3;
    days -= n1 * 365;
    y = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    int month = 1;
    while (true) {
        int dim = DateTime::DaysInMonth(y, month);
        if (days < dim) break;
        days -= dim;
        ++month;
    }
    m = month;
    d = static_cast<int>(days) + 1;
}

struct ClockState {
    std::int64_t utcTicks = 0;
    int offsetMinutes = 0;
    bool initialised = false;
};

ClockState& C() {
    static ClockState c;
    if (!c.initialised) {
        c.initialised = true;
        DateTime local = DeviceClock::SystemLocalNow();
        std::time_t now = std::time(nullptr);
        std::tm lt{};
        localtime_r(&now, &lt);
        c.offsetMinutes = static_cast<int>(lt.tm_gmtoff / 60);
        // Only UTC is stored: 09:00 local at 540 minutes becomes 00:00. The offset is read once,
        // so a later change of the system's time zone is not seen until ResetToSystem.
        c.utcTicks = local.ticks() - static_cast<std::int64_t>(c.offsetMinutes) * DateTime::TicksPerMinute;
    }
    return c;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero for a month out of range keeps the index within the table and leaves no valid day.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, Kind kind)
    : kind_(kind) {
    if (!IsValid(year, month, day, hour, minute, second) || millisecond < 0 || millisecond > 999)
        throw std::out_of_range("DateTime: the date or time does not exist");
    ticks_ = DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
             second * TicksPerSecond + millisecond * TicksPerMillisecond;
}

int DateTime::year() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return y;
}

int DateTime::month() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return m;
}

int DateTime::day() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return d;
}

int DateTime::dayOfYear() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    return static_cast<int>(ticks_ / TicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::AddSeconds(double s) const {
    return DateTime(ticks_ + static_cast<std::int64_t>(std::llround(s * static_cast<double>(TicksPerSecond))), kind_);
}

std::string DateTime::Format(std::string_view p) const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay, y, m, d);
    std::string out;
    char buf[16];
    auto count = [&](size_t i, char c) {
        size_t n = 0;
        while (i + n < p.size() && p[i + n] == c) ++n;
        return n;
    };
    for (size_t i = 0; i < p.size();) {
        char c = p[i];
        size_t n = count(i, c);
        int value = -1;
        int width = static_cast<int>(n);
        switch (c) {
            case 'y': value = n <= 2 ? y % 100 : y; width = n <= 2 ? 2 : static_cast<int>(n); break;
            case 'M': value = m; break;
            case 'd': value = d; break;
            case 'H': value = hour(); break;
            case 'm': value = minute(); break;
            case 's': value = second(); break;
            case 'f': value = millisecond(); width = 3; break;
            default: break;
        }
        // A run of more than four letters, or of a character that is no specifier, is copied
        // unchanged: value stays -1 for the T of an ISO pattern. There is no way to quote a
        // specifier letter.
        if (value >= 0 && n <= 4) {
            std::snprintf(buf, sizeof buf, "%0*d", width, value);
            out += buf;
        } else {
            out.append(p.substr(i, n));
        }
        i += n;
    }
    return out;
}

bool DateTime::TryParseIso(std::string_view t, DateTime& out, Kind kind) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    std::string text(t);
    for (auto& ch : text)
        if (ch == 'T') ch = ' ';
    // Each part must be followed by the next one or by the end: trailing text is not a date.
    int used = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d%n", &y, &mo, &d, &used) != 3) return false;
    size_t pos = static_cast<size_t>(used);
    if (pos < text.size()) {
        if (text[pos] != ' ' || std::sscanf(text.c_str() + pos + 1, "%d:%d%n", &h, &mi, &used) != 2) return false;
        // The count starts after the separator, hence the extra 1: for "2024-05-06 07:08" pos goes
        // from 10 to 10 + 1 + 5 = 16, the full length.
        pos += 1 + static_cast<size_t>(used);
        if (pos < text.size()) {
            if (text[pos] != ':' || std::sscanf(text.c_str() + pos + 1, "%d%n", &s, &used) != 1) return false;
            pos += 1 + static_cast<size_t>(used);
        }
    }
    if (pos != text.size()) return false;
    if (!IsValid(y, mo, d, h, mi, s)) return false;
    out = DateTime(y, mo, d, h, mi, s, 0, kind);
    return true;
}

std::string DateTime::ToRoundTripString() const {
    char buf[48];
    // Format stops at milliseconds, so all seven decimals come from the ticks: 2,500,000 ticks
    // past the second print as .2500000.
    const long long fraction = static_cast<long long>(ticks_ % TicksPerSecond);
    std::string out = Format("yyyy-MM-ddTHH:mm:ss");
    std::snprintf(buf, sizeof buf, ".%07lld", fraction);
    out += buf;
    if (kind_ == Kind::Utc) {
        out += 'Z';
    } else if (kind_ == Kind::Local) {
        const int offset = DeviceClock::utcOffsetMinutes();
        // The sign is printed on its own, so hours and minutes come from the magnitude: -90 gives
        // -01:30.
        const int magnitude = offset < 0 ? -offset : offset;
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
        out += buf;
    }
    return out;
}

bool DateTime::TryParseRoundTrip(std::string_view text, DateTime& out) {
    auto digits = [&](size_t at, size_t n, int& value) {
        if (at + n > text.size()) return false;
        value = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            value = value * 10 + (text[i] - '0');
        }
        return true;
    };
    int y, mo, d, h, mi, s;
    // yyyy-MM-ddTHH:mm:ss is 19 characters; anything shorter is one of the plain forms.
    if (text.size() < 20 || !digits(0, 4, y) || text[4] != '-' || !digits(5, 2, mo) || text[7] != '-' ||
        !digits(8, 2, d) || (text[10] != 'T' && text[10] != ' ') || !digits(11, 2, h) || text[13] != ':' ||
        !digits(14, 2, mi) || text[16] != ':' || !digits(17, 2, s))
        return TryParseIso(text, out, Kind::Local);
    if (!IsValid(y, mo, d, h, mi, s)) return false;
    size_t pos = 19;
    std::int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int n = 0;
        std::int64_t scale = TicksPerSecond;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && n < 7) {
            scale /= 10;
            // Each digit is worth a tenth of the one before, starting at 1,000,000 ticks: .25
            // gives 2,000,000 + 500,000. An eighth digit is left at pos and fails the suffix check
            // below.
            fraction += (text[pos] - '0') * scale;
            ++pos;
            ++n;
        }
        if (n == 0) return false;
    }
    std::int64_t ticks = DateTime(y, mo, d, h, mi, s).ticks() + fraction;
    if (pos == text.size()) {
        out = DateTime(ticks, Kind::Local);
        return true;
    }
    std::int64_t utcTicks = ticks;
    if (text[pos] == 'Z' && pos + 1 == text.size()) {
        // already UTC
    } else if ((text[pos] == '+' || text[pos] == '-') && pos + 6 == text.size() && text[pos + 3] == ':') {
        int oh, om;
        if (!digits(pos + 1, 2, oh) || !digits(pos + 4, 2, om) || oh > 14 || om > 59) return false;
        const std::int64_t offset = (static_cast<std::int64_t>(oh) * 60 + om) * TicksPerMinute;
        // A plus sign means local time is ahead of UTC, so the offset is subtracted: 09:00+09:00
        // is 00:00 UTC. The device's own offset is added at the end.
        utcTicks = text[pos] == '+' ? ticks - offset : ticks + offset;
    } else {
        return false;
    }
    out = DateTime(utcTicks + static_cast<std::int64_t>(DeviceClock::utcOffsetMinutes()) * TicksPerMinute,
                   Kind::Local);
    return true;
}

DateTime DeviceClock::Now() {
    auto& c = C();
    return DateTime(c.utcTicks + static_cast<std::int64_t>(c.offsetMinutes) * DateTime::TicksPerMinute,
                    DateTime::Kind::Local);
}

DateTime DeviceClock::UtcNow() { return DateTime(C().utcTicks, DateTime::Kind::Utc); }

// The kind of localNow is not looked at: its ticks are read as local time under the current
// offset.
void DeviceClock::SetLocal(const DateTime& localNow) {
    auto& c = C();
    c.utcTicks = localNow.ticks() - static_cast<std::int64_t>(c.offsetMinutes) * DateTime::TicksPerMinute;
}

void DeviceClock::SetUtcOffsetMinutes(int minutes) {
    auto& c = C();
    // Read before the offset changes, so that local time stays and the UTC instant moves: 12:00 at
    // 60 minutes is 11:00 UTC; after setting 120 it is still 12:00 but 10:00 UTC.
    DateTime local = Now();
    c.offsetMinutes = minutes;
    SetLocal(local);
}

int DeviceClock::utcOffsetMinutes() { return C().offsetMinutes; }

void DeviceClock::Advance(double seconds) {
    C().utcTicks += static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(DateTime::TicksPerSecond)));
}

void DeviceClock::ResetToSystem() {
    // Clearing the flag makes the next C() read the system again, which also drops an offset set
    // by SetUtcOffsetMinutes.
    C().initialised = false;
    (void)C();
}

DateTime DeviceClock::SystemLocalNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t tt = std::chrono::system_clock::to_time_t(now);
    std::tm lt{};
    localtime_r(&tt, &lt);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // A leap second can show as 60, which the constructor would refuse with an exception, so it is
    // held at 59.
    return DateTime(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday, lt.tm_hour, lt.tm_min, std::min(lt.tm_sec, 59),
                    static_cast<int>(ms), DateTime::Kind::Local);
}

}  // namespace engine
