/*
 * Converts between tick counts, calendar parts, ISO text and system clock time points. Text goes
 * through a small cursor, then the calendar check in `FromParts`, and last the fraction and zone
 * offset are applied to the ticks. Input that is malformed or out of range yields an empty
 * optional, while arithmetic saturates instead. The kind travels with the ticks but plays no part
 * in comparison.
 */
#include "engine/core/DateTime.h"

#include <boost/json/value.hpp>

#include <fmt/format.h>


namespace engine {

namespace {

constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;   // 1970-01-01 in ticks from year 1
constexpr std::int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;

// Days from 0001-01-01 to the given civil date; the date must be valid.
std::int64_t DaysFromYearOne(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    const sys_days first{std::chrono::year{1} / January / 1};
    return (date - first).count();
}

// A cursor over the text. A failed `Take` leaves the position alone, but a failed `Digits` may
// have consumed some characters, so the caller has to give up instead of trying another form.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}
    bool AtEnd() const { return m_pos == m_text.size(); }
    // The zero character at the end matches no digit or separator, so the digit loops stop there
    // without a bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++m_pos;
        return true;
    }
    // Exactly `count` decimal digits.
    bool Digits(int count, int& out) {
        out = 0;
        for (int i = 0; i < count; ++i) {
            char c = Peek();
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
            ++m_pos;
        }
        return true;
    }
    // One or more digits of a fraction of a second, as ticks (digits past the seventh are dropped).
    bool Fraction(std::int64_t& ticks) {
        ticks = 0;
        int n = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            if (n < 7) {
                ticks = ticks * 10 + (Peek() - '0');
                ++n;
            }
            ++m_pos;
        }
        if (n == 0) return false;
        // Pads to seven digits: ".25" is read as 25 with n = 2, and five more factors of ten make
        // 2,500,000 ticks, a quarter of a second.
        for (int i = n; i < 7; ++i) ticks *= 10;
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool ValidDate(int year, int month, int day) {
    // Rules out values below 1 before the casts to unsigned. The length of the month and leap
    // years are left to `ok()`: 2024-02-29 passes, 2023-02-29 does not.
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    return ymd.ok();
}

} // namespace

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point utc) {
    const auto since = std::chrono::duration_cast<Duration>(utc.time_since_epoch()).count();
    // Starts at the Unix epoch and adds through `operator+`, so the result stays within the
    // representable range. Times before 1970 have a negative count and work the same way.
    return DateTime(kUnixEpochTicks, DateTimeKind::Utc) + Duration(since);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    if (!ValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    // Whole days plus the seconds of the day: 0001-01-02 01:00:00 is 1 day (864,000,000,000 ticks)
    // plus 3600 seconds (36,000,000,000), together 900,000,000,000.
    const std::int64_t ticks = DaysFromYearOne(year, month, day) * kTicksPerDay +
                               (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond;
    return DateTime(ticks, kind);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Reader r(Trim(text));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!r.Digits(4, year) || !r.Take('-') || !r.Digits(2, month) || !r.Take('-') || !r.Digits(2, day))
        return std::nullopt;
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offsetTicks = 0;
    // A zone is looked for only after a time, so a bare date followed by "Z" is left with unread
    // text and refused below.
    if (r.Take('T') || r.Take(' ')) {
        if (!r.Digits(2, hour) || !r.Take(':') || !r.Digits(2, minute)) return std::nullopt;
        if (r.Take(':')) {
            if (!r.Digits(2, second)) return std::nullopt;
            if (r.Take('.') && !r.Fraction(fraction)) return std::nullopt;
        }
        if (r.Take('Z')) {
            kind = DateTimeKind::Utc;
        } else if (r.Peek() == '+' || r.Peek() == '-') {
            const bool negative = r.Peek() == '-';
            r.Take(r.Peek());
            int oh = 0, om = 0;
            if (!r.Digits(2, oh)) return std::nullopt;
            if (r.Take(':')) {
                if (!r.Digits(2, om)) return std::nullopt;
            } else if (!r.AtEnd() && !r.Digits(2, om)) {
                return std::nullopt;
            }
            if (oh > 14 || om > 59) return std::nullopt;
            offsetTicks = (static_cast<std::int64_t>(oh) * 60 + om) * kTicksPerMinute * (negative ? -1 : 1);
            kind = DateTimeKind::Utc;
        }
    }
    if (!r.AtEnd()) return std::nullopt;
    auto base = FromParts(year, month, day, hour, minute, second, kind);
    if (!base) return std::nullopt;
    // The offset is subtracted to reach UTC: 2024-01-01T02:00+05:30 has an offset of 330 minutes
    // and becomes 2023-12-31T20:30Z.
    const std::int64_t ticks = base->Ticks() + fraction - offsetTicks;
    // An offset can push a valid date past either end, as 0001-01-01T00:00+01:00 does; such text
    // is refused, not clamped.
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return DateTime(ticks, kind);
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    using std::chrono::system_clock;
    const Duration since(m_ticks - kUnixEpochTicks);
    // system_clock counts nanoseconds in 64 bits, so it covers about 1678 to 2262; beyond that, clamp.
    const auto limit = std::chrono::duration_cast<Duration>(system_clock::duration::max()) - Duration(1);
    // Compared in ticks, before the conversion to the finer clock unit could overflow.
    if (since > limit) return system_clock::time_point::max();
    if (since < -limit) return system_clock::time_point::min();
    return system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(since));
}

std::string DateTime::ToIsoString() const {
    using namespace std::chrono;
    const std::int64_t days = m_ticks / kTicksPerDay;
    std::int64_t rest = m_ticks % kTicksPerDay;
    const year_month_day ymd{sys_days{year{1} / January / 1} + std::chrono::days{days}};
    const std::int64_t secondsOfDay = rest / kTicksPerSecond;
    const std::int64_t fraction = rest % kTicksPerSecond;
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                                  secondsOfDay / 3600, (secondsOfDay / 60) % 60, secondsOfDay % 60);
    // A fraction that is not zero has a digit other than 0, so stripping the zeros cannot empty
    // the string: 2,500,000 becomes "2500000" and then ".25".
    if (fraction != 0) {
        std::string digits = fmt::format("{:07}", fraction);
        while (digits.back() == '0') digits.pop_back();
        out += '.';
        out += digits;
    }
    if (m_kind == DateTimeKind::Utc) out += 'Z';
    return out;
}

DateTime DateTime::operator+(Duration d) const {
    const std::int64_t add = d.count();
    std::int64_t ticks = 0;
    // When the 64-bit sum itself overflows, `ticks` holds a wrapped value, so the sign of the
    // addend decides which end to use. The checks below handle sums that fit 64 bits but leave the
    // calendar range.
    if (__builtin_add_overflow(m_ticks, add, &ticks)) ticks = add < 0 ? 0 : kMaxTicks;
    if (ticks < 0) ticks = 0;
    if (ticks > kMaxTicks) ticks = kMaxTicks;
    return DateTime(ticks, m_kind);
}

// `out` is written only on success; a value that is not a string, or does not parse, leaves it as
// it was.
bool JsonRead(const boost::json::value& jv, DateTime& out) {
    const auto* s = jv.if_string();
    if (!s) return false;
    auto parsed = DateTime::Parse(std::string_view(*s));
    if (!parsed) return false;
    out = *parsed;
    return true;
}

// The kind survives a round trip: UTC is written with "Z", and an unspecified value without it
// reads back as unspecified.
boost::json::value JsonWrite(const DateTime& v) { return boost::json::value(v.ToIsoString()); }

} // namespace engine
