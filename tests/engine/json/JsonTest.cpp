/*
 * Checks parsing, lookup by path, number conversion, writing and value counting for JSON text.
 * Parse hands back either a value or an error, and the tests look into the value with Find and the
 * Get functions, which take paths such as rows[0].id. The Get functions return a fallback when the
 * path leads nowhere or the value doesn't convert, so the tests pass fallbacks like -1 or -9 that
 * can't be mistaken for real data.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace engine::json;

TEST(JsonParse, ReturnsErrorsInsteadOfThrowing) {
    // Besides cut-off text, the list holds two values in a row, an unknown escape, a byte that
    // isn't UTF-8 and a trailing comma; each must come back as an error with a message.
    const char* bad[] = {"", "   ", "[1,2", "{\"a\":}", "1 2", "nul", "\"\\x\"", "{\"a\" 1}", "\"\xff\"", "[1,]"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        auto parsed = Parse(text);
        ASSERT_FALSE(parsed.has_value());
        EXPECT_FALSE(parsed.error().message.empty());
    }
    auto ok = Parse(" {\"version\":7,\"data\":[1,2]} ");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(GetInt(*ok, "version"), 7);
}

TEST(JsonParse, RefusesNumbersBeyondTheDoubleRange) {
    // The parser underneath reads these as NaN or infinity without complaint.
    const char* bad[] = {"0e309", "1e328", "-1e400", "[1,{\"a\":[2,1e999]}]", "{\"x\":0E999}"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        auto parsed = Parse(text);
        ASSERT_FALSE(parsed.has_value()) << Serialize(*parsed);
        EXPECT_EQ(parsed.error().message, "number out of range");
    }
    // The first two are the largest finite double and the negative normal one nearest zero. 1e-400
    // is too small for a double, but the result is still finite, so it is accepted.
    const char* good[] = {"1.7976931348623157e308", "-2.2250738585072014e-308", "0e0", "1e-400"};
    for (const char* text : good) {
        SCOPED_TRACE(text);
        auto parsed = Parse(text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_TRUE(std::isfinite(parsed->as_double()));
    }
}

TEST(JsonFind, FollowsMembersAndIndexes) {
    auto doc = Parse(R"({"a":{"b":{"c":5}},"rows":[{"id":1},{"id":"2"},null],"n":null,"s":"x","x.y":1})").value();
    // The empty path gives the document itself. Find returns a pointer into the tree, so doc must
    // outlive what it returns.
    EXPECT_EQ(Find(doc, ""), &doc);
    EXPECT_EQ(GetInt(doc, "a.b.c"), 5);
    EXPECT_EQ(GetInt(doc, "rows[0].id"), 1);
    EXPECT_EQ(GetInt(doc, "rows[1].id"), 2);   // a numeric text reads as its number
    EXPECT_NE(FindObject(doc, "a.b"), nullptr);
    EXPECT_EQ(FindArray(doc, "rows")->size(), 3u);

    // Covers absent members, an index past the end, malformed indexes, and steps that don't suit
    // the value, such as a member of a text or an index into an object.
    const char* missing[] = {"a.x", "a.b.c.d", "rows[3]", "rows[-1]", "rows[]", "rows[1x]", "s.len", "rows.id", "a[0]"};
    for (const char* path : missing) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Find(doc, path), nullptr);
        EXPECT_EQ(GetInt(doc, path, -9), -9);
    }
    EXPECT_EQ(FindObject(doc, "s"), nullptr);
    // A null and an object both count as no text, so each gives the fallback.
    EXPECT_EQ(GetString(doc, "n", "default"), "default");
    EXPECT_EQ(GetString(doc, "a", "default"), "default");
    EXPECT_EQ(GetString(doc, "s"), "x");
}

TEST(JsonConvert, NumbersConvertWithinRange) {
    auto doc = Parse(R"({"f":7.0,"half":2.5,"big":18446744073709551615,"neg":-3,"huge":1e300,
                        "t":true,"txt":" 12 ","bad":"12abc","i32":3000000000})").value();
    EXPECT_EQ(GetInt64(doc, "f"), 7);
    EXPECT_EQ(GetInt64(doc, "half"), 2);   // ties go to even, as .NET's conversion does
    // 18446744073709551615 is 2^64 - 1, above the signed 64-bit range, so the fallback is returned
    // and not a wrapped -1 by chance: the huge value below behaves the same.
    EXPECT_EQ(GetInt64(doc, "big", -1), -1);
    EXPECT_EQ(GetInt64(doc, "huge", -1), -1);
    EXPECT_EQ(GetInt64(doc, "neg"), -3);
    EXPECT_EQ(GetInt(doc, "i32", -1), -1);
    EXPECT_EQ(GetInt64(doc, "i32"), 3000000000);
    EXPECT_EQ(GetInt64(doc, "txt"), 12);
    EXPECT_EQ(GetInt64(doc, "bad", -1), -1);
    // With false as the second argument, text is not read as a number, even though " 12 " converts
    // by default.
    EXPECT_EQ(AsInt64(*Find(doc, "txt"), false), std::nullopt);
    EXPECT_DOUBLE_EQ(GetDouble(doc, "big"), 18446744073709551615.0);
    EXPECT_TRUE(GetBool(doc, "t"));
    EXPECT_FALSE(GetBool(doc, "neg", false));   // numbers are not flags
}

TEST(JsonConvert, FloatsStayWithinTheFloatRange) {
    auto doc = Parse(R"({"f":0.25,"big":1e39,"neg":-3.5e38,"max":3.4e38,"text":"1.5","i":7})").value();
    EXPECT_FLOAT_EQ(GetFloat(doc, "f"), 0.25f);
    // The largest float is about 3.4028e38, so 1e39 and -3.5e38 give the fallback instead of
    // infinity, while 3.4e38 just fits.
    EXPECT_FLOAT_EQ(GetFloat(doc, "big", 9.0f), 9.0f);
    EXPECT_FLOAT_EQ(GetFloat(doc, "neg", 9.0f), 9.0f);
    EXPECT_FLOAT_EQ(GetFloat(doc, "max"), 3.4e38f);
    EXPECT_FLOAT_EQ(GetFloat(doc, "text"), 1.5f);
    EXPECT_FLOAT_EQ(GetFloat(doc, "i"), 7.0f);
    EXPECT_FALSE(AsFloat(*Find(doc, "text"), false));
}

TEST(JsonSerialize, WritesCompactTextInStoredOrder) {
    Object obj;
    obj["z"] = 1;
    obj["a"] = 1.0;
    obj["f"] = 0.1;
    obj["e"] = 1e21;
    obj["nan"] = std::numeric_limits<double>::quiet_NaN();
    obj["s"] = "q\"\\\n\x01/\xED\x95\x9C";
    obj["arr"] = Array{nullptr, true, -5, static_cast<std::uint64_t>(18446744073709551615ull)};
    obj["o"] = Object{};
    // Raw literals don't read \x escapes, so the UTF-8 bytes stand in an ordinary literal between
    // two raw ones.
    EXPECT_EQ(Serialize(obj), R"({"z":1,"a":1.0,"f":0.1,"e":1e+21,"nan":null,"s":"q\"\\\n\u0001/)"
                              "\xED\x95\x9C"
                              R"(","arr":[null,true,-5,18446744073709551615],"o":{}})");
    auto back = Parse(Serialize(obj));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(GetString(*back, "s"), "q\"\\\n\x01/\xED\x95\x9C");
    // as_double needs a value stored as a double, so this holds only because 1.0 is written with
    // its fraction.
    EXPECT_EQ(Find(*back, "a")->as_double(), 1.0);
}

TEST(JsonValueCount, CountsValuesNotNamesOrCommasInStrings) {
    struct Case {
        std::string text;
        // Containers and the root count too: [1,2,3] has 4 values.
        std::size_t values;
    };
    // The count reads 64-byte blocks: strings, escapes and backslash runs that cross a block's end.
    const std::string escapedAcross = "[\"" + std::string(61, 'a') + "\\\",x\",1]";        // the quote at 64 is escaped
    // The backslashes sit at 62 and 63 and the quote at 64, so the second block must know the run
    // before it was even.
    const std::string runAcross = "[\"" + std::string(60, 'a') + "\\\\\",1]";             // two backslashes, then a real quote
    const std::string longString = "[\"" + std::string(100, ',') + "\"]";
    std::string longArray = "[";
    for (int i = 0; i < 50; ++i) longArray += "1, ";
    // Adds up to 55: the outer array, fifty ones, the object, two nested arrays and the last 1.
    longArray += "{ }, [[]], 1]";
    for (const Case& c : std::vector<Case>{{"", 0},
                                            {"  ", 0},
                                            {"7", 1},
                                            {"[]", 1},
                                            {"{ }", 1},
                                            {"[1,2,3]", 4},
                                            {R"({"a":1,"b":[{},{}]})", 5},
                                            {R"(["x,y,[z]", "a\"b,", {}])", 4},
                                            {R"({"k":{"n":[ ]}})", 3},
                                            // An escaped backslash does not escape the quote after it.
                                            {R"(["a\\",1])", 3},
                                            {R"(["a\\\",1"])", 2},
                                            // A string left open takes the rest, a lone backslash too.
                                            {R"(["x,1)", 2},
                                            {R"(["\)", 2},
                                            {escapedAcross, 3},
                                            {runAcross, 3},
                                            {longString, 2},
                                            {longArray, 55}}) {
        SCOPED_TRACE(c.text);
        // Asking for n and n - 1 pins the exact count from both sides. At 0 the second question is
        // left out, as n - 1 would wrap around.
        EXPECT_FALSE(engine::json::HasMoreValuesThan(c.text, c.values));
        if (c.values > 0) { EXPECT_TRUE(engine::json::HasMoreValuesThan(c.text, c.values - 1)); }
    }
}
