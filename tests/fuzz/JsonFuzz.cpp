// Engine JSON: parsing, look-up by path, conversions, record mapping and writing.
#include "FuzzSupport.h"

#include "engine/json/JsonMapping.h"

#include <boost/describe/class.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Inner {
    int depth = 1;
    std::string label;
    std::vector<std::optional<double>> values;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (depth, label, values))

struct Record {
    std::int64_t id = 0;
    std::int32_t level = 0;
    std::uint32_t flags = 0;
    std::uint8_t small = 0;
    float rate = 0;
    double ratio = 0;
    bool on = false;
    std::string name;
    std::optional<int> extra;
    std::vector<Inner> rows;
    std::map<std::string, std::int64_t> counts;
    engine::json::Value raw;
};
BOOST_DESCRIBE_STRUCT(Record, (), (id, level, flags, small, rate, ratio, on, name, extra, rows, counts, raw))

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::json;
    const std::string_view text = fuzzsupport::Text(data, size);
    auto parsed = Parse(text);
    if (!parsed) return 0;
    // What was written reads back. (Not always bit for bit: the parser underneath may read a long
    // double's text one unit in the last place off, so the text is not compared.)
    const std::string written = Serialize(*parsed);
    auto again = Parse(written);
    fuzzsupport::Require(again.has_value(), "written JSON parses");
    fuzzsupport::Require(again->kind() == parsed->kind(), "written JSON keeps its kind");

    for (const char* path : {"", "id", "rows[0].label", "rows[1].values[2]", "counts.a", "[0]", "a.b[3].c"}) {
        if (const Value* v = Find(*parsed, path)) {
            (void)AsInt64(*v);
            (void)AsDouble(*v);
            (void)AsString(*v);
        }
        (void)GetInt(*parsed, path, 7);
        (void)GetString(*parsed, path, "d");
    }
    Record record;
    auto result = MapTo(*parsed, record);
    (void)result.Summary();
    std::vector<Record> list;
    MapTo(*parsed, list);
    // A mapped record always writes and reads back.
    Record back;
    fuzzsupport::Require(MapText(ToJsonText(record), back).Ok(), "a written record maps back");
    return 0;
}
