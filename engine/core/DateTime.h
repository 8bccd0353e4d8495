#pragma once
// A calendar date and time counted in 100-nanosecond ticks from 0001-01-01T00:00:00, the form in which
// server replies and stored records carry dates. A value read with "Z" or an offset is UTC; one read
// without a zone is a plain clock reading. The default value is the zero date-time.
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace boost::json {
class value;
}

namespace engine {

enum class DateTimeKind : int { Unspecified = 0, Utc = 1 };

class DateTime {
public:
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;   // 9999-12-31T23:59:59.9999999

    constexpr DateTime() = default;
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {}

    static DateTime FromTimePoint(std::chrono::system_clock::time_point utc);
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             DateTimeKind kind = DateTimeKind::Utc);
    // ISO 8601: "yyyy-MM-dd", optionally followed by "T" (or a blank) and "HH:mm[:ss[.fffffff]]", then
    // optionally "Z" or an offset "+hh:mm" / "+hhmm" / "+hh" (converted to UTC). Anything else is refused.
    static std::optional<DateTime> Parse(std::string_view text);

    std::chrono::system_clock::time_point ToTimePoint() const;
    std::int64_t Ticks() const { return m_ticks; }
    DateTimeKind Kind() const { return m_kind; }
    bool IsZero() const { return m_ticks == 0; }

    // "yyyy-MM-ddTHH:mm:ss", then up to seven fraction digits without trailing zeros (none for a whole
    // second), then "Z" for UTC values.
    std::string ToIsoString() const;

    // Out-of-range results saturate at the first and last representable instants.
    DateTime operator+(Duration d) const;
    DateTime operator-(Duration d) const { return *this + (-d); }
    Duration operator-(const DateTime& other) const { return Duration(m_ticks - other.m_ticks); }

    bool operator==(const DateTime& o) const { return m_ticks == o.m_ticks; }
    std::strong_ordering operator<=>(const DateTime& o) const { return m_ticks <=> o.m_ticks; }

private:
    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

// Record mapping (engine/json): a date-time is a JSON string in the ISO form above.
bool JsonRead(const boost::json::value& jv, DateTime& out);
boost::json::value JsonWrite(const DateTime& v);

} // namespace engine
