#include "network/HttpResponse.h"

#include "engine/json/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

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

// The member "data" of a method object as JSON text; empty when it is absent or null.
std::string PayloadText(const Object& method) {
    const Value* d = method.if_contains("data");
    if (!d || d->is_null()) return {};
    return engine::json::Serialize(*d);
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

HttpResponse HttpDownload::Parse() {
    auto parsed = engine::json::Parse(Txt);
    const Object* root = parsed ? parsed->if_object() : nullptr;
    if (!root) return Fail("Parse : jResponse is null");
    const Object* data = MemberObject(*root, "data");
    if (!data) return Fail("Parse : data is null");
    const std::string& name = DataParams.GetMethod();
    const Object* method = MemberObject(*data, name);
    if (!method) return Fail(fmt::format("Parse : data.{} is null", name));
    const Value* status = method->if_contains("status");
    if (!status || status->is_null()) return Fail("Parse : method.status is null");
    return HttpResponse(HttpStatusUtil::ToEnum(StatusText(*status)), PayloadText(*method));
}

HttpResponse HttpDownloadLogin::Parse() {
    (void)m_responseCode;
    auto parsed = engine::json::Parse(Txt);
    const Object* root = parsed ? parsed->if_object() : nullptr;
    if (!root) return Fail("Parser : jResponse is null");
    const Object* data = MemberObject(*root, "data");
    if (!data) return Fail("Parser : data is null");
    const Object* login = MemberObject(*data, "login");
    if (!login) return Fail("Parser : data.login is null");
    const Value* status = login->if_contains("status");
    if (!status || status->is_null()) return Fail("Parser : login.status is null");
    return HttpResponse(HttpStatusUtil::LoginToEnm(StatusText(*status)), PayloadText(*login));
}

HttpResponse HttpDownloadMultiQuery::Parse() {
    auto parsed = engine::json::Parse(Txt);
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
    return HttpResponse(HttpStatusCode::SUCCESS, engine::json::Serialize(*dataValue));
}

HttpResponse HttpDownloadFactory::Create(HttpRequestKind kind, const HttpRequestDataParams& dataParams, std::string_view text,
                                         int64_t responseCode) {
    if (IsBlankText(text)) return HttpResponse(HttpStatusCode::ERROR_DOWNLOAD_TEXT_PARSE, {});
    if (HttpRequestKindUtil::VerifyLogin(kind)) return HttpDownloadLogin(kind, dataParams, std::string(text), responseCode).Parse();
    if (HttpRequestKindUtil::IsMultiQuery(kind)) return HttpDownloadMultiQuery(kind, dataParams, std::string(text)).Parse();
    return HttpDownload(kind, dataParams, std::string(text)).Parse();
}

} // namespace Norvik::Network
