#pragma once
// Standard game time, the clock of every game rule on the client: the device's UTC clock plus the
// server's hour offset. Also the texts of times and spans the screens show (clock texts, days, short
// remaining and elapsed times, periods). Main thread only.
#include "engine/core/SystemLanguage.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Norvik {

class HelperDateTime {
public:
    // 100-nanosecond ticks, as the server's and the platform's date-times count them.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using TimeSpan = Ticks;
    // A wall-clock date-time (standard game time or device local time; the zone is implied by its source).
    using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    static constexpr int kDefaultOffsetHour = -4;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;

    // The server's hour offset; the channel reply's "add_hour" sets it.
    static int OffsetHourForStdNow();
    static void SetOffsetHourForStdNow(int hours);

    // Device UTC now plus the offset; the plain UTC now when that leaves the date range.
    static DateTime StdNow();
    static DateTime Tomorrow() { return StdNow() + std::chrono::days(1); }
    static DateTime Yesterday() { return StdNow() - std::chrono::days(1); }
    static int DayOfYear();
    // `DayOfYear` / 7: the first six days of a year are week 0.
    static int WeekOfYear();
    // The same date (year and day of the year) as `StdNow`.
    static bool IsEqualDay(DateTime dateTime);
    static bool IsEqualWeek(DateTime dateTime);

    // "HH:MM:SS" with hours capped at 99; negative counts read 00:00:00.
    static std::string SecToHHMMSS(std::int64_t seconds);
    static std::string MilliSecToHHMMSS(std::int64_t milliseconds) { return SecToHHMMSS(milliseconds / 1000); }
    static std::string TicksToHHMMSS(std::int64_t ticks) { return SecToHHMMSS(ticks / kTicksPerSecond); }
    // "01Day" from one whole day on, else "HH:MM".
    static std::string SecToHHMM(std::int64_t seconds);
    // "01Day" from one whole day on, else "hh:mm:ss" of the span.
    static std::string MilliSecToDay(std::int64_t milliseconds);
    // "dd:hh:mm".
    static std::string TicksToDDHHMM(std::int64_t ticks);
    static std::int64_t TicksToSeconds(std::int64_t ticks) { return ticks / kTicksPerSecond; }
    static std::int64_t MakeTimeToTicks(int hours, int minutes, int seconds) { return MakeTimeToSec(hours, minutes, seconds) * kTicksPerSecond; }
    static std::int64_t MakeTimeToSec(int hours, int minutes, int seconds) {
        return std::int64_t(hours) * 3600 + std::int64_t(minutes) * 60 + seconds;
    }

    static TimeSpan DiffByNow(DateTime dateTime) { return StdNow() - dateTime; }
    static std::int64_t LeftTimeTicks(DateTime targetTime) { return (targetTime - StdNow()).count(); }
    static std::string LeftTimeToShortDesc(DateTime targetTime) { return LeftShortDesc(targetTime - StdNow()); }
    static std::string LeftTimeMilliSecToShortDescStr(double millsec) { return LeftShortDesc(FromMilliseconds(millsec)); }
    // "hh:mm:ss" and the "time_left" term.
    static std::string LeftTimeMilliSecToDesc(double millsec);

    // The date text is older than `days` whole days; a bad date counts as now (logged).
    static bool IsOlderThanDays(std::string_view targetTime, int days);
    // Blank counts as now; a bad date counts as now (logged).
    static std::string RecentTimeToShortDesc(std::string_view targetTime);
    static std::string RecentTimeToShortDesc(DateTime targetDateTime) { return RecentShortDesc(StdNow() - targetDateTime); }
    static std::string RecentTimeMilliSecToShortDescStr(double millsec) { return RecentShortDesc(FromMilliseconds(millsec)); }
    // `targetMilliseconds` counted from 1 January of year 1, like `StdNow` in ticks / 10,000.
    static std::string RecentMillisecondsToShortDesc(std::int64_t targetMilliseconds);

    // "Wed, Mar 5 ~ Fri, Mar 7" (English and other languages) or "3월 5, 수 ~ 3월 7, 금" (Korean).
    // In the player's language setting.
    static std::string ToPeriod(DateTime first, DateTime last);
    static std::string ToPeriod(DateTime first, DateTime last, engine::SystemLanguage lang);

    // The device's local now, used only for the push-notification date text.
    static DateTime DeviceNow();
    static std::string DeviceToday();  // "yyyy.MM.dd"

    // ISO-like date texts: "yyyy-MM-dd" (or "/" or "." between), then optionally "T" or a space and
    // "HH:mm[:ss[.fff]]", then optionally "Z" or "+hh:mm". A zoned time is moved to standard game time.
    static std::optional<DateTime> ParseDateTime(std::string_view text);
    static DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Ticks since 1 January of year 1, as the server counts them.
    static std::int64_t ToTicksFromYearOne(DateTime dateTime);

    static TimeSpan FromMilliseconds(double millsec);
    // Short texts of the largest whole unit of a span: days, hours, minutes, else "soon" / "recent".
    static std::string LeftShortDesc(TimeSpan t);
    static std::string RecentShortDesc(TimeSpan t);
};

} // namespace Norvik
