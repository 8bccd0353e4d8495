#include "network/HttpResponse.h"
#include "network/ReplyLimits.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/ReplyStorage.h"

#include <boost/json/parse.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

namespace Norvik::Network {

namespace {

using engine::json::Object;
using engine::json::Value;

// S read as text: a JSON string as it is, a number as its decimal digits; nullopt for anything else.
std::string StatusText(const Value& status) {
    if (auto s = status.if_string()) return std::string(*s);
    if (status.is_int64()) return std::to_string(status.get_int64());
    if (status.is_uint64()) return std::to_string(status.get_uint64());
    return engine::json::Serialize(status);
}

// Finding a member's text in a body that has already parsed, so a payload keeps the bytes it came in
// without being written out again. Each step returns the end of what it skipped, or npos.
constexpr std::size_t npos = std::string_view::npos;

std::size_t SkipBlanks(std::string_view t, std::size_t i) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\n' || t[i] == '\r' || t[i] == '\t')) ++i;
    return i;
}

// `i` at the opening quote; the index after the closing quote. `escaped` tells whether it held escapes.
std::size_t SkipString(std::string_view t, std::size_t i, bool& escaped) {
    escaped = false;
    for (++i; i < t.size(); ++i) {
        const char* quote = static_cast<const char*>(std::memchr(t.data() + i, '"', t.size() - i));
        if (!quote) return npos;
        std::size_t q = static_cast<std::size_t>(quote - t.data());
        std::size_t backslashes = 0;
        while (q - backslashes > i && t[q - backslashes - 1] == '\\') ++backslashes;
        if (backslashes) escaped = true;
        if (backslashes % 2 == 0) return q + 1;
        i = q;
    }
    return npos;
}

std::size_t SkipValue(std::string_view t, std::size_t i) {
    i = SkipBlanks(t, i);
    if (i >= t.size()) return npos;
    bool escaped = false;
    if (t[i] == '"') return SkipString(t, i, escaped);
    if (t[i] == '{' || t[i] == '[') {
        int depth = 0;
        while (i < t.size()) {
            const char c = t[i];
            if (c == '"') {
                i = SkipString(t, i, escaped);
                if (i == npos) return npos;
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            else if (c == '}' || c == ']') {
                if (--depth == 0) return i + 1;
            }
            ++i;
        }
        return npos;
    }
    while (i < t.size() && t[i] != ',' && t[i] != '}' && t[i] != ']' && t[i] != ' ' && t[i] != '\n' && t[i] != '\r' && t[i] != '\t') ++i;
    return i;
}

// The text of the member `key` of the object text `obj`; the last one when a key repeats, as the parsed
// tree keeps it. With `members`, the object's member count as parsed, the last member's value runs to the
// object's closing brace, so a payload that ends its envelope is not scanned at all. None when the key is
// missing or spelled with escapes.
std::optional<std::string_view> RawMember(std::string_view obj, std::string_view key, std::size_t members) {
    std::size_t i = SkipBlanks(obj, 0);
    std::size_t close = obj.find_last_not_of(" \n\r\t");
    if (i >= obj.size() || obj[i] != '{' || close == npos || obj[close] != '}') return std::nullopt;
    std::optional<std::string_view> found;
    i = SkipBlanks(obj, i + 1);
    for (std::size_t index = 0; i < obj.size() && obj[i] == '"'; ++index) {
        bool escaped = false;
        const std::size_t keyEnd = SkipString(obj, i, escaped);
        if (keyEnd == npos || escaped) return std::nullopt;
        const std::string_view name = obj.substr(i + 1, keyEnd - i - 2);
        i = SkipBlanks(obj, keyEnd);
        if (i >= obj.size() || obj[i] != ':') return std::nullopt;
        const std::size_t valueStart = SkipBlanks(obj, i + 1);
        if (index + 1 == members && name == key) {
            const std::size_t valueEnd = obj.find_last_not_of(" \n\r\t", close - 1);
            if (valueEnd == npos || valueEnd < valueStart) return std::nullopt;
            return obj.substr(valueStart, valueEnd + 1 - valueStart);
        }
        const std::size_t valueEnd = SkipValue(obj, valueStart);
        if (valueEnd == npos) return std::nullopt;
        if (name == key) found = obj.substr(valueStart, valueEnd - valueStart);
        i = SkipBlanks(obj, valueEnd);
        if (i < obj.size() && obj[i] == ',') i = SkipBlanks(obj, i + 1);
        else break;
    }
    return found;
}

// The status text of a reply, logged with the call and the member path when it is no whole 32-bit number
// (a string, `1e999`): such a reply is refused, and the log says where.
std::string CheckedStatus(HttpRequestKind kind, std::string_view path, const Value& status) {
    std::string text = StatusText(status);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        engine::Log("network").Warn("{}: {} is not a status number: {}", HttpRequestKindUtil::ToString(kind), path,
                                    text.size() > 40 ? text.substr(0, 40) + "..." : text);
    return text;
}

const Object* MemberObject(const Object& obj, std::string_view key) {
    const Value* v = obj.if_contains(key);
    return v ? v->if_object() : nullptr;
}

} // namespace

bool IsBlankText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

HttpResponse HttpDownload::Fail(std::string_view what) const {
    return HttpResponse(HttpStatusCode::ERROR_DOWNLOAD_TEXT_PARSE, fmt::format("{}.{}", HttpRequestKindUtil::ToString(Kind), what));
}

std::shared_ptr<const Value> HttpDownload::ParseBody() const {
    const std::size_t limit = HttpRequestKindUtil::VerifyLogin(Kind) ? ReplyLimits::LoginReplyValues : ReplyLimits::GameReplyValues;
    if (engine::json::HasMoreValuesThan(Txt, limit)) {
        engine::Log("network").Warn("{} reply refused: more than {} values", HttpRequestKindUtil::ToString(Kind), limit);
        return nullptr;
    }
    // One arena for the whole tree: a reply is read once and dropped whole. The tree is made in place,
    // since moving it into a value of another arena would copy it. The arena's blocks are those of earlier
    // replies, whose pages are already mapped.
    try {
        boost::system::error_code ec;
        auto root = std::make_shared<const Value>(boost::json::parse(Txt, ec, engine::json::MakeReplyStorage()));
        if (ec) return nullptr;
        return root;
    } catch (const std::exception&) {
        return nullptr;   // allocation failure; the parser reports everything else by code
    }
}

HttpResponse HttpDownload::Payload(HttpStatusCode status, const std::shared_ptr<const Value>& root, const Value* member,
                                   std::initializer_list<std::string_view> path) {
    HttpResponse response(status, {});
    if (!member || member->is_null()) return response;
    response.payload = std::shared_ptr<const Value>(root, member);
    std::optional<std::string_view> raw = Txt;
    const Value* at = root.get();
    for (std::string_view key : path) {
        const Object* obj = at ? at->if_object() : nullptr;
        if (!raw || !obj) {
            raw.reset();
            break;
        }
        // The envelope of a multi-query is the large one; its payload ends the body, so it is not scanned.
        // (Were its "data" key repeated, the text would run on to the closing brace; the payload tree
        // that the apply step reads is right either way.)
        raw = RawMember(*raw, key, path.size() == 1 ? obj->size() : 0);
        at = obj->if_contains(key);
    }
    if (!raw) {
        response.txt = engine::json::Serialize(*member);
        return response;
    }
    // The member's text is cut out of the body in place (the parsed tree holds copies of its strings):
    // a large reply is not copied a second time.
    const auto offset = static_cast<std::size_t>(raw->data() - Txt.data());
    const std::size_t length = raw->size();
    response.txt = std::move(Txt);
    Txt.clear();
    response.txt.resize(offset + length);
    response.txt.erase(0, offset);
    return response;
}

HttpResponse HttpDownload::Parse() {
    auto parsed = ParseBody();
    const Object* root = parsed ? parsed->if_object() : nullptr;
    if (!root) return Fail("Parse : jResponse is null");
    const Object* data = MemberObject(*root, "data");
    if (!data) return Fail("Parse : data is null");
    const std::string& name = DataParams.GetMethod();
    const Object* method = MemberObject(*data, name);
    if (!method) return Fail(fmt::format("Parse : data.{} is null", name));
    const Value* status = method->if_contains("status");
    if (!status || status->is_null()) return Fail("Parse : method.status is null");
    return Payload(HttpStatusUtil::ToEnum(CheckedStatus(Kind, fmt::format("data.{}.status", name), *status)), parsed,
                   method->if_contains("data"), {"data", name, "data"});
}

HttpResponse HttpDownloadLogin::Parse() {
    (void)m_responseCode;
    auto parsed = ParseBody();
    const Object* root = parsed ? parsed->if_object() : nullptr;
    if (!root) return Fail("Parser : jResponse is null");
    const Object* data = MemberObject(*root, "data");
    if (!data) return Fail("Parser : data is null");
    const Object* login = MemberObject(*data, "login");
    if (!login) return Fail("Parser : data.login is null");
    const Value* status = login->if_contains("status");
    if (!status || status->is_null()) return Fail("Parser : login.status is null");
    return Payload(HttpStatusUtil::LoginToEnm(CheckedStatus(Kind, "data.login.status", *status)), parsed, login->if_contains("data"),
                   {"data", "login", "data"});
}

HttpResponse HttpDownloadMultiQuery::Parse() {
    auto parsed = ParseBody();
    const Object* root = parsed ? parsed->if_object() : nullptr;
    if (!root) return Fail("Parser : jResponse is null");
    const Value* dataValue = root->if_contains("data");
    const Object* data = dataValue ? dataValue->if_object() : nullptr;
    if (!data) return Fail("Parser : jData is null");
    for (const auto& method : DataParams.GetMethodParams()) {
        const Object* entry = MemberObject(*data, method.GetMethod());
        if (!entry) return Fail(fmt::format("Parser : jData[{}]  is null", method.GetMethod()));
        const Value* status = entry->if_contains("status");
        if (!status || status->is_null()) return Fail(fmt::format("Parser : {}.status is null", method.GetMethod()));
    }
    return Payload(HttpStatusCode::SUCCESS, parsed, dataValue, {"data"});
}

HttpResponse HttpDownloadFactory::Create(HttpRequestKind kind, const HttpRequestDataParams& dataParams, std::string_view text,
                                         int64_t responseCode) {
    if (IsBlankText(text)) return HttpResponse(HttpStatusCode::ERROR_DOWNLOAD_TEXT_PARSE, {});
    if (HttpRequestKindUtil::VerifyLogin(kind)) return HttpDownloadLogin(kind, dataParams, std::string(text), responseCode).Parse();
    if (HttpRequestKindUtil::IsMultiQuery(kind)) return HttpDownloadMultiQuery(kind, dataParams, std::string(text)).Parse();
    return HttpDownload(kind, dataParams, std::string(text)).Parse();
}

} // namespace Norvik::Network
