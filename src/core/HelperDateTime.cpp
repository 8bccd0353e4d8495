/*
 * Turns the engine clock's UTC time into game time with one shared hour offset, and turns dates
 * and spans into display texts. `StdNow` and zoned date texts go through the same `ToStandard`
 * shift, so their results can be compared. Span texts split a tick count with `Parts`, and the
 * short ones then take the term of the largest unit above zero. Set the offset before times are
 * compared: a date-time already computed keeps the offset it was made with.
 */
#include "core/HelperDateTime.h"

#include "core/LanguageUtil.h"
#include "core/SingletonRegistry.h"
#include "core/TermLookup.h"
#include "player/PlayerSetting.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

namespace Norvik {

namespace chr = std::chrono;
using DateTime = HelperDateTime::DateTime;
using TimeSpan = HelperDateTime::TimeSpan;
using Ticks = HelperDateTime::Ticks;

namespace {
const engine::Log s_log("time");

constexpr std::int64_t kTicksPerDay = 86'400LL * HelperDateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 3'600LL * HelperDateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerMinute = 60LL * HelperDateTime::kTicksPerSecond;
// 1 January of year 1 and 31 December 9999, the range of the server's date-times.
const DateTime kMinDate = DateTime(chr::sys_days(chr::year(1) / 1 / 1));
const DateTime kMaxDate = DateTime(chr::sys_days(chr::year(9999) / 12 / 31)) + chr::days(1) - HelperDateTime::Ticks(1);

// The first call also registers a reset that puts the default back; the static `registered` keeps
// later calls from registering it again.
int& OffsetHour() {
    static int offset = HelperDateTime::kDefaultOffsetHour;
    static const bool registered = [] {
        SingletonRegistry::AddReset([] { offset = HelperDateTime::kDefaultOffsetHour; });
        return true;
    }();
    (void)registered;
    return offset;
}

// A UTC time in standard game time; unchanged when the offset would leave the date range.
DateTime ToStandard(DateTime utc) {
    std::int64_t offset = 0;
    std::int64_t ticks = 0;
    // A huge offset could overflow the 64-bit tick count, which is undefined for signed numbers,
    // so both steps are checked before the date range is tested.
    if (__builtin_mul_overflow(std::int64_t(OffsetHour()), kTicksPerHour, &offset) ||
        __builtin_add_overflow(utc.time_since_epoch().count(), offset, &ticks))
        return utc;
    const DateTime shifted{Ticks(ticks)};
    if (shifted < kMinDate || shifted > kMaxDate) return utc;
    return shifted;
}

// A span's components, each truncated toward zero as the platform's spans do.
struct SpanParts {
    std::int64_t days;
    int hours, minutes, seconds;
};
// 90,061 seconds give 1 day, 1 hour, 1 minute and 1 second. In a negative span no component is
// above zero: minus 90 minutes gives -1 hour and -30 minutes.
SpanParts Parts(TimeSpan t) {
    const std::int64_t ticks = t.count();
    return {ticks / kTicksPerDay, static_cast<int>(ticks / kTicksPerHour % 24), static_cast<int>(ticks / kTicksPerMinute % 60),
            static_cast<int>(ticks / HelperDateTime::kTicksPerSecond % 60)};
}

TimeSpan ClampPositive(TimeSpan t) { return t.count() < 0 ? TimeSpan(0) : t; }

// Whole days are left out, so 25 hours read 01:00:00; `MilliSecToDay` deals with a day or more
// before it calls this.
std::string SpanHHMMSS(TimeSpan t) {
    SpanParts p = Parts(ClampPositive(t));
    return fmt::format("{:02}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
}

chr::year_month_day YearMonthDay(DateTime dt) { return chr::year_month_day(chr::floor<chr::days>(dt)); }

// Counts from 1: 1 January is day 1, and 1 March of a leap year is day 61 (31 + 29 + 1).
int DayOfYearOf(DateTime dt) {
    auto ymd = YearMonthDay(dt);
    return static_cast<int>((chr::floor<chr::days>(dt) - chr::sys_days(ymd.year() / 1 / 1)).count()) + 1;
}

// Shows one unit and drops the rest: 25 hours give the day text with 1. Spans under a minute, and
// negative ones, reach no unit and take `noneKey`.
std::string ShortDesc(TimeSpan t, const char* dayKey, const char* hourKey, const char* minuteKey, const char* noneKey) {
    SpanParts p = Parts(t);
    if (p.days > 0) return engine::text::Format(TermLookup::GetValue(dayKey), p.days);
    if (p.hours > 0) return engine::text::Format(TermLookup::GetValue(hourKey), p.hours);
    if (p.minutes > 0) return engine::text::Format(TermLookup::GetValue(minuteKey), p.minutes);
    return TermLookup::GetValue(noneKey);
}

// Reads `count` digits at `pos` into `out`.
bool Digits(std::string_view s, size_t& pos, int count, int& out) {
    // `pos` moves only on success, so a failed read leaves it where it was; `out` may then hold a
    // partial value.
    if (pos + count > s.size()) return false;
    out = 0;
    for (int i = 0; i < count; ++i) {
        char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    pos += count;
    return true;
}

// Steps over `c` only when it is next, so ignoring the result makes the character optional, as for
// the zone's colon.
bool Expect(std::string_view s, size_t& pos, char c) {
    if (pos < s.size() && s[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

DateTime ParsedOrNow(std::string_view text) {
    if (auto dt = HelperDateTime::ParseDateTime(text)) return *dt;
    s_log.Warn("not a date: '{}'; taken as now", text);
    return HelperDateTime::StdNow();
}

// Sunday comes first because `c_encoding` counts Sunday as 0; `kKoDays` keeps the same order.
constexpr const char* kEnDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kEnMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kKoDays[] = {"일", "월", "화", "수", "목", "금", "토"};

std::string PeriodDate(DateTime dt, bool korean) {
    const auto days = chr::floor<chr::days>(dt);
    const chr::year_month_day ymd(days);
    const unsigned weekday = chr::weekday(days).c_encoding();
    const unsigned month = static_cast<unsigned>(ymd.month());
    const unsigned day = static_cast<unsigned>(ymd.day());
    if (korean) return fmt::format("{}월 {}, {}", month, day, kKoDays[weekday]);
    return fmt::format("{}, {} {}", kEnDays[weekday], kEnMonths[month - 1], day);
}
} // namespace

int HelperDateTime::OffsetHourForStdNow() { return OffsetHour(); }
void HelperDateTime::SetOffsetHourForStdNow(int hours) { OffsetHour() = hours; }

DateTime HelperDateTime::StdNow() { return ToStandard(chr::time_point_cast<Ticks>(engine::GetClock().UtcNow())); }

int HelperDateTime::DayOfYear() { return DayOfYearOf(StdNow()); }
int HelperDateTime::WeekOfYear() { return DayOfYear() / 7; }

bool HelperDateTime::IsEqualDay(DateTime dateTime) {
    // The clock is read once, so year and day are compared with the same moment even around
    // midnight.
    const DateTime now = StdNow();
    return YearMonthDay(now).year() == YearMonthDay(dateTime).year() && DayOfYearOf(now) == DayOfYearOf(dateTime);
}

// Weeks are blocks of day numbers, not calendar weeks: days 7 to 13 are one week whatever their
// weekday. The year must match too, so 31 December and 1 January never share a week.
bool HelperDateTime::IsEqualWeek(DateTime dateTime) {
    const DateTime now = StdNow();
    return YearMonthDay(now).year() == YearMonthDay(dateTime).year() && DayOfYearOf(dateTime) / 7 == DayOfYearOf(now) / 7;
}

// Only the hours are capped: 363,661 seconds are 101 hours, 1 minute and 1 second, and read
// 99:01:01.
std::string HelperDateTime::SecToHHMMSS(std::int64_t seconds) {
    const std::int64_t s = std::max<std::int64_t>(0, seconds);
    const std::int64_t hours = std::min<std::int64_t>(s / 3600, 99);
    return fmt::format("{:02}:{:02}:{:02}", hours, s % 3600 / 60, s % 60);
}

std::string HelperDateTime::SecToHHMM(std::int64_t seconds) {
    const std::int64_t s = std::max<std::int64_t>(0, seconds);
    const std::int64_t days = s / 86400;
    if (days >= 1) return fmt::format("{:02}Day", days);
    return fmt::format("{:02}:{:02}", std::min<std::int64_t>(s / 3600, 99), s % 3600 / 60);
}

std::string HelperDateTime::MilliSecToDay(std::int64_t milliseconds) {
    const TimeSpan t = ClampPositive(chr::duration_cast<Ticks>(chr::milliseconds(milliseconds)));
    const SpanParts p = Parts(t);
    if (p.days >= 1) return fmt::format("{:02}Day", p.days);
    return SpanHHMMSS(t);
}

std::string HelperDateTime::TicksToDDHHMM(std::int64_t ticks) {
    const SpanParts p = Parts(ClampPositive(Ticks(ticks)));
    return fmt::format("{:02}:{:02}:{:02}", p.days, p.hours, p.minutes);
}

std::string HelperDateTime::LeftTimeMilliSecToDesc(double millsec) {
    return SpanHHMMSS(FromMilliseconds(millsec)) + " " + TermLookup::GetValue("time_left");
}

bool HelperDateTime::IsOlderThanDays(std::string_view targetTime, int days) {
    // Only whole days count: with `days` 7, an age of 7 days 23 hours is not older, but 8 days is.
    return Parts(StdNow() - ParsedOrNow(targetTime)).days > days;
}

std::string HelperDateTime::RecentTimeToShortDesc(std::string_view targetTime) {
    // Blank text is caught first so that it does not cause the warning `ParsedOrNow` logs.
    if (Trim(targetTime).empty()) return RecentTimeToShortDesc(StdNow());
    return RecentTimeToShortDesc(ParsedOrNow(targetTime));
}

std::string HelperDateTime::RecentMillisecondsToShortDesc(std::int64_t targetMilliseconds) {
    // Now is put on the same base, milliseconds since year 1, before the subtraction; a count from
    // 1970 would be 1969 years off.
    const std::int64_t nowMs = ToTicksFromYearOne(StdNow()) / kTicksPerMillisecond;
    return RecentShortDesc(chr::duration_cast<Ticks>(chr::milliseconds(nowMs - targetMilliseconds)));
}

std::string HelperDateTime::ToPeriod(DateTime first, DateTime last) {
    return ToPeriod(first, last, static_cast<engine::SystemLanguage>(Player::PlayerSetting::Lang()));
}

std::string HelperDateTime::ToPeriod(DateTime first, DateTime last, engine::SystemLanguage lang) {
    // Korean dates in the Korean pattern; English and every other language in the English one.
    const bool korean = LanguageUtil::ToStr(lang) == "ko";
    return PeriodDate(first, korean) + " ~ " + PeriodDate(last, korean);
}

DateTime HelperDateTime::DeviceNow() {
    const auto utc = engine::GetClock().UtcNow();
    const std::time_t seconds = chr::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` is the local zone's distance from UTC in seconds at this moment, daylight saving
    // included. The game's hour offset plays no part here.
    return chr::time_point_cast<Ticks>(utc) + chr::seconds(local.tm_gmtoff);
}

std::string HelperDateTime::DeviceToday() {
    const chr::year_month_day ymd = YearMonthDay(DeviceNow());
    return fmt::format("{:04}.{:02}.{:02}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()));
}

// Reads left to right, moving `pos` at each step; a mismatch gives no value. A text without a zone
// is returned as written, with no shift. With one, 2024-03-05T09:00:00+09:00 becomes 00:00 UTC,
// then 20:00 on 4 March at the default offset of -4.
std::optional<DateTime> HelperDateTime::ParseDateTime(std::string_view text) {
    const std::string_view s = Trim(text);
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(s, pos, 4, year)) return std::nullopt;
    // The separator found here must also stand before the day, so 2024-03/05 is refused.
    const char sep = pos < s.size() ? s[pos] : '\0';
    if (sep != '-' && sep != '/' && sep != '.') return std::nullopt;
    ++pos;
    if (!Digits(s, pos, 2, month) || !Expect(s, pos, sep) || !Digits(s, pos, 2, day)) return std::nullopt;
    const chr::year_month_day ymd{chr::year(year), chr::month(static_cast<unsigned>(month)), chr::day(static_cast<unsigned>(day))};
    // Checked before a date is built: `ok` refuses 30 February but accepts year 0, which lies
    // before `kMinDate`, hence the separate year test.
    if (year < 1 || !ymd.ok()) return std::nullopt;
    Ticks fraction{0};
    if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
        ++pos;
        if (!Digits(s, pos, 2, hour) || !Expect(s, pos, ':') || !Digits(s, pos, 2, minute)) return std::nullopt;
        if (Expect(s, pos, ':')) {
            if (!Digits(s, pos, 2, second)) return std::nullopt;
            if (Expect(s, pos, '.')) {
                std::int64_t scale = kTicksPerSecond;
                size_t start = pos;
                while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
                    // Each digit is worth a tenth of the one before: .25 gives 2,000,000 + 500,000
                    // ticks. After seven digits `scale` is 0, so further digits are read but add
                    // nothing.
                    scale /= 10;
                    fraction += Ticks((s[pos] - '0') * scale);
                    ++pos;
                }
                if (pos == start) return std::nullopt;
            }
        }
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    }
    DateTime dt = MakeDateTime(year, month, day, hour, minute, second) + fraction;
    if (pos == s.size()) return dt;
    // A zone: moved to UTC, then to standard game time.
    int zoneMinutes = 0;
    if (s[pos] == 'Z') {
        ++pos;
    } else if (s[pos] == '+' || s[pos] == '-') {
        const int sign = s[pos] == '-' ? -1 : 1;
        ++pos;
        int zh = 0, zm = 0;
        if (!Digits(s, pos, 2, zh)) return std::nullopt;
        Expect(s, pos, ':');
        if (!Digits(s, pos, 2, zm) || zh > 14 || zm > 59) return std::nullopt;
        zoneMinutes = sign * (zh * 60 + zm);
    } else {
        return std::nullopt;
    }
    if (pos != s.size()) return std::nullopt;
    return ToStandard(dt - chr::minutes(zoneMinutes));
}

// Nothing is checked here, so the caller must pass a real date. The time is added as a duration:
// hour 24 lands on 00:00 of the next day.
DateTime HelperDateTime::MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
    const chr::sys_days date{chr::year(year) / chr::month(static_cast<unsigned>(month)) / chr::day(static_cast<unsigned>(day))};
    return DateTime(date) + chr::hours(hour) + chr::minutes(minute) + chr::seconds(second);
}

std::int64_t HelperDateTime::ToTicksFromYearOne(DateTime dateTime) { return (dateTime - kMinDate).count(); }

TimeSpan HelperDateTime::FromMilliseconds(double millsec) {
    const double ticks = millsec * static_cast<double>(kTicksPerMillisecond);
    // Casting a double outside the 64-bit range is undefined, so NaN, infinities and values close
    // to the limit of about 9.22e18 give a zero span.
    if (!std::isfinite(ticks) || std::fabs(ticks) >= 9.2e18) return TimeSpan(0);
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::string HelperDateTime::LeftShortDesc(TimeSpan t) {
    return ShortDesc(t, "info_day_after", "info_hour_after", "info_minute_after", "info_soon_after");
}

std::string HelperDateTime::RecentShortDesc(TimeSpan t) {
    return ShortDesc(t, "info_day_ago", "info_hour_ago", "info_minute_ago", "info_recent_ago");
}

} // namespace Norvik
