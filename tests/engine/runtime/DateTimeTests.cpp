/*
 * Checks DateTime's calendar arithmetic, text forms and time-zone handling, and the device clock
 * that runs on with the frames. Most tests walk a table of rows and print the row on failure, so
 * one bad case does not hide the others. The round-trip text tests depend on the device's UTC
 * offset, which is shared state: they save it, set their own and put it back at the end. The clock
 * test instead boots an engine and steps frames to move time.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/EngineFixture.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Time.h"

namespace {

using namespace engine;

TEST(DateTime, CivilDatesRoundTripThroughTicks) {
    // dayOfWeek counts from Sunday as 0, so Monday is 1 and Thursday 4. dayOfYear starts at 1, so
    // 31 December is 365, or 366 in a leap year.
    struct Row {
        int y, mo, d, h, mi, s;
        int dayOfWeek, dayOfYear;
    };
    const Row rows[] = {
        {1, 1, 1, 0, 0, 0, 1, 1},             // the epoch was a Monday
        {1600, 2, 29, 12, 0, 0, 2, 60},       // a 400-year leap day
        {1900, 3, 1, 0, 0, 0, 4, 60},         // 1900 has no leap day
        {1970, 1, 1, 0, 0, 0, 4, 1},
        {2000, 12, 31, 23, 59, 59, 0, 366},   // last day of a 400-year leap year
        {2023, 12, 31, 8, 30, 0, 0, 365},
        {2024, 2, 29, 13, 14, 15, 4, 60},
        {2024, 3, 1, 0, 0, 0, 5, 61},
        {9999, 12, 31, 23, 59, 59, 5, 365},
    };
    for (const auto& r : rows) {
        DateTime t(r.y, r.mo, r.d, r.h, r.mi, r.s);
        // The second value is built from the tick count alone, so each getter below has to work
        // its field out from ticks and cannot echo the constructor's arguments.
        DateTime back(t.ticks());
        EXPECT_EQ(back.year(), r.y);
        EXPECT_EQ(back.month(), r.mo);
        EXPECT_EQ(back.day(), r.d) << r.y << "-" << r.mo << "-" << r.d;
        EXPECT_EQ(back.hour(), r.h);
        EXPECT_EQ(back.minute(), r.mi);
        EXPECT_EQ(back.second(), r.s);
        EXPECT_EQ(back.dayOfWeek(), r.dayOfWeek) << r.y << "-" << r.mo << "-" << r.d;
        EXPECT_EQ(back.dayOfYear(), r.dayOfYear) << r.y << "-" << r.mo << "-" << r.d;
    }
    // 1970-01-01 is 719162 days after 0001-01-01.
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 719162LL * DateTime::TicksPerDay);
    // A day past the end of its month is refused with an exception. It does not roll over into the
    // next month.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
}

TEST(DateTime, DaysInMonth) {
    const int common[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(DateTime::DaysInMonth(2023, m), common[m - 1]) << m;
        EXPECT_EQ(DateTime::DaysInMonth(2024, m), m == 2 ? 29 : common[m - 1]) << m;
    }
    // A century year is a leap year only when 400 divides it: 1900 fails that, 2000 passes.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
}

TEST(DateTime, FormatPadsEachField) {
    // Single-digit fields and 42 ms make missing padding visible: "fff" must give 042, not 42.
    DateTime t(2024, 2, 9, 7, 5, 3, 42);
    EXPECT_EQ(t.Format("yyyyMMddHHmmss"), "20240209070503");
    EXPECT_EQ(t.Format("yyyy-MM-dd HH:mm:ss.fff"), "2024-02-09 07:05:03.042");
    EXPECT_EQ(t.Format("dd/MM/yy"), "09/02/24");
    // The ISO form stops at whole seconds, so the 42 ms do not appear.
    EXPECT_EQ(t.ToIsoString(), "2024-02-09T07:05:03");
}

TEST(DateTime, TryParseIso) {
    struct Row {
        const char* text;
        bool ok;
        const char* iso;
    };
    const Row rows[] = {
        {"2024-02-29", true, "2024-02-29T00:00:00"},
        {"2024-02-29T23:59", true, "2024-02-29T23:59:00"},
        {"2024-02-29T23:59:58", true, "2024-02-29T23:59:58"},
        {"2024-02-29 06:07:08", true, "2024-02-29T06:07:08"},
        {"2023-02-29", false, ""},
        {"2024-13-01", false, ""},
        {"2024-01-01T24:00:00", false, ""},
        {"2024-01-01T10", false, ""},
        {"2024-01-01T10:00:00junk", false, ""},
        {"2024-01-01junk", false, ""},
        {"yesterday", false, ""},
        {"", false, ""},
    };
    for (const auto& r : rows) {
        // Starting from 5 ticks means that a parse which returned true without writing its result
        // would print a date in year 1 and fail the comparison.
        DateTime out(5);
        EXPECT_EQ(DateTime::TryParseIso(r.text, out), r.ok) << '"' << r.text << '"';
        if (r.ok) {
            EXPECT_EQ(out.ToIsoString(), r.iso) << r.text;
            // The accepted texts carry no zone, and such a value counts as local time.
            EXPECT_EQ(out.kind(), DateTime::Kind::Local);
        }
    }
}

TEST(DateTime, AddSecondsCrossesMidnightMonthAndYearEnds) {
    // A negative number of seconds steps backwards, as in the row that goes from 1 March back into
    // 29 February.
    struct Row {
        DateTime from;
        double seconds;
        const char* want;
    };
    const Row rows[] = {
        {DateTime(2024, 2, 28, 23, 59, 30), 45, "2024-02-29T00:00:15"},
        {DateTime(2024, 2, 29, 23, 0, 0), 3600, "2024-03-01T00:00:00"},
        {DateTime(2023, 2, 28, 23, 0, 0), 3600, "2023-03-01T00:00:00"},
        {DateTime(2023, 12, 31, 23, 59, 59), 1, "2024-01-01T00:00:00"},
        {DateTime(2024, 3, 1, 0, 0, 10), -20, "2024-02-29T23:59:50"},
        {DateTime(2024, 1, 31, 12, 0, 0), 86400.0 * 30, "2024-03-01T12:00:00"},
    };
    for (const auto& r : rows) EXPECT_EQ(r.from.AddSeconds(r.seconds).ToIsoString(), r.want);
    DateTime a(2024, 2, 29, 10, 0, 0);
    // 25 hours are 25 * 3600 = 90000 s, and the span crosses the end of February.
    EXPECT_DOUBLE_EQ(a.AddHours(25).SecondsSince(a), 90000.0);
}

class Clock : public zx::test::EngineFixture {};

TEST_F(Clock, DeviceClockAdvancesWithFramesInUnscaledTime) {
    Boot([](Scene&) {});
    // The second argument is the UTC offset in minutes: 120 puts UTC two hours behind the local
    // 23:59:59.
    SetClock(DateTime(2024, 2, 29, 23, 59, 59), 120);
    EXPECT_EQ(DeviceClock::Now().ToIsoString(), "2024-02-29T23:59:59");
    EXPECT_EQ(DeviceClock::UtcNow().ToIsoString(), "2024-02-29T21:59:59");

    Time::set_timeScale(0.0f);
    // 30 frames of 0.05 s add 1.5 s, which takes 23:59:59 to half a second past midnight. The ISO
    // text drops that half second, so the difference is checked separately below.
    Step(30, 0.05f);
    EXPECT_EQ(DeviceClock::Now().ToIsoString(), "2024-03-01T00:00:00");
    EXPECT_EQ(Time::time(), 0.0f) << "game time stood still";
    EXPECT_NEAR(DeviceClock::Now().SecondsSince(DateTime(2024, 2, 29, 23, 59, 59)), 1.5, 1e-6);
}


// A cooldown end is written in one time zone and read after the device has moved to another:
// the instant must survive, not the wall-clock digits.
TEST(DateTime, RoundTripTextKeepsTheInstantAcrossDeviceOffsets) {
    const int savedOffset = DeviceClock::utcOffsetMinutes();
    DeviceClock::SetUtcOffsetMinutes(9 * 60);
    // 250 ms are 2,500,000 ticks, and 1234 more give the seven fraction digits 2501234 expected in
    // the text.
    const DateTime written = DateTime(2026, 12, 29, 8, 15, 30, 250, DateTime::Kind::Local).AddTicks(1234);
    const std::string text = written.ToRoundTripString();
    EXPECT_EQ(text, "2026-12-29T08:15:30.2501234+09:00");

    DateTime read;
    ASSERT_TRUE(DateTime::TryParseRoundTrip(text, read));
    EXPECT_EQ(read, written);
    EXPECT_EQ(read.kind(), DateTime::Kind::Local);

    for (int offset : {-5 * 60 - 30, 0, 14 * 60}) {
        DeviceClock::SetUtcOffsetMinutes(offset);
        ASSERT_TRUE(DateTime::TryParseRoundTrip(text, read));
        // Subtracting each side's own offset turns local ticks into UTC ticks, which must agree.
        // At offset 0, for example, 08:15:30+09:00 reads as 23:15:30 on the day before.
        EXPECT_EQ(read.ticks() - static_cast<std::int64_t>(offset) * DateTime::TicksPerMinute,
                  written.ticks() - 9 * 60 * DateTime::TicksPerMinute)
            << "offset " << offset;
    }
    DeviceClock::SetUtcOffsetMinutes(-3 * 60);
    EXPECT_EQ(DateTime(2026, 1, 2, 3, 4, 5, 0, DateTime::Kind::Local).ToRoundTripString(),
              "2026-01-02T03:04:05.0000000-03:00");
    // A UTC value ends in Z even while the device offset is three hours behind.
    EXPECT_EQ(DateTime(2026, 1, 2, 3, 4, 5, 0, DateTime::Kind::Utc).ToRoundTripString(), "2026-01-02T03:04:05.0000000Z");
    DeviceClock::SetUtcOffsetMinutes(savedOffset);
}

TEST(DateTime, RoundTripParseTakesItsFormsAndRefusesTheRest) {
    const int savedOffset = DeviceClock::utcOffsetMinutes();
    // With the device one hour ahead of UTC, 10:00Z is read as 11:00, and 10:00-02:00, which is
    // 12:00 UTC, as 13:00. Text without a zone keeps its digits.
    DeviceClock::SetUtcOffsetMinutes(60);
    struct Case {
        const char* text;
        bool ok;
        DateTime local;
    };
    // A fraction may have one to seven digits, and ".5" means 500 ms. A bare point, an eighth
    // digit, an offset without its colon and trailing text are refused.
    const Case cases[] = {
        {"2026-05-01T10:00:00.0000000Z", true, DateTime(2026, 5, 1, 11, 0, 0)},
        {"2026-05-01T10:00:00.5-02:00", true, DateTime(2026, 5, 1, 13, 0, 0, 500)},
        {"2026-05-01T10:00:00.1234567", true, DateTime(2026, 5, 1, 10, 0, 0).AddTicks(1234567)},
        {"2026-05-01T10:00:00", true, DateTime(2026, 5, 1, 10, 0, 0)},
        {"2026-05-01", true, DateTime(2026, 5, 1)},
        {"", false, {}},
        {"soon", false, {}},
        {"2026-05-01T10:00:00.", false, {}},
        {"2026-05-01T10:00:00.0000000+0200", false, {}},
        {"2026-05-01T10:00:00.0000000+02:00x", false, {}},
        {"2026-02-30T10:00:00.0000000Z", false, {}},
        {"2026-05-01T10:00:00.12345678Z", false, {}},
    };
    for (const Case& c : cases) {
        DateTime read;
        EXPECT_EQ(DateTime::TryParseRoundTrip(c.text, read), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(read, c.local) << c.text;
        }
    }
    DeviceClock::SetUtcOffsetMinutes(savedOffset);
}

}  // namespace
