/*
 * Checks date and time texts against a clock set by hand and a small table of term templates.
 * Standard game time is UTC plus an offset held in shared state, so the fixture resets the
 * singletons before and after each test and starts at 12:00 UTC on 1 January 2026, which is 08:00
 * game time. Expected values follow from that moment unless a test sets another. The device date
 * test depends on the process time zone instead.
 */
#include "core/HelperDateTime.h"

#include "core/SingletonRegistry.h"
#include "core/TermLookup.h"
#include "player/PlayerSetting.h"

#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <map>

using namespace Norvik;
using H = HelperDateTime;
namespace chr = std::chrono;

namespace {

struct HelperDateTimeTest : ::testing::Test {
    engine::testing::TestWorld world;

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        // Static, so the lambda below can use it without a capture and the stored source never
        // refers to a dead local. The transparent comparator lets find take the string_view
        // without building a string.
        static const std::map<std::string, std::string, std::less<>> terms = {
            {"info_day_after", "{0} days left"},   {"info_hour_after", "{0} hours left"}, {"info_minute_after", "{0} min left"},
            {"info_soon_after", "soon"},           {"info_day_ago", "{0} days ago"},     {"info_hour_ago", "{0} hours ago"},
            {"info_minute_ago", "{0} min ago"},    {"info_recent_ago", "just now"},      {"time_left", "left"},
        };
        TermLookup::SetSource([](std::string_view key) {
            auto it = terms.find(key);
            return it == terms.end() ? std::string(TermLookup::kMissing) : it->second;
        });
        SetUtc(2026, 1, 1, 12);
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    void SetUtc(int y, int mo, int d, int h, int mi = 0) {
        world.clock().SetUtc(chr::sys_days(chr::year(y) / mo / d) + chr::hours(h) + chr::minutes(mi));
    }
    static H::TimeSpan Span(int days, int hours, int minutes, int seconds) {
        return chr::days(days) + chr::hours(hours) + chr::minutes(minutes) + chr::seconds(seconds);
    }
};

} // namespace

TEST_F(HelperDateTimeTest, StdNowIsUtcPlusTheServerOffset) {
    EXPECT_EQ(H::OffsetHourForStdNow(), -4);
    EXPECT_EQ(H::StdNow(), H::MakeDateTime(2026, 1, 1, 8));
    H::SetOffsetHourForStdNow(9);
    EXPECT_EQ(H::StdNow(), H::MakeDateTime(2026, 1, 1, 21));
    EXPECT_EQ(H::Tomorrow(), H::MakeDateTime(2026, 1, 2, 21));
    EXPECT_EQ(H::Yesterday(), H::MakeDateTime(2025, 12, 31, 21));
    // An offset leaving the date range gives the plain UTC time.
    H::SetOffsetHourForStdNow(INT_MAX);
    EXPECT_EQ(H::StdNow(), H::MakeDateTime(2026, 1, 1, 12));
    H::SetOffsetHourForStdNow(INT_MIN);
    EXPECT_EQ(H::StdNow(), H::MakeDateTime(2026, 1, 1, 12));
    // The offset lasts until the singletons are reset, which brings back -4.
    SingletonRegistry::ResetAllForTests();
    EXPECT_EQ(H::OffsetHourForStdNow(), -4);
}

TEST_F(HelperDateTimeTest, ClockTexts) {
    struct Case { const char* name; std::string actual; const char* expected; };
    // Hours stop at 99 while minutes and seconds stay true: 1,000,000,000,000 seconds leave 2,800
    // over after whole hours, giving 46:40. Negative spans read as zero. SecToHHMM and
    // MilliSecToDay switch to a whole day count from 86,400 seconds on and drop the rest, so a day
    // and five hours is still 01Day.
    const Case cases[] = {
        {"100 hours cap", H::SecToHHMMSS(360000), "99:00:00"},
        {"one second under", H::SecToHHMMSS(3599), "00:59:59"},
        {"64-bit count", H::SecToHHMMSS(1'000'000'000'000LL), "99:46:40"},
        {"negative", H::SecToHHMMSS(-5), "00:00:00"},
        {"milliseconds truncate", H::MilliSecToHHMMSS(61999), "00:01:01"},
        {"ticks", H::TicksToHHMMSS(H::MakeTimeToTicks(1, 2, 3)), "01:02:03"},
        {"a whole day", H::SecToHHMM(86400), "01Day"},
        {"just under a day", H::SecToHHMM(86399), "23:59"},
        {"a day and hours", H::SecToHHMM(86400 + 5 * 3600), "01Day"},
        {"100 days", H::SecToHHMM(100LL * 86400), "100Day"},
        {"negative hh:mm", H::SecToHHMM(-60), "00:00"},
        {"ms a day", H::MilliSecToDay(86'400'000), "01Day"},
        {"ms under a day", H::MilliSecToDay(3'723'000), "01:02:03"},
        {"ms negative", H::MilliSecToDay(-3'723'000), "00:00:00"},
        {"dd:hh:mm", H::TicksToDDHHMM(Span(2, 3, 4, 59).count()), "02:03:04"},
        {"time left", H::LeftTimeMilliSecToDesc(3'723'000.0), "01:02:03 left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
    EXPECT_EQ(H::MakeTimeToSec(1, 2, 3), 3723);
    // A second has 10,000,000 ticks, so this is one tick short of 91 seconds and must still round
    // down to 90.
    EXPECT_EQ(H::TicksToSeconds(H::MakeTimeToTicks(0, 0, 90) + 9'999'999), 90);
}

TEST_F(HelperDateTimeTest, ShortRemainingAndElapsedTexts) {
    // The clock stands still during the test, so spans measured from this value stay exact; any
    // drift would turn the 5 minute case into 4 min left.
    const H::DateTime now = H::StdNow();
    struct Case { H::TimeSpan span; const char* left; const char* recent; };
    // Just the largest whole unit is shown, rounded down: 1 day 23 hours reads as 1 days. Spans
    // under a minute, zero and negative ones share the text without a number.
    const Case cases[] = {
        {Span(0, 0, 0, 59), "soon", "just now"},
        {Span(1, 23, 0, 0), "1 days left", "1 days ago"},
        {Span(2, 23, 59, 0), "2 days left", "2 days ago"},
        {Span(0, 2, 59, 59), "2 hours left", "2 hours ago"},
        {Span(0, 0, 5, 0), "5 min left", "5 min ago"},
        {Span(0, 0, 0, 0), "soon", "just now"},
        {-Span(0, 3, 0, 0), "soon", "just now"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(H::LeftTimeToShortDesc(now + c.span), c.left);
        EXPECT_EQ(H::RecentTimeToShortDesc(now - c.span), c.recent);
        const double ms = static_cast<double>(chr::duration_cast<chr::milliseconds>(c.span).count());
        EXPECT_EQ(H::LeftTimeMilliSecToShortDescStr(ms), c.left);
        EXPECT_EQ(H::RecentTimeMilliSecToShortDescStr(ms), c.recent);
    }
    EXPECT_EQ(H::LeftTimeTicks(now + chr::seconds(3)), 30'000'000);
    EXPECT_EQ(H::DiffByNow(now - chr::hours(1)), chr::hours(1));
    // Milliseconds counted from year one in game time, not from 1970; the last check gives the
    // ticks between the two starting points.
    const std::int64_t nowMs = H::ToTicksFromYearOne(now) / H::kTicksPerMillisecond;
    EXPECT_EQ(H::RecentMillisecondsToShortDesc(nowMs - 2 * 3'600'000), "2 hours ago");
    EXPECT_EQ(H::ToTicksFromYearOne(H::MakeDateTime(1970, 1, 1)), 621'355'968'000'000'000LL);
}

TEST_F(HelperDateTimeTest, DateTextsFromTheServer) {
    engine::LogCapture capture;
    EXPECT_EQ(H::RecentTimeToShortDesc(""), "just now");
    EXPECT_EQ(H::RecentTimeToShortDesc("   "), "just now");
    EXPECT_EQ(H::RecentTimeToShortDesc("2025-12-29 08:00:00"), "3 days ago");
    // Blank texts are treated as now without a log line. This has to be checked before the bad
    // text below adds its warning.
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(H::RecentTimeToShortDesc("yesterday-ish"), "just now");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warn, "not a date"));

    EXPECT_TRUE(H::IsOlderThanDays("2025-12-20", 10));   // 12 days and 8 hours
    // Whole days are compared: 12 days and 8 hours count as 12, which is not more than 12.
    EXPECT_FALSE(H::IsOlderThanDays("2025-12-20", 12));
    EXPECT_FALSE(H::IsOlderThanDays("2025-13-20", 0));   // bad: counts as now

    struct Case { const char* text; std::optional<H::DateTime> expected; };
    // Texts without a zone are taken as they stand. 08:00+09:00 is 23:00 UTC the day before, hence
    // 19:00 on 4 March. Months and days need two digits, and trailing characters, impossible dates
    // and hour 24 are refused.
    const Case cases[] = {
        {"2026-03-05", H::MakeDateTime(2026, 3, 5)},
        {"2026/03/05 07:08", H::MakeDateTime(2026, 3, 5, 7, 8)},
        {"2026.03.05", H::MakeDateTime(2026, 3, 5)},
        {" 2026-03-05T07:08:09 ", H::MakeDateTime(2026, 3, 5, 7, 8, 9)},
        {"2026-03-05T07:08:09.5", H::MakeDateTime(2026, 3, 5, 7, 8, 9) + chr::milliseconds(500)},
        // Zoned times are moved to standard game time (UTC - 4 by default).
        {"2026-03-05T08:00:00Z", H::MakeDateTime(2026, 3, 5, 4)},
        {"2026-03-05T08:00:00+09:00", H::MakeDateTime(2026, 3, 4, 19)},
        {"2026-02-30", std::nullopt},
        {"2026-03-05T24:00", std::nullopt},
        {"2026-03-05x", std::nullopt},
        {"2026-3-5", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(H::ParseDateTime(c.text), c.expected);
    }
}

TEST_F(HelperDateTimeTest, DaysAndWeeksOfTheYear) {
    SetUtc(2026, 1, 6, 12);
    EXPECT_EQ(H::DayOfYear(), 6);
    // The values fit the day of the year divided by seven: 6 / 7 is 0 and 7 / 7 is 1. Week 0
    // therefore has six days, and the week turns on 7 January, whatever weekday that is.
    EXPECT_EQ(H::WeekOfYear(), 0);
    SetUtc(2026, 1, 7, 12);
    EXPECT_EQ(H::WeekOfYear(), 1);
    SetUtc(2026, 1, 7, 2);  // still 6 January in standard game time
    EXPECT_EQ(H::DayOfYear(), 6);

    EXPECT_TRUE(H::IsEqualDay(H::MakeDateTime(2026, 1, 6, 23, 59)));
    EXPECT_FALSE(H::IsEqualDay(H::MakeDateTime(2026, 1, 7)));
    EXPECT_FALSE(H::IsEqualDay(H::MakeDateTime(2025, 1, 6, 12)));  // same day of another year
    EXPECT_TRUE(H::IsEqualWeek(H::MakeDateTime(2026, 1, 1)));
    EXPECT_FALSE(H::IsEqualWeek(H::MakeDateTime(2026, 1, 7)));
    // This day is in week 0 too, but of another year.
    EXPECT_FALSE(H::IsEqualWeek(H::MakeDateTime(2025, 1, 2)));
}

TEST_F(HelperDateTimeTest, PeriodTextsByLanguage) {
    const H::DateTime first = H::MakeDateTime(2026, 3, 4, 10);
    const H::DateTime last = H::MakeDateTime(2026, 3, 6, 10);
    EXPECT_EQ(H::ToPeriod(first, last, engine::SystemLanguage::English), "Wed, Mar 4 ~ Fri, Mar 6");
    EXPECT_EQ(H::ToPeriod(first, last, engine::SystemLanguage::Korean), "3월 4, 수 ~ 3월 6, 금");
    EXPECT_EQ(H::ToPeriod(first, last, engine::SystemLanguage::Japanese), "Wed, Mar 4 ~ Fri, Mar 6");
    EXPECT_EQ(H::ToPeriod(H::MakeDateTime(2026, 12, 27), H::MakeDateTime(2027, 1, 2), engine::SystemLanguage::English),
              "Sun, Dec 27 ~ Sat, Jan 2");
    // Without a language the player's setting decides.
    Player::PlayerSetting::SetLang(static_cast<int>(engine::SystemLanguage::Korean));
    EXPECT_EQ(H::ToPeriod(first, last), "3월 4, 수 ~ 3월 6, 금");
    Player::PlayerSetting::SetLang(static_cast<int>(engine::SystemLanguage::Chinese));
    EXPECT_EQ(H::ToPeriod(first, last), "Wed, Mar 4 ~ Fri, Mar 6");
}

TEST_F(HelperDateTimeTest, DeviceDateUsesTheLocalZone) {
    const char* saved = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer from getenv; afterwards saved only tells
    // whether the variable was set at all, which an empty string could not.
    std::string old = saved ? saved : "";
    SetUtc(2026, 1, 1, 20);
    setenv("TZ", "UTC0", 1);
    tzset();
    // The checks before the restore are EXPECT, not ASSERT: an early return would leave the
    // changed zone to later tests in this process.
    EXPECT_EQ(H::DeviceToday(), "2026.01.01");
    // POSIX writes zones east of UTC with a minus sign, so 20:00 UTC becomes 05:00 on the next
    // day.
    setenv("TZ", "KST-9", 1);
    tzset();
    EXPECT_EQ(H::DeviceToday(), "2026.01.02");
    EXPECT_EQ(H::DeviceNow(), H::MakeDateTime(2026, 1, 2, 5));
    if (saved)
        setenv("TZ", old.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(HelperDateTimeTest, MissingTermsReadUnknown) {
    TermLookup::SetSource(nullptr);
    // Without a source there is no template, and the text reads unknown with no number put in.
    EXPECT_EQ(H::LeftTimeToShortDesc(H::StdNow() + chr::days(2)), "unknown");
    EXPECT_EQ(H::RecentTimeToShortDesc(""), "unknown");
}
