#pragma once
// Helpers over Boost.JSON: parsing that never throws, look-ups by path with kind tests and defaults,
// and a compact writer. Record mapping lives in `JsonMapping.h`.
#include <boost/json/value.hpp>
#include <boost/system/result.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

using Value = boost::json::value;
using Object = boost::json::object;
using Array = boost::json::array;

struct ParseError {
    std::string message;   // the parser's reason, e.g. "syntax error"
    std::size_t offset = 0;
};

// Called by `result::value()` on an error, which throws; game code tests the result before using it.
[[noreturn]] void throw_exception_from_error(const ParseError& error, const boost::source_location& loc);

// The whole text must be one JSON value (surrounding whitespace allowed). A number beyond the range of a
// double (which the underlying parser would read as infinity or NaN) is a parse error.
boost::system::result<Value, ParseError> Parse(std::string_view text);

// Whether `text` holds more than `limit` JSON values (objects, arrays and scalars all count; member
// names do not). A quick scan that stops once the limit is passed, for refusing a reply whose tree would
// be too large before it is built.
bool HasMoreValuesThan(std::string_view text, std::size_t limit);

// The value at `path`: member names separated by "." with "[n]" for array elements ("data[0].uuid");
// an empty path is `root` itself. Null when any step is missing or of the wrong kind.
const Value* Find(const Value& root, std::string_view path);
const Object* FindObject(const Value& root, std::string_view path);
const Array* FindArray(const Value& root, std::string_view path);

// Conversions of one value. Numbers convert between kinds (a fraction rounds to nearest, ties to even,
// as .NET does); out-of-range values fail. With `fromStrings` a numeric text such as "12" counts too.
std::optional<std::int64_t> AsInt64(const Value& v, bool fromStrings = true);
std::optional<double> AsDouble(const Value& v, bool fromStrings = true);
// A finite number within the float range (converting one beyond it is undefined).
std::optional<float> AsFloat(const Value& v, bool fromStrings = true);
std::optional<bool> AsBool(const Value& v);
std::optional<std::string_view> AsString(const Value& v);

// Look-up plus conversion, with the default for anything missing, null or of another kind.
std::int64_t GetInt64(const Value& root, std::string_view path, std::int64_t defaultValue = 0);
int GetInt(const Value& root, std::string_view path, int defaultValue = 0);
double GetDouble(const Value& root, std::string_view path, double defaultValue = 0.0);
float GetFloat(const Value& root, std::string_view path, float defaultValue = 0.0f);
bool GetBool(const Value& root, std::string_view path, bool defaultValue = false);
std::string GetString(const Value& root, std::string_view path, std::string_view defaultValue = {});

// Compact text (no whitespace), members in their stored order. Doubles use the shortest text that reads
// back the same and keep a fraction mark ("1.0"); NaN and infinities are written as null.
std::string Serialize(const Value& v);
void SerializeTo(const Value& v, std::string& out);
void AppendQuoted(std::string_view text, std::string& out);   // a JSON string literal

// Parses a whole integer or floating-point text (surrounding blanks and a leading "+" allowed).
std::optional<std::int64_t> ParseInt64Text(std::string_view text);
std::optional<double> ParseDoubleText(std::string_view text);

} // namespace engine::json
