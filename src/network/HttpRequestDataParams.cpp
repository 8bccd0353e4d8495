#include "network/HttpRequestDataParams.h"

#include "engine/json/Json.h"

#include <algorithm>

namespace Norvik::Network {

void AppendGraphQLString(std::string_view value, std::string& out) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out.push_back('"');
    for (char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 0xF]);
                } else {
                    out.push_back(ch);
                }
        }
    }
    out.push_back('"');
}

// ---- HttpRequestMethodParams ----

HttpRequestMethodParams& HttpRequestMethodParams::SetMethod(std::string name) {
    m_method = std::move(name);
    return *this;
}

HttpRequestMethodParams& HttpRequestMethodParams::AddParam(std::string_view key, std::string_view value) {
    auto it = std::find_if(m_params.begin(), m_params.end(), [&](const auto& p) { return p.first == key; });
    if (it != m_params.end()) it->second = std::string(value);
    else m_params.emplace_back(std::string(key), std::string(value));
    return *this;
}

HttpRequestMethodParams& HttpRequestMethodParams::AddParam(std::string_view key, int32_t value) {
    return AddParam(key, std::string_view(std::to_string(value)));
}

HttpRequestMethodParams& HttpRequestMethodParams::AddParam(std::string_view key, int64_t value) {
    return AddParam(key, std::string_view(std::to_string(value)));
}

bool HttpRequestMethodParams::ExistsParam(std::string_view key) const {
    return std::any_of(m_params.begin(), m_params.end(), [&](const auto& p) { return p.first == key; });
}

std::string HttpRequestMethodParams::FindParam(std::string_view key) const {
    for (const auto& [k, v] : m_params)
        if (k == key) return v;
    return {};
}

void HttpRequestMethodParams::AppendGraph(std::string& out) const {
    out += m_method;
    if (m_params.empty()) {
        out.push_back(' ');
        return;
    }
    out.push_back('(');
    bool first = true;
    for (const auto& [key, value] : m_params) {
        if (!first) out.push_back(' ');
        first = false;
        out += key;
        out += " : ";
        AppendGraphQLString(value, out);
    }
    out.push_back(')');
}

std::string HttpRequestMethodParams::MakeToGraph() const {
    std::string out;
    AppendGraph(out);
    return out;
}

std::string HttpRequestMethodParams::MakeToQuery() const {
    std::string out;
    for (const auto& [key, value] : m_params) {
        if (!out.empty()) out.push_back('&');
        out += key;
        out.push_back('=');
        out += value;
    }
    return out;
}

std::string HttpRequestMethodParams::MakeToJson() const {
    std::string out = "{ ";
    bool first = true;
    for (const auto& [key, value] : m_params) {
        if (!first) out += ", ";
        first = false;
        engine::json::AppendQuoted(key, out);
        out += " : ";
        engine::json::AppendQuoted(value, out);
    }
    out += " }";
    return out;
}

std::string HttpRequestMethodParams::ToParamsString(FormatKind formatKind) const {
    switch (formatKind) {
        case FormatKind::Query: return MakeToQuery();
        case FormatKind::Graph: return MakeToGraph();
        default: return MakeToJson();
    }
}

// ---- HttpRequestDataParams ----

HttpRequestDataParams& HttpRequestDataParams::SetMethodType(std::string methodType) {
    m_methodType = std::move(methodType);
    return *this;
}

HttpRequestDataParams& HttpRequestDataParams::SetMethod(std::string name) {
    GetFirst().SetMethod(std::move(name));
    return *this;
}

const std::string& HttpRequestDataParams::GetMethod() const { return GetFirst().GetMethod(); }

HttpRequestMethodParams& HttpRequestDataParams::GetFirst() {
    if (m_methodParams.empty()) m_methodParams.emplace_back();
    return m_methodParams.front();
}

const HttpRequestMethodParams& HttpRequestDataParams::GetFirst() const {
    static const HttpRequestMethodParams kEmpty;
    return m_methodParams.empty() ? kEmpty : m_methodParams.front();
}

HttpRequestDataParams& HttpRequestDataParams::AddParam(std::string_view key, std::string_view value) {
    GetFirst().AddParam(key, value);
    return *this;
}

HttpRequestDataParams& HttpRequestDataParams::AddParam(std::string_view key, int32_t value) {
    GetFirst().AddParam(key, value);
    return *this;
}

HttpRequestDataParams& HttpRequestDataParams::AddParam(std::string_view key, int64_t value) {
    GetFirst().AddParam(key, value);
    return *this;
}

bool HttpRequestDataParams::ExistsParam(std::string_view key) const { return GetFirst().ExistsParam(key); }
std::string HttpRequestDataParams::GetParam(std::string_view key) const { return GetFirst().FindParam(key); }
const HttpRequestMethodParams::Params& HttpRequestDataParams::GetParams() const { return GetFirst().GetParams(); }

HttpRequestDataParams& HttpRequestDataParams::SetMethodParams(std::vector<HttpRequestMethodParams> list) {
    m_methodParams = std::move(list);
    return *this;
}

std::string HttpRequestDataParams::MakeToGraph() const {
    std::string out = m_methodType;
    out.push_back('{');
    for (const auto& method : m_methodParams) method.AppendGraph(out);
    out.push_back('}');
    return out;
}

std::string HttpRequestDataParams::ToParamsString(FormatKind formatKind) const {
    if (formatKind == FormatKind::Graph) return MakeToGraph();
    return GetFirst().ToParamsString(formatKind);
}

} // namespace Norvik::Network
