/*
 * Reads single JSON values into C++ types and collects what went wrong instead of stopping at it.
 * Each Read function returns true with `out` set, or reports one error through MapContext::Fail
 * and returns false with `out` untouched, so a default already there survives. Fail turns the
 * chain of PathNodes into a readable path and hands it to MapResult, which keeps a limited number
 * of errors but counts them all.
 */
#include "engine/json/JsonMapping.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine::json {

std::string MapError::ToString() const {
    if (path.empty()) return message;
    return path + ": " + message;
}

// The count rises even when the list is full, and Summary derives the number left out from the
// difference.
void MapResult::Add(MapError error, std::size_t maxErrors) {
    ++m_errorCount;
    if (m_errors.size() < maxErrors) m_errors.push_back(std::move(error));
}

std::string MapResult::Summary() const {
    std::string out;
    for (const auto& e : m_errors) {
        if (!out.empty()) out += "; ";
        out += e.ToString();
    }
    // With 5 errors counted and 3 kept, the text ends in "; 2 more".
    if (m_errorCount > m_errors.size()) out += "; " + std::to_string(m_errorCount - m_errors.size()) + " more";
    return out;
}

namespace detail {
namespace {

// The chain runs from the innermost node to the outermost, so the recursion writes the parent
// first. Nodes data, 0 and uuid give "data[0].uuid".
void AppendPath(const PathNode* node, std::string& out) {
    if (!node) return;
    AppendPath(node->parent, out);
    if (node->isIndex) {
        out += '[';
        out += std::to_string(node->index);
        out += ']';
    } else {
        // `out` may already hold the root path, in which case the first name needs a dot as well.
        if (!out.empty()) out += '.';
        out += node->key;
    }
}

// A number as a double, or from its numeric text.
bool NumberOf(const Value& jv, double& out) {
    if (auto d = AsDouble(jv, true)) {
        out = *d;
        return true;
    }
    return false;
}

} // namespace

// The path text is put together only on failure; a successful read builds no string for it.
void MapContext::Fail(const PathNode* node, const char* message) {
    std::string path(options.rootPath);
    AppendPath(node, path);
    result.Add(MapError{std::move(path), message}, options.maxErrors);
}

bool ReadSigned(const Value& jv, long long min, long long max, long long& out, MapContext& ctx, const PathNode* node) {
    long long v;
    if (jv.is_int64()) {
        v = jv.get_int64();
    } else if (auto i = AsInt64(jv, true)) {
        // Covers fractions, which are rounded, and numeric text: 11.6 and "12" both give 12.
        v = *i;
    } else {
        double d;
        // A number (or numeric text) that is still too large for 64 bits is out of range, not mistyped.
        ctx.Fail(node, NumberOf(jv, d) || jv.is_uint64() ? "number out of range" : "expected number");
        return false;
    }
    // The limits come from the caller, so one function can serve narrower targets: with a max of
    // 127, 200 is refused instead of wrapping.
    if (v < min || v > max) {
        ctx.Fail(node, "number out of range");
        return false;
    }
    out = v;
    return true;
}

bool ReadUnsigned(const Value& jv, unsigned long long max, unsigned long long& out, MapContext& ctx,
                  const PathNode* node) {
    unsigned long long v;
    // Taken directly because AsInt64 refuses anything above the signed maximum.
    if (jv.is_uint64()) {
        v = jv.get_uint64();
    } else if (auto i = AsInt64(jv, true)) {
        // Tested before the cast, which would turn -1 into 18446744073709551615.
        if (*i < 0) {
            ctx.Fail(node, "number out of range");
            return false;
        }
        v = static_cast<unsigned long long>(*i);
    } else {
        double d;
        ctx.Fail(node, NumberOf(jv, d) ? "number out of range" : "expected number");
        return false;
    }
    if (v > max) {
        ctx.Fail(node, "number out of range");
        return false;
    }
    out = v;
    return true;
}

bool ReadDouble(const Value& jv, double& out, MapContext& ctx, const PathNode* node) {
    if (jv.is_double()) {
        out = jv.get_double();
        return true;
    }
    // NumberOf writes `out` only when it succeeds, so a failed read leaves the caller's value
    // alone.
    if (NumberOf(jv, out)) return true;
    ctx.Fail(node, "expected number");
    return false;
}

bool ReadFloat(const Value& jv, float& out, MapContext& ctx, const PathNode* node) {
    double d = 0;
    if (!ReadDouble(jv, d, ctx, node)) return false;
    // Converting a double beyond the float range is undefined; such a value keeps the default.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        ctx.Fail(node, "number out of range");
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool ReadBool(const Value& jv, bool& out, MapContext& ctx, const PathNode* node) {
    if (jv.is_bool()) {
        out = jv.get_bool();
        return true;
    }
    ctx.Fail(node, "expected boolean");
    return false;
}

bool ReadString(const Value& jv, std::string& out, MapContext& ctx, const PathNode* node) {
    if (const auto* s = jv.if_string()) {
        out.assign(s->data(), s->size());
        return true;
    }
    // Accepts an identifier sent as a number where text is expected; booleans, null, arrays and
    // objects still fail.
    if (jv.is_number()) {
        out = Serialize(jv);   // 12 reads as "12", 1.5 as "1.5"
        return true;
    }
    ctx.Fail(node, "expected string");
    return false;
}

// Goes through the shortest decimal text of the float, so 0.1f becomes the double 0.1, where a
// plain cast gives 0.10000000149011612.
double FloatToDouble(float f) {
    if (!std::isfinite(f)) return static_cast<double>(f);
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

} // namespace detail
} // namespace engine::json
