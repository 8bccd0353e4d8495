#pragma once
// The parameters of one request: its method type ("query" or "mutation") and one or more GraphQL
// methods, each with its ordered string arguments. Call classes fill them in their constructors; the
// request builders turn them into GraphQL text or a login form.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvik::Network {

// One GraphQL method: its name and its arguments in the order they were first added.
class HttpRequestMethodParams {
public:
    enum class FormatKind : int { Json = 0, Query = 1, Graph = 2 };
    using Params = std::vector<std::pair<std::string, std::string>>;

    HttpRequestMethodParams() = default;
    explicit HttpRequestMethodParams(std::string method) : m_method(std::move(method)) {}

    HttpRequestMethodParams& SetMethod(std::string name);
    const std::string& GetMethod() const { return m_method; }

    // Adding a key again replaces its value in place, keeping its first position.
    HttpRequestMethodParams& AddParam(std::string_view key, std::string_view value);
    HttpRequestMethodParams& AddParam(std::string_view key, const char* value) { return AddParam(key, std::string_view(value)); }
    HttpRequestMethodParams& AddParam(std::string_view key, int32_t value);
    HttpRequestMethodParams& AddParam(std::string_view key, int64_t value);

    bool ExistsParam(std::string_view key) const;
    // The value, or empty text when the key is absent.
    std::string FindParam(std::string_view key) const;
    const Params& GetParams() const { return m_params; }

    // `Name(k1 : "v1" k2 : "v2")`, or `Name ` without arguments. Values are escaped as GraphQL strings.
    std::string MakeToGraph() const;
    void AppendGraph(std::string& out) const;
    // `k1=v1&k2=v2` (no caller sends this form).
    std::string MakeToQuery() const;
    // `{ "k1" : "v1", "k2" : "v2" }` with JSON string escapes (no caller sends this form).
    std::string MakeToJson() const;
    std::string ToParamsString(FormatKind formatKind) const;

private:
    std::string m_method;
    Params m_params;
};

class HttpRequestDataParams {
public:
    using FormatKind = HttpRequestMethodParams::FormatKind;

    HttpRequestDataParams() : m_methodParams(1) {}

    HttpRequestDataParams& SetMethodType(std::string methodType);
    const std::string& GetMethodType() const { return m_methodType; }

    // The first method's name.
    HttpRequestDataParams& SetMethod(std::string name);
    const std::string& GetMethod() const;
    // The first method, made empty when the list is empty.
    HttpRequestMethodParams& GetFirst();
    const HttpRequestMethodParams& GetFirst() const;

    HttpRequestDataParams& AddParam(std::string_view key, std::string_view value);
    HttpRequestDataParams& AddParam(std::string_view key, const char* value) { return AddParam(key, std::string_view(value)); }
    HttpRequestDataParams& AddParam(std::string_view key, int32_t value);
    HttpRequestDataParams& AddParam(std::string_view key, int64_t value);
    bool ExistsParam(std::string_view key) const;
    std::string GetParam(std::string_view key) const;
    const HttpRequestMethodParams::Params& GetParams() const;

    HttpRequestDataParams& SetMethodParams(std::vector<HttpRequestMethodParams> list);
    const std::vector<HttpRequestMethodParams>& GetMethodParams() const { return m_methodParams; }

    // The method type, "{", every method's text in order, "}".
    std::string MakeToGraph() const;
    // `Query` and `Json` cover the first method only.
    std::string ToParamsString(FormatKind formatKind) const;

private:
    std::string m_methodType;
    std::vector<HttpRequestMethodParams> m_methodParams;
};

// Reserved for file uploads; nothing uses it.
class HttpRequestFileParams {
public:
    std::string GetData() const { return {}; }
    std::string GetFileName() const { return {}; }
};

// Appends `value` as a GraphQL string literal: quotes and backslashes escaped, control characters as
// \n, \r, \t or \u00XX, everything else (non-ASCII included) as it is.
void AppendGraphQLString(std::string_view value, std::string& out);

} // namespace Norvik::Network
