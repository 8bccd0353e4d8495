/*
 * Pins down how DateTime reads ISO text, counts ticks from the start of year one and passes
 * through the JSON mapper. The parsing test walks a table of inputs, the arithmetic test compares
 * against fixed tick counts and std::chrono values, and the mapping test reaches DateTime through
 * a described struct given to MapText and ToJsonText.
 */
#include "engine/core/DateTime.h"

#include "engine/json/JsonMapping.h"

#include <boost/describe/class.hpp>
#include <gtest/gtest.h>

#include <chrono>

namespace {

struct Stamped {
    int id = 0;
    engine::DateTime when;
};
BOOST_DESCRIBE_STRUCT(Stamped, (), (id, when))

} // namespace

using engine::DateTime;
using engine::DateTimeKind;

TEST(DateTime, ParsesIsoTextsAndWritesThemBack) {
    struct Case {
        const char* text;
        const char* written;   // nullptr: refused
    };
    // Offsets are folded into UTC: 03:04:05+09:00 becomes 18:04:05 on the day before, and -0130
    // adds an hour and a half. A text with no zone is written back with none. Fractions are cut at
    // seven digits, not rounded (.123456789 gives .1234567), and trailing zeros go. Year one at
    // +01:00 is refused because its UTC value would fall before the first representable moment.
    const Case cases[] = {
        {"2026-01-02T03:04:05Z", "2026-01-02T03:04:05Z"},
        {"2026-01-02T03:04:05", "2026-01-02T03:04:05"},
        {"2026-01-02 03:04:05", "2026-01-02T03:04:05"},
        {"2026-01-02T03:04:05.5000000Z", "2026-01-02T03:04:05.5Z"},
        {"2026-01-02T03:04:05.123456789Z", "2026-01-02T03:04:05.1234567Z"},
        {"2026-01-02T03:04:05+09:00", "2026-01-01T18:04:05Z"},
        {"2026-01-02T03:04:05-0130", "2026-01-02T04:34:05Z"},
        {"2026-01-02T03:04Z", "2026-01-02T03:04:00Z"},
        {"2026-01-02", "2026-01-02T00:00:00"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"2024-02-29T00:00:00Z", "2024-02-29T00:00:00Z"},
        {"2023-02-29T00:00:00Z", nullptr},
        {"2026-13-01T00:00:00Z", nullptr},
        {"2026-01-02T24:00:00Z", nullptr},
        {"2026-01-02T03:04:05.Z", nullptr},
        {"2026-01-02T03:04:05Zjunk", nullptr},
        {"0001-01-01T00:00:00+01:00", nullptr},
        {"", nullptr},
        {"yesterday", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = DateTime::Parse(c.text);
        if (!c.written) {
            EXPECT_FALSE(parsed.has_value());
            continue;
        }
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->ToIsoString(), c.written);
    }
}

TEST(DateTime, CountsTicksFromYearOneAndMatchesTheSystemClock) {
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime().ToIsoString(), "0001-01-01T00:00:00");
    auto epoch = DateTime::FromTimePoint(std::chrono::system_clock::time_point{});
    // A tick is 100 ns: 719162 days from year one to 1970, times 864000000000 ticks a day.
    EXPECT_EQ(epoch.Ticks(), 621355968000000000);
    EXPECT_EQ(epoch.ToIsoString(), "1970-01-01T00:00:00Z");

    auto t = *DateTime::Parse("2026-05-06T07:08:09.25Z");
    EXPECT_EQ(DateTime::FromTimePoint(t.ToTimePoint()), t);
    EXPECT_EQ((t + std::chrono::seconds(3600)).ToIsoString(), "2026-05-06T08:08:09.25Z");
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(t - *DateTime::Parse("2026-05-06T07:08:09Z")).count(), 250);
    // Subtracting past year one stops at zero ticks instead of going negative.
    EXPECT_EQ((DateTime() - std::chrono::hours(1)).Ticks(), 0);
}

TEST(DateTime, MapsFromAndToJsonInRecords) {
    Stamped s;
    auto result = engine::json::MapText(R"({"id":4,"when":"2026-01-02T03:04:05Z"})", s);
    EXPECT_TRUE(result.Ok());
    EXPECT_EQ(s.id, 4);
    EXPECT_EQ(s.when.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(engine::json::ToJsonText(s), R"({"id":4,"when":"2026-01-02T03:04:05Z"})");

    Stamped bad;
    bad.when = *DateTime::Parse("2020-01-01T00:00:00Z");
    // A field that fails does not roll back one already mapped: id is 5 afterwards, while the
    // error's path names the field at fault.
    auto badResult = engine::json::MapText(R"({"id":5,"when":"not a date"})", bad);
    EXPECT_FALSE(badResult.Ok());
    EXPECT_EQ(badResult.Errors().at(0).path, "when");
    EXPECT_EQ(bad.id, 5);
    EXPECT_EQ(bad.when.ToIsoString(), "2020-01-01T00:00:00Z");   // a bad date keeps what was there

    Stamped null;
    // A JSON null counts as success, not as a bad date, and the value reads as zero.
    EXPECT_TRUE(engine::json::MapText(R"({"when":null})", null).Ok());
    EXPECT_TRUE(null.when.IsZero());
}
