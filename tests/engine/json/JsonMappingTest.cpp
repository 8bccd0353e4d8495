/*
 * Checks the mapping between JSON text and described structs in both directions. The
 * BOOST_DESCRIBE_STRUCT lines name the fields that take part, and MapText fills an object the
 * caller has already made. A default still in place afterwards therefore shows that a member was
 * absent, null or refused. The result gathers the errors with their paths, so most checks look at
 * both the error text and the target's fields. ToJsonText goes the other way, and its output is
 * compared as exact text or mapped back into a second object.
 */
#include "engine/json/JsonMapping.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace engine::json;

namespace mapping {

// Kinds travel as their integers: the tests read 101 as Island_DoneExploring and write NewArrival
// as 1, so renumbering an entry changes the JSON.
enum class AlertKind : int { None = 0, NewArrival = 1, NewComplete = 2, Island_DoneExploring = 101 };

struct AlertItem {
    std::int64_t id = 0;
    std::int32_t category = 0;
    AlertKind kind = AlertKind::None;
    // Not zero, so an item without a status can be told from one that sends 0. The tests expect 99
    // to survive both an absent and a mistyped status.
    int status = 99;
    bool isToast = false;
};
// The empty parentheses stand for no base classes. The order of the list shows in the results:
// errors for status and isToast come out in this order even when the text holds isToast first.
BOOST_DESCRIBE_STRUCT(AlertItem, (), (id, category, kind, status, isToast))

struct AlertData {
    std::string lastDateTime;
    std::vector<AlertItem> items;
};
BOOST_DESCRIBE_STRUCT(AlertData, (), (lastDateTime, items))

struct Inner {
    int depth = 1;
    std::string label = "inner";
};
BOOST_DESCRIBE_STRUCT(Inner, (), (depth, label))

struct Row {
    int id = 0;
    // Starts at 1 and not 0, so a test can tell a level that was left alone from one that was
    // overwritten with zero.
    int level = 1;
    std::uint32_t flags = 0;
    float rate = 0.5f;
    double ratio = 0.0;
    std::string name = "none";
    std::optional<int> extra;
    std::vector<int> values;
    // Unlike values, this list can hold a null as an element of its own: [1,null,3] becomes 1,
    // nullopt, 3 and keeps its length.
    std::vector<std::optional<int>> maybe;
    std::map<std::string, int> counts;
    Inner inner;
    std::optional<Inner> optInner;
    std::int64_t big = 0;
};
BOOST_DESCRIBE_STRUCT(Row, (), (id, level, flags, rate, ratio, name, extra, values, maybe, counts, inner, optInner, big))

struct Table {
    // Wrapping the rows in a named member gives error paths both a name and an index, such as
    // rows[3].level.
    std::vector<Row> rows;
};
BOOST_DESCRIBE_STRUCT(Table, (), (rows))

struct Setting {
    // The field names are the JSON keys, capitals included, so renaming one changes the text. The
    // writing test also fills this struct by position, so the order of the fields matters too.
    float BgmVolume = 0;
    bool isBgmMute = false;
    float EffectVolume = 0;
    bool isEffectMute = false;
    float VoiceVolume = 0;
    bool isVoiceMute = false;
    bool isNotiApFull = false;
    bool isNotiIslandFind = false;
    bool isNotiWarRaceStart = false;
    bool isNotiGremlinBorn = false;
    int lang = 0;
};
BOOST_DESCRIBE_STRUCT(Setting, (), (BgmVolume, isBgmMute, EffectVolume, isEffectMute, VoiceVolume, isVoiceMute,
                                    isNotiApFull, isNotiIslandFind, isNotiWarRaceStart, isNotiGremlinBorn, lang))

struct Account {
    std::int32_t regionUID = 0;
    std::optional<std::string> uuid;
    std::optional<std::string> token;
};
BOOST_DESCRIBE_STRUCT(Account, (), (regionUID, uuid, token))

// A record with inherited members: a mapping reads the base's members before the record's own.
struct Stamped {
    // The value -1 marks "not read" here and in StampedRow, as the cases only send numbers from 1
    // to 9.
    int stamp = -1;
};
BOOST_DESCRIBE_STRUCT(Stamped, (), (stamp))
struct StampedRow : Stamped {
    int first = -1;
    int middle = -1;
    int last = -1;
};
// The second argument names the base. Without it stamp would not be among the described members,
// and the cases that send it would fail.
BOOST_DESCRIBE_STRUCT(StampedRow, (Stamped), (first, middle, last))

} // namespace mapping

using namespace mapping;

TEST(JsonMapping, MissingNullAndUnknownMembersKeepDefaults) {
    Row row;
    // Null is no error for a plain field: level stays 1 and name stays "none". Inside inner, the
    // null label and the absent depth keep Inner's own defaults.
    auto result = MapText(R"({"unknown":{"deep":[1,2]},"name":null,"id":7,"inner":{"label":null},
                             "extra":null,"level":null,"optInner":null})", row);
    EXPECT_TRUE(result.Ok()) << result.Summary();
    EXPECT_EQ(row.id, 7);
    EXPECT_EQ(row.level, 1);
    EXPECT_EQ(row.name, "none");
    EXPECT_FLOAT_EQ(row.rate, 0.5f);
    EXPECT_FALSE(row.extra.has_value());
    EXPECT_EQ(row.inner.depth, 1);
    EXPECT_EQ(row.inner.label, "inner");
    EXPECT_FALSE(row.optInner.has_value());

    AlertItem item;
    ASSERT_TRUE(MapText(R"({"id":5,"kind":101})", item).Ok());
    EXPECT_EQ(item.status, 99);   // an element without "status" reads as 99
    EXPECT_EQ(item.kind, AlertKind::Island_DoneExploring);
}

TEST(JsonMapping, MapsEveryFieldKindInAnyMemberOrder) {
    Row row;
    // The numbers sit at the edges of their types: 9007199254740993 is 2^53 + 1, which a double
    // can't hold, so big must be read as an integer throughout, and 4294967295 is the largest
    // 32-bit unsigned value.
    auto result = MapText(R"({"big":9007199254740993,"flags":4294967295,"rate":0.25,"ratio":2,"name":"n",
        "extra":3,"values":[1,2,3],"maybe":[1,null,3],"counts":{"a":1,"b":null},"inner":{"depth":4},
        "optInner":{"label":"x"},"level":12,"id":-1})", row);
    ASSERT_TRUE(result.Ok()) << result.Summary();
    EXPECT_EQ(row.id, -1);
    EXPECT_EQ(row.level, 12);
    EXPECT_EQ(row.flags, 4294967295u);
    EXPECT_FLOAT_EQ(row.rate, 0.25f);
    EXPECT_DOUBLE_EQ(row.ratio, 2.0);
    EXPECT_EQ(row.name, "n");
    EXPECT_EQ(row.extra, 3);
    EXPECT_EQ(row.values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(row.maybe, (std::vector<std::optional<int>>{1, std::nullopt, 3}));
    // A null entry in a map is not dropped: its key "b" is added with the value 0.
    EXPECT_EQ(row.counts, (std::map<std::string, int>{{"a", 1}, {"b", 0}}));
    EXPECT_EQ(row.inner.depth, 4);
    ASSERT_TRUE(row.optInner.has_value());
    EXPECT_EQ(row.optInner->label, "x");
    EXPECT_EQ(row.optInner->depth, 1);
    EXPECT_EQ(row.big, 9007199254740993);
}

// The search for a record's members ends once every member of the object is matched: whatever subset and
// order the object holds, each member present is read and each one absent keeps its default.
TEST(JsonMapping, EveryPresentMemberMapsWhateverSubsetAndOrderTheObjectHolds) {
    // The case with "unknown" guards the early end of the search: its object holds three entries
    // but only two match, so counting the unknown one as matched could end the search before last
    // is read.
    const struct {
        const char* text;
        int stamp, first, middle, last;
    } cases[] = {
        {R"({})", -1, -1, -1, -1},
        {R"({"last":4})", -1, -1, -1, 4},
        {R"({"stamp":1})", 1, -1, -1, -1},
        {R"({"last":4,"stamp":1})", 1, -1, -1, 4},
        {R"({"middle":3,"first":2})", -1, 2, 3, -1},
        {R"({"first":2,"unknown":9,"last":4})", -1, 2, -1, 4},
        {R"({"last":4,"middle":3,"first":2,"stamp":1})", 1, 2, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        StampedRow row;
        ASSERT_TRUE(MapText(c.text, row).Ok());
        EXPECT_EQ(row.stamp, c.stamp);
        EXPECT_EQ(row.first, c.first);
        EXPECT_EQ(row.middle, c.middle);
        EXPECT_EQ(row.last, c.last);
    }
}

TEST(JsonMapping, MistypedMembersAreReportedWithTheirPathAndTheRestStillMaps) {
    struct Case {
        const char* name;
        const char* json;
        const char* error;
    };
    // In the cases with an array of rows, the faulty row comes last and has the id 4, which the
    // loop relies on. Text is parsed first and checked for range second: "-3.5e38" is a valid
    // double but too large for a float, so it is out of range, while "1e400" doesn't even fit a
    // double and counts as no number.
    const Case cases[] = {
        {"text for a number", R"({"rows":[{},{},{},{"id":4,"level":"high"}]})", "rows[3].level: expected number"},
        {"flag for a text", R"({"rows":[{"id":4,"name":true}]})", "rows[0].name: expected string"},
        {"flag from a number", R"({"rows":[{"id":4,"inner":{"depth":"x"}}]})", "rows[0].inner.depth: expected number"},
        {"object for a list", R"({"rows":[{"id":4,"values":{}}]})", "rows[0].values: expected array"},
        {"list element", R"({"rows":[{"id":4,"values":[1,"two",3]}]})", "rows[0].values[1]: expected number"},
        {"map entry", R"({"rows":[{"id":4,"counts":{"a":true}}]})", "rows[0].counts.a: expected number"},
        {"text for a record", R"({"rows":[{"id":4,"inner":"x"}]})", "rows[0].inner: expected object"},
        {"32-bit overflow", R"({"rows":[{"id":4,"level":3000000000}]})", "rows[0].level: number out of range"},
        {"negative unsigned", R"({"rows":[{"id":4,"flags":-1}]})", "rows[0].flags: number out of range"},
        {"64-bit overflow", R"({"rows":[{"id":4,"big":1e30}]})", "rows[0].big: number out of range"},
        {"32-bit overflow in text", R"({"rows":[{"id":4,"level":"3000000000"}]})", "rows[0].level: number out of range"},
        {"beyond the float range", R"({"rows":[{"id":4,"rate":1e39}]})", "rows[0].rate: number out of range"},
        {"text beyond the float range", R"({"rows":[{"id":4,"rate":"-3.5e38"}]})", "rows[0].rate: number out of range"},
        {"text beyond the double range", R"({"rows":[{"id":4,"ratio":"1e400"}]})", "rows[0].ratio: expected number"},
        {"record for a list", R"({"rows":{"id":4}})", "rows: expected array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table table;
        auto result = MapText(c.json, table);
        // Exactly one error means that a bad member is reported once, at its deepest path, and not
        // again for the row or list around it.
        ASSERT_EQ(result.ErrorCount(), 1u) << result.Summary();
        EXPECT_EQ(result.Errors()[0].ToString(), c.error);
        // In the last case rows is an object and not an array, so there may be no row to look at.
        if (!table.rows.empty()) {
            EXPECT_EQ(table.rows.back().id, 4);   // the row's other fields still map
        }
    }
    Table table;
    // The bad level stands before name in both the text and the description, so "kept" shows that
    // mapping goes on after a failure.
    MapText(R"({"rows":[{"id":4,"level":"high","name":"kept"}]})", table);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].level, 1);
    EXPECT_EQ(table.rows[0].name, "kept");

    AlertItem item;
    auto result = MapText(R"({"id":5,"isToast":1,"status":"x","kind":2})", item);
    EXPECT_EQ(result.Summary(), "status: expected number; isToast: expected boolean");
    EXPECT_EQ(item.id, 5);
    EXPECT_EQ(item.kind, AlertKind::NewComplete);
    EXPECT_EQ(item.status, 99);

    Row outOfRange;
    // A number out of range is neither clamped nor cut down to fit.
    MapText(R"({"rate":1e39,"level":3000000000})", outOfRange);
    EXPECT_FLOAT_EQ(outOfRange.rate, 0.5f);   // the defaults stay
    EXPECT_EQ(outOfRange.level, 1);
}

TEST(JsonMapping, ListsKeepNullElementsAndMistypedRowsAsDefaults) {
    Table table;
    auto result = MapText(R"({"rows":[{"id":1},null,5,{"id":4}]})", table);
    // Four elements in give four rows out, so indexes still match the text. The null and the 5
    // both become default rows, but only the 5 is an error.
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.rows[0].id, 1);
    EXPECT_EQ(table.rows[1].id, 0);
    EXPECT_EQ(table.rows[1].name, "none");
    EXPECT_EQ(table.rows[2].level, 1);
    EXPECT_EQ(table.rows[3].id, 4);
    EXPECT_EQ(result.Summary(), "rows[2]: expected object");
}

TEST(JsonMapping, NumericTextsAndNumbersCrossOver) {
    Row row;
    // Text may carry spaces around the number, a plus sign, or a fraction of zero for an integer,
    // as in "4.0" read as 4. The other way round, 12 and 2.5 become the texts "12" and "2.5".
    auto result = MapText(R"({"id":"12","rate":" 1.5 ","big":"-9000000000","extra":"3","flags":"+7","level":"4.0",
                             "name":12,"inner":{"label":2.5},"maybe":["5",null]})", row);
    ASSERT_TRUE(result.Ok()) << result.Summary();
    EXPECT_EQ(row.id, 12);
    EXPECT_FLOAT_EQ(row.rate, 1.5f);
    EXPECT_EQ(row.big, -9000000000);
    EXPECT_EQ(row.extra, 3);
    EXPECT_EQ(row.flags, 7u);
    EXPECT_EQ(row.level, 4);
    EXPECT_EQ(row.name, "12");
    EXPECT_EQ(row.inner.label, "2.5");
    EXPECT_EQ(row.maybe, (std::vector<std::optional<int>>{5, std::nullopt}));

    Row other;
    // Empty text is an error and not zero. "-1" does parse as a number, so for the unsigned flags
    // it fails on range and not on type.
    EXPECT_EQ(MapText(R"({"id":"twelve","name":"kept","level":"","flags":"-1"})", other).Summary(),
              "id: expected number; level: expected number; flags: number out of range");
    EXPECT_EQ(other.id, 0);
    EXPECT_EQ(other.name, "kept");
}

TEST(JsonMapping, RootPathAndInvalidTextAreReported) {
    std::vector<Row> rows;
    MapOptions options;
    // The root has no member name of its own, so this prefix turns [1].level into rows[1].level.
    options.rootPath = "rows";
    EXPECT_EQ(MapText(R"([{},{"level":false}])", rows, options).Summary(), "rows[1].level: expected number");
    Row row;
    row.id = 3;
    auto result = MapText("{\"id\":", row);
    EXPECT_FALSE(result.Ok());
    // Finding the text at position 0 is a prefix test, which leaves the parser free to word the
    // rest of the message.
    EXPECT_EQ(result.Errors()[0].message.rfind("invalid JSON", 0), 0u);
    EXPECT_EQ(row.id, 3);
    // A null root acts like a null member: no error, and the target keeps what it held.
    EXPECT_TRUE(MapTo(Value(nullptr), row).Ok());
    EXPECT_EQ(row.id, 3);
}

TEST(JsonWriting, KeepsDeclaredOrderAndSkipsNullsWhenAsked) {
    Setting s{1.0f, false, 1.0f, false, 0.7f, true, true, true, true, true, 23};
    // Floats are written in their short form: 0.7f gives 0.7, not the digits of its double value
    // 0.699999988, and 1.0 keeps its fraction.
    EXPECT_EQ(ToJsonText(s), R"({"BgmVolume":1.0,"isBgmMute":false,"EffectVolume":1.0,"isEffectMute":false,)"
                             R"("VoiceVolume":0.7,"isVoiceMute":true,"isNotiApFull":true,"isNotiIslandFind":true,)"
                             R"("isNotiWarRaceStart":true,"isNotiGremlinBorn":true,"lang":23})");

    Account account{2, "A", std::nullopt};
    EXPECT_EQ(ToJsonText(account), R"({"regionUID":2,"uuid":"A","token":null})");
    // The flag drops token altogether, where the default options write it as null.
    EXPECT_EQ(ToJsonText(account, WriteOptions{true}), R"({"regionUID":2,"uuid":"A"})");

    AlertData data{"2024-05-01T10:00:00Z", {{7, 0, AlertKind::NewArrival, 1, false}, {8, 3, AlertKind::NewComplete, 0, true}}};
    const std::string text = ToJsonText(data);
    EXPECT_EQ(text, R"({"lastDateTime":"2024-05-01T10:00:00Z","items":[{"id":7,"category":0,"kind":1,"status":1,"isToast":false},)"
                    R"({"id":8,"category":3,"kind":2,"status":0,"isToast":true}]})");
    AlertData back;
    ASSERT_TRUE(MapText(text, back).Ok());
    ASSERT_EQ(back.items.size(), 2u);
    EXPECT_EQ(back.items[1].category, 3);
    EXPECT_TRUE(back.items[1].isToast);

    Row row;
    // The null inside maybe has to survive the round trip, as dropping it would shorten the list.
    row.maybe = {1, std::nullopt};
    row.counts = {{"k", 2}};
    Row copy;
    ASSERT_TRUE(MapText(ToJsonText(row), copy).Ok());
    EXPECT_EQ(copy.maybe, row.maybe);
    EXPECT_EQ(copy.counts, row.counts);
    EXPECT_EQ(copy.name, "none");
}
