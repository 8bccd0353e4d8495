/*
 * Wraps Boost.JSON so that bad input ends in an error, a null pointer, an empty optional or a
 * default. Text may first be sized by HasMoreValuesThan, which scans bytes without building a
 * tree, and is then turned into a tree by Parse. Find walks a path through that tree, the As
 * functions convert the value it reaches, and the Get functions join the two and fall back to the
 * default. Pointers and string views handed out refer into the caller's tree and last only as long
 * as it stays unchanged. SerializeTo goes the other way, appending to one growing string.
 */
#include "engine/json/Json.h"

#include <boost/json/parser.hpp>

#include <boost/throw_exception.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine::json {
namespace {

// Strips blanks and tabs only. A line break stays, so the number parsers refuse "12" followed by a
// newline.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Boost.JSON reads an exponent past the double range as infinity and "0e309" as NaN, without an error.
// No peer sends those, and a non-finite value would reach game numbers as garbage, so the text is refused.
const Value* FindNonFinite(const Value& v) {
    // Walks depth first and returns the first bad number, or null when there is none. Integers,
    // strings, booleans and null cannot be non-finite and fall to the default case.
    switch (v.kind()) {
    case boost::json::kind::double_: return std::isfinite(v.get_double()) ? nullptr : &v;
    case boost::json::kind::array:
        for (const Value& e : v.get_array())
            if (const Value* bad = FindNonFinite(e)) return bad;
        return nullptr;
    case boost::json::kind::object:
        for (const auto& kv : v.get_object())
            if (const Value* bad = FindNonFinite(kv.value())) return bad;
        return nullptr;
    default: return nullptr;
    }
}

std::optional<std::int64_t> FromDouble(double d) {
    // NaN has to leave here: it compares false with both bounds below and would reach the integer
    // cast, which is undefined for it.
    if (!std::isfinite(d)) return std::nullopt;
    // In the default rounding mode ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    // Rounding precedes the range test so that the value tested is the value cast.
    double r = std::nearbyint(d);
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (r < -9223372036854775808.0 || r >= 9223372036854775808.0) return std::nullopt;
    return static_cast<std::int64_t>(r);
}

} // namespace

// Boost finds this function through the namespace of ParseError, so the two must stay in the same
// one.
void throw_exception_from_error(const ParseError& error, const boost::source_location& loc) {
    boost::throw_exception(std::runtime_error("JSON parse error: " + error.message), loc);
}

boost::system::result<Value, ParseError> Parse(std::string_view text) {
    try {
        boost::system::error_code ec;
        boost::json::parser parser;
        // This overload expects the complete document: text that ends early or has extra
        // characters after the value sets ec. The count of bytes consumed then serves as the error
        // offset.
        std::size_t used = parser.write(text.data(), text.size(), ec);
        if (ec) return ParseError{ec.message(), used};
        Value v = parser.release();
        // The offset is 0 because the finished tree no longer knows where in the text a number
        // stood.
        if (FindNonFinite(v)) return ParseError{"number out of range", 0};
        return v;
    } catch (const std::exception& e) {
        return ParseError{e.what(), 0};   // allocation failure; the parser reports everything else by code
    }
}

namespace {

// The value count reads the text 64 bytes at a time as bit masks (one bit per byte), so that the many short
// names and numbers of a reply cost no branch each: the quotes that no backslash escapes open and close
// strings, and only commas and openings outside strings count.
struct BlockMasks {
    // Bit i stands for byte i of the block, the lowest bit for the first byte, so a left shift
    // moves towards later text.
    std::uint64_t quote = 0, backslash = 0, comma = 0, open = 0;
};

// Reads exactly 64 bytes from `block`, so the caller must pad a shorter rest. Both branches
// produce the same masks.
BlockMasks MasksOf(const char* block) {
    BlockMasks m;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\'), comma = _mm_set1_epi8(',');
    const __m128i square = _mm_set1_epi8('['), curly = _mm_set1_epi8('{');
    for (int part = 0; part < 4; ++part) {
        // The unaligned load is needed because a block may start at any address.
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
        const auto bits = [&bytes](__m128i c) {
            // Widened to 64 bits before the caller shifts it by up to 48.
            return static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, c))));
        };
        const int shift = 16 * part;
        m.quote |= bits(quote) << shift;
        m.backslash |= bits(backslash) << shift;
        m.comma |= bits(comma) << shift;
        m.open |= (bits(square) | bits(curly)) << shift;
    }
#else
    for (int i = 0; i < 64; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        const char c = block[i];
        if (c == '"') m.quote |= bit;
        if (c == '\\') m.backslash |= bit;
        if (c == ',') m.comma |= bit;
        if (c == '[' || c == '{') m.open |= bit;
    }
#endif
    return m;
}

// The bytes a backslash escapes: in a run of backslashes every other one escapes the byte after it.
// `escapeCarry` says whether the last block's final backslash escapes this block's first byte.
std::uint64_t EscapedOf(std::uint64_t backslash, std::uint64_t& escapeCarry) {
    // A first byte that is itself escaped cannot start an escape, so its backslash is dropped
    // before runs are looked for.
    backslash &= ~escapeCarry;
    const std::uint64_t followsEscape = backslash << 1 | escapeCarry;
    constexpr std::uint64_t kEvenBits = 0x5555555555555555ULL;
    // Runs of backslashes that begin at an odd bit. The others begin at an even bit, and the two
    // need opposite patterns of alternate bits.
    const std::uint64_t oddStarts = backslash & ~kEvenBits & ~followsEscape;
    std::uint64_t evenStarts = 0;
    // Adding the start of an odd run to the run itself carries through it and clears it. A carry
    // out of bit 63 means the run began at an odd bit and reached the end of the block, so its
    // length is odd and its last backslash escapes the first byte of the next block.
    escapeCarry = __builtin_add_overflow(oddStarts, backslash, &evenStarts) ? 1 : 0;
    const std::uint64_t invert = evenStarts << 1;
    // For a backslash, a backslash and a quote at bits 0 to 2, backslash is 011 and followsEscape
    // 110; evenStarts is 011, invert 110, and the result 010. The second backslash is escaped and
    // the quote is a real one.
    return (kEvenBits ^ invert) & followsEscape;
}

// Bit i set when an odd number of the bits up to and including i are set.
std::uint64_t PrefixXor(std::uint64_t bits) {
    // Each step doubles the span a bit has spread over, so six steps cover 64 bits. Quotes at bits
    // 1 and 4 (10010) give 01110: the opening quote and the string's content, without the closing
    // quote.
    for (int shift = 1; shift < 64; shift <<= 1) bits ^= bits << shift;
    return bits;
}

} // namespace

// Counting the commas of each block is a popcount, an instruction of every x86-64 processor since 2008
// that the baseline target leaves out: a copy built for it is picked at load time where it runs.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
[[gnu::target_clones("popcnt", "default")]]
#endif
bool HasMoreValuesThan(std::string_view text, std::size_t limit) {
    // Each value but the first follows a ',' or opens a container's first element; an empty container
    // holds none. Counting the commas and the non-empty openings outside strings counts the values.
    std::size_t values = text.find_first_not_of(" \t\r\n") == std::string_view::npos ? 0 : 1;
    // Both carries link one block to the next, so the blocks must be handled in order and none
    // left out.
    std::uint64_t escapeCarry = 0;
    std::uint64_t inStringCarry = 0;   // all ones when the last block ended inside a string
    char tail[64];
    for (std::size_t at = 0; at < text.size(); at += 64) {
        const char* block = text.data() + at;
        if (text.size() - at < 64) {
            // Blanks match none of the masks, so the padding adds nothing to the count, and the
            // copy keeps the load from reading past the end of the text.
            std::memset(tail, ' ', sizeof tail);
            std::memcpy(tail, block, text.size() - at);
            block = tail;
        }
        const BlockMasks m = MasksOf(block);
        const std::uint64_t quotes = m.quote & ~EscapedOf(m.backslash, escapeCarry);
        // Set from an opening quote up to, not including, its closing quote.
        const std::uint64_t inString = PrefixXor(quotes) ^ inStringCarry;
        // The arithmetic shift spreads bit 63 over the whole word. If the block ended inside a
        // string, the XOR in the next round flips every bit until the closing quote arrives.
        inStringCarry = static_cast<std::uint64_t>(static_cast<std::int64_t>(inString) >> 63);
        // For [1,2] the count starts at 1 for the array, the comma adds one and the non-empty
        // opening another: 3 values.
        values += static_cast<std::size_t>(__builtin_popcountll(m.comma & ~inString));
        // Clearing the lowest set bit each round visits just the openings, in text order.
        for (std::uint64_t opens = m.open & ~inString; opens != 0; opens &= opens - 1) {
            const std::size_t i = at + static_cast<std::size_t>(__builtin_ctzll(opens));
            // Searches the whole text, not the block, because the first element may stand beyond
            // the block's end. An opening followed by blanks and a closing bracket adds nothing.
            const std::size_t next = text.find_first_not_of(" \t\r\n", i + 1);
            if (next != std::string_view::npos && text[next] != ']' && text[next] != '}') ++values;
        }
        // Tested once per block, so the scan may run up to 64 bytes past the value that exceeds
        // the limit.
        if (values > limit) return true;
    }
    return values > limit;
}

// Takes one step per round, with `i` at the start of the next step. "data[0].uuid" looks up data,
// stops at "[", reads index 0, skips the "." after "]" and looks up uuid. Since "." and "[" end a
// name, a member whose name contains either cannot be reached.
const Value* Find(const Value& root, std::string_view path) {
    const Value* cur = &root;
    std::size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '[') {
            std::size_t close = path.find(']', i);
            if (close == std::string_view::npos || !cur->is_array()) return nullptr;
            std::size_t index = 0;
            auto [end, ec] = std::from_chars(path.data() + i + 1, path.data() + close, index);
            // The digits must fill the brackets completely: "[]", "[-1]", "[1x]" and an index too
            // large for size_t are all misses.
            if (ec != std::errc() || end != path.data() + close || close == i + 1) return nullptr;
            const Array& arr = cur->get_array();
            if (index >= arr.size()) return nullptr;
            cur = &arr[index];
            i = close + 1;
            if (i < path.size() && path[i] == '.') ++i;
            continue;
        }
        std::size_t end = path.find_first_of(".[", i);
        if (end == std::string_view::npos) end = path.size();
        if (!cur->is_object()) return nullptr;
        // An absent member yields null here, while a member whose value is JSON null yields a
        // pointer to that value.
        cur = cur->get_object().if_contains(path.substr(i, end - i));
        if (!cur) return nullptr;
        i = end;
        if (i < path.size() && path[i] == '.') ++i;
    }
    return cur;
}

const Object* FindObject(const Value& root, std::string_view path) {
    const Value* v = Find(root, path);
    return v ? v->if_object() : nullptr;
}

const Array* FindArray(const Value& root, std::string_view path) {
    const Value* v = Find(root, path);
    return v ? v->if_array() : nullptr;
}

std::optional<std::int64_t> ParseInt64Text(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a leading "+", so it is removed first.
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Text left over after the number is refused, so "12a" and "1.5" are not integers; nor is a
    // value beyond 64 bits.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<double> ParseDoubleText(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars also reads "inf" and "nan", which the last test refuses.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::int64_t> AsInt64(const Value& v, bool fromStrings) {
    switch (v.kind()) {
    case boost::json::kind::int64: return v.get_int64();
    case boost::json::kind::uint64:
        // Compared as unsigned before the cast, since a larger value would turn negative.
        if (v.get_uint64() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(v.get_uint64());
    case boost::json::kind::double_: return FromDouble(v.get_double());
    case boost::json::kind::string:
        if (!fromStrings) return std::nullopt;
        // The integer reading comes first because it is exact: "9007199254740993" would lose its
        // last digit as a double. Texts such as "1.5" or "1e3" fail it and go through the double,
        // giving 2 and 1000.
        if (auto i = ParseInt64Text(v.get_string())) return i;
        if (auto d = ParseDoubleText(v.get_string())) return FromDouble(*d);
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<double> AsDouble(const Value& v, bool fromStrings) {
    switch (v.kind()) {
    // Integers beyond 2^53 may be rounded to the nearest double.
    case boost::json::kind::int64: return static_cast<double>(v.get_int64());
    case boost::json::kind::uint64: return static_cast<double>(v.get_uint64());
    case boost::json::kind::double_: return v.get_double();
    case boost::json::kind::string: return fromStrings ? ParseDoubleText(v.get_string()) : std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<float> AsFloat(const Value& v, bool fromStrings) {
    auto d = AsDouble(v, fromStrings);
    // A double passes through AsDouble unchecked, so NaN and infinity are caught here, before the
    // cast.
    if (!d || !std::isfinite(*d) || std::fabs(*d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*d);
}

std::optional<bool> AsBool(const Value& v) {
    // Nothing is converted: 1 and "true" are not booleans.
    if (v.is_bool()) return v.get_bool();
    return std::nullopt;
}

std::optional<std::string_view> AsString(const Value& v) {
    // The view points into `v`; GetString makes a copy that outlives it.
    if (v.is_string()) return std::string_view(v.get_string());
    return std::nullopt;
}

std::int64_t GetInt64(const Value& root, std::string_view path, std::int64_t defaultValue) {
    const Value* v = Find(root, path);
    auto i = v ? AsInt64(*v) : std::nullopt;
    return i ? *i : defaultValue;
}

int GetInt(const Value& root, std::string_view path, int defaultValue) {
    std::int64_t v = GetInt64(root, path, defaultValue);
    // A number that fits 64 bits but not an int gives the default instead of a truncated value:
    // 3000000000 is replaced by defaultValue.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(v);
}

double GetDouble(const Value& root, std::string_view path, double defaultValue) {
    const Value* v = Find(root, path);
    auto d = v ? AsDouble(*v) : std::nullopt;
    return d ? *d : defaultValue;
}

float GetFloat(const Value& root, std::string_view path, float defaultValue) {
    const Value* v = Find(root, path);
    auto f = v ? AsFloat(*v) : std::nullopt;
    return f ? *f : defaultValue;
}

bool GetBool(const Value& root, std::string_view path, bool defaultValue) {
    const Value* v = Find(root, path);
    auto b = v ? AsBool(*v) : std::nullopt;
    return b ? *b : defaultValue;
}

std::string GetString(const Value& root, std::string_view path, std::string_view defaultValue) {
    const Value* v = Find(root, path);
    auto s = v ? AsString(*v) : std::nullopt;
    return std::string(s ? *s : defaultValue);
}

void AppendQuoted(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t run = 0;   // plain bytes are copied in runs
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because the bytes of multi-byte UTF-8 characters could be negative as char and
        // would be taken for control characters. As it is they are copied unchanged.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        // Flushes the plain bytes before this one, then starts the next run after it. For a,
        // quote, b this writes a, the escaped quote, and b after the loop.
        out.append(text.data() + run, i - run);
        run = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            out += "\\u00";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0f]);
        }
    }
    out.append(text.data() + run, text.size() - run);
    out.push_back('"');
}

// Appends to `out` without clearing it, which lets the recursion for arrays and objects share a
// single buffer.
void SerializeTo(const Value& v, std::string& out) {
    // Large enough for any number written here: a 64-bit integer needs at most 20 characters and a
    // shortest double 24, so the to_chars results go unchecked.
    char buf[40];
    switch (v.kind()) {
    case boost::json::kind::null: out += "null"; break;
    case boost::json::kind::bool_: out += v.get_bool() ? "true" : "false"; break;
    case boost::json::kind::int64: {
        auto r = std::to_chars(buf, buf + sizeof buf, v.get_int64());
        out.append(buf, r.ptr);
        break;
    }
    case boost::json::kind::uint64: {
        auto r = std::to_chars(buf, buf + sizeof buf, v.get_uint64());
        out.append(buf, r.ptr);
        break;
    }
    case boost::json::kind::double_: {
        double d = v.get_double();
        if (!std::isfinite(d)) {
            out += "null";
            break;
        }
        auto r = std::to_chars(buf, buf + sizeof buf, d);
        std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
        out += text;
        // 1.0 comes out of to_chars as "1", which would read back as an integer. A text with an
        // exponent, such as "1e+22", already reads as a double.
        if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
        break;
    }
    case boost::json::kind::string: AppendQuoted(v.get_string(), out); break;
    case boost::json::kind::array: {
        out.push_back('[');
        bool first = true;
        for (const Value& e : v.get_array()) {
            if (!first) out.push_back(',');
            first = false;
            SerializeTo(e, out);
        }
        out.push_back(']');
        break;
    }
    case boost::json::kind::object: {
        out.push_back('{');
        bool first = true;
        for (const auto& kv : v.get_object()) {
            if (!first) out.push_back(',');
            first = false;
            AppendQuoted(kv.key(), out);
            out.push_back(':');
            SerializeTo(kv.value(), out);
        }
        out.push_back('}');
        break;
    }
    }
}

std::string Serialize(const Value& v) {
    std::string out;
    SerializeTo(v, out);
    return out;
}

} // namespace engine::json
