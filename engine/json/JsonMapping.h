#pragma once
// Maps JSON onto records declared with BOOST_DESCRIBE_STRUCT and writes records back as JSON.
// Reading: a missing or null member keeps the field's default and unknown members are ignored. Servers
// send some numbers as text and some texts as numbers, so a numeric text maps into a number field and a
// number into a text field. A member that still does not fit (wrong kind, or a number out of the field's
// range) keeps the field's default and is reported with its path ("rows[3].level: expected number") while
// every other field maps: callers log the report and keep the record. Writing keeps declared member order.
#include "engine/json/Json.h"

#include <boost/describe/members.hpp>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/mp11/algorithm.hpp>

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::json {

struct MapOptions {
    std::string_view rootPath;         // prefix of reported paths, e.g. "rows"
    std::size_t maxErrors = 64;        // later errors are counted but not kept
};

struct MapError {
    std::string path;      // "rows[3].level"; empty for the root value
    std::string message;   // "expected number"
    std::string ToString() const;
};

class MapResult {
public:
    bool Ok() const { return m_errorCount == 0; }
    explicit operator bool() const { return Ok(); }
    std::size_t ErrorCount() const { return m_errorCount; }
    const std::vector<MapError>& Errors() const { return m_errors; }
    std::string Summary() const;   // the kept errors joined by "; "

    void Add(MapError error, std::size_t maxErrors);

private:
    std::vector<MapError> m_errors;
    std::size_t m_errorCount = 0;
};

struct WriteOptions {
    bool skipNulls = false;   // leave out members whose value is null (empty optionals)
};

namespace detail {

// One step of the path to the value being mapped; lives on the stack, so the happy path allocates nothing.
struct PathNode {
    const PathNode* parent;
    std::string_view key;
    std::size_t index;
    bool isIndex;
};

struct MapContext {
    const MapOptions& options;
    MapResult& result;
    void Fail(const PathNode* node, const char* message);
};

bool ReadSigned(const Value& jv, long long min, long long max, long long& out, MapContext& ctx, const PathNode* node);
bool ReadUnsigned(const Value& jv, unsigned long long max, unsigned long long& out, MapContext& ctx, const PathNode* node);
bool ReadDouble(const Value& jv, double& out, MapContext& ctx, const PathNode* node);
bool ReadFloat(const Value& jv, float& out, MapContext& ctx, const PathNode* node);
bool ReadBool(const Value& jv, bool& out, MapContext& ctx, const PathNode* node);
bool ReadString(const Value& jv, std::string& out, MapContext& ctx, const PathNode* node);
double FloatToDouble(float f);   // the double of the float's shortest text, so 0.7f writes as 0.7

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsStringMap : std::false_type {};
template <class T, class C, class A> struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class> inline constexpr bool kAlwaysFalse = false;

// A value type outside this layer (a date-time, say) maps itself through two functions found by
// argument-dependent look-up: `bool JsonRead(const Value&, T&)` (false when the value does not fit) and
// `Value JsonWrite(const T&)`.
template <class T>
concept HasJsonFunctions = requires(const Value& jv, T& out, const T& in) {
    { JsonRead(jv, out) } -> std::same_as<bool>;
    { JsonWrite(in) } -> std::same_as<Value>;
};

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T> bool MapValue(const Value& jv, T& out, MapContext& ctx, const PathNode* node);

// Whether no two of the record's members (its bases' included) share a name.
template <class T> constexpr bool MemberNamesUnique() {
    std::string_view names[boost::mp11::mp_size<Members<T>>::value + 1] = {};
    std::size_t count = 0;
    boost::mp11::mp_for_each<Members<T>>([&](auto member) { names[count++] = decltype(member)::name; });
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t k = i + 1; k < count; ++k)
            if (names[i] == names[k]) return false;
    return true;
}

template <class T> void MapObject(const Object& obj, T& out, MapContext& ctx, const PathNode* node) {
    static_assert(MemberNamesUnique<T>(), "a mapped record names each member once (a member hides one of its base's)");
    // Members usually arrive in declared order, so the next member is tried first and a keyed look-up
    // is the fallback: one key comparison per field in the common case. Keys are unique and so are the
    // fields' names, so once every member has been matched the fields left are all missing and need no search.
    const auto* first = obj.begin();
    const std::size_t size = obj.size();
    std::size_t cursor = 0;
    std::size_t matched = 0;
    boost::mp11::mp_for_each<Members<T>>([&](auto member) {
        if (matched == size) return;
        constexpr std::string_view name = decltype(member)::name;
        const Value* jv = nullptr;
        if (cursor < size && first[cursor].key() == name) {
            jv = &first[cursor].value();
            ++cursor;
            ++matched;
        } else if (auto it = obj.find(name); it != obj.end()) {
            jv = &it->value();
            cursor = static_cast<std::size_t>(it - first) + 1;
            ++matched;
        }
        if (!jv || jv->is_null()) return;
        PathNode child{node, name, 0, false};
        MapValue(*jv, out.*decltype(member)::pointer, ctx, &child);
    });
}

// Maps `jv` (never null) into `out`; false, with an error recorded, when its kind does not fit.
template <class T> bool MapValue(const Value& jv, T& out, MapContext& ctx, const PathNode* node) {
    if constexpr (HasJsonFunctions<T>) {
        if (JsonRead(jv, out)) return true;
        ctx.Fail(node, "unexpected value");
        return false;
    } else if constexpr (std::is_same_v<T, bool>) {
        return ReadBool(jv, out, ctx, node);
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        U raw{};
        if (!MapValue(jv, raw, ctx, node)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        long long v = 0;
        if (!ReadSigned(jv, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v, ctx, node)) return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        unsigned long long v = 0;
        if (!ReadUnsigned(jv, std::numeric_limits<T>::max(), v, ctx, node)) return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        return ReadFloat(jv, out, ctx, node);
    } else if constexpr (std::is_same_v<T, double>) {
        return ReadDouble(jv, out, ctx, node);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadString(jv, out, ctx, node);
    } else if constexpr (std::is_same_v<T, Value>) {
        out = jv;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type inner{};
        if (!MapValue(jv, inner, ctx, node)) return false;
        out = std::move(inner);
        return true;
    } else if constexpr (IsVector<T>::value) {
        const Array* arr = jv.if_array();
        if (!arr) {
            ctx.Fail(node, "expected array");
            return false;
        }
        out.clear();
        out.resize(arr->size());
        for (std::size_t i = 0; i < arr->size(); ++i) {
            const Value& e = (*arr)[i];
            if (e.is_null()) continue;   // a null element stays default (an empty optional)
            PathNode child{node, {}, i, true};
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                bool b = false;
                if (ReadBool(e, b, ctx, &child)) out[i] = b;
            } else {
                MapValue(e, out[i], ctx, &child);
            }
        }
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        const Object* obj = jv.if_object();
        if (!obj) {
            ctx.Fail(node, "expected object");
            return false;
        }
        out.clear();
        for (const auto& kv : *obj) {
            typename T::mapped_type v{};
            PathNode child{node, kv.key(), 0, false};
            if (!kv.value().is_null()) MapValue(kv.value(), v, ctx, &child);
            out.insert_or_assign(std::string(kv.key()), std::move(v));
        }
        return true;
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        const Object* obj = jv.if_object();
        if (!obj) {
            ctx.Fail(node, "expected object");
            return false;
        }
        MapObject(*obj, out, ctx, node);
        return true;
    } else {
        static_assert(kAlwaysFalse<T>, "this type cannot be mapped from JSON; describe it with BOOST_DESCRIBE_STRUCT");
    }
}

template <class T> Value ToValue(const T& v, const WriteOptions& options) {
    if constexpr (HasJsonFunctions<T>) {
        return JsonWrite(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        return Value(v);
    } else if constexpr (std::is_enum_v<T>) {
        return Value(static_cast<std::int64_t>(v));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return Value(static_cast<std::int64_t>(v));
    } else if constexpr (std::is_integral_v<T>) {
        return Value(static_cast<std::uint64_t>(v));
    } else if constexpr (std::is_same_v<T, float>) {
        return Value(FloatToDouble(v));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Value(static_cast<double>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Value(std::string_view(v));
    } else if constexpr (std::is_same_v<T, Value>) {
        return v;
    } else if constexpr (IsOptional<T>::value) {
        return v ? ToValue(*v, options) : Value(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Array arr;
        arr.reserve(v.size());
        for (const auto& e : v) {
            if constexpr (std::is_same_v<typename T::value_type, bool>) arr.emplace_back(static_cast<bool>(e));
            else arr.push_back(ToValue(e, options));
        }
        return arr;
    } else if constexpr (IsStringMap<T>::value) {
        Object obj;
        obj.reserve(v.size());
        for (const auto& [key, e] : v) {
            Value jv = ToValue(e, options);
            if (options.skipNulls && jv.is_null()) continue;
            obj.emplace(key, std::move(jv));
        }
        return obj;
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        Object obj;
        obj.reserve(boost::mp11::mp_size<Members<T>>::value);
        boost::mp11::mp_for_each<Members<T>>([&](auto member) {
            Value jv = ToValue(v.*decltype(member)::pointer, options);
            if (options.skipNulls && jv.is_null()) return;
            obj.emplace(std::string_view(decltype(member)::name), std::move(jv));
        });
        return obj;
    } else {
        static_assert(kAlwaysFalse<T>, "this type cannot be written as JSON; describe it with BOOST_DESCRIBE_STRUCT");
    }
}

} // namespace detail

// Maps `jv` onto `out`, field by field. Null at the root leaves `out` untouched.
template <class T> MapResult MapTo(const Value& jv, T& out, const MapOptions& options = {}) {
    MapResult result;
    detail::MapContext ctx{options, result};
    if (!jv.is_null()) detail::MapValue(jv, out, ctx, nullptr);
    return result;
}

// Parses, then maps; a parse failure is reported as an error at the root and leaves `out` untouched.
template <class T> MapResult MapText(std::string_view text, T& out, const MapOptions& options = {}) {
    auto parsed = Parse(text);
    if (!parsed) {
        MapResult result;
        result.Add(MapError{std::string(options.rootPath), "invalid JSON: " + parsed.error().message}, options.maxErrors);
        return result;
    }
    return MapTo(*parsed, out, options);
}

template <class T> Value ToJson(const T& v, const WriteOptions& options = {}) { return detail::ToValue(v, options); }

template <class T> std::string ToJsonText(const T& v, const WriteOptions& options = {}) {
    return Serialize(detail::ToValue(v, options));
}

} // namespace engine::json
