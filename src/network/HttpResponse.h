#pragma once
// The parsed reply of a server call (`HttpResponse`: a status and the call's payload as JSON text) and
// the three parsers of the reply envelopes: single game call, multi-query and login form. A parser never
// throws: a malformed reply becomes status 5 with a description for the log.
#include "network/HttpRequestDataParams.h"
#include "network/HttpRequestKind.h"
#include "network/HttpStatusCode.h"

#include "engine/json/Json.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvik::Network {

// Base of reply records.
class HttpResponseHeader {
public:
    virtual ~HttpResponseHeader() = default;
};

class HttpResponse : public HttpResponseHeader {
public:
    HttpResponse() = default;
    HttpResponse(HttpStatusCode status, std::string text) : statusCode(status), txt(std::move(text)) {}

    HttpStatusCode statusCode = HttpStatusCode::SUCCESS;
    // The payload JSON text on success; empty or a failure description otherwise.
    std::string txt;
    // The parsed payload that `txt` holds, kept by the parser so the apply step reads the reply without
    // parsing it again; null when the reply was not parsed here (or has no payload).
    std::shared_ptr<const engine::json::Value> payload;
    // Always absent.
    std::optional<std::vector<uint8_t>> data;
    // The call-specific result an apply step attaches.
    std::any extra;
};

// Parser of a single game call's reply: {"data":{"<method>":{"status":S,"data":D}}}.
class HttpDownload {
public:
    HttpDownload(HttpRequestKind kind, const HttpRequestDataParams& dataParams, std::string txt)
        : Kind(kind), DataParams(dataParams), Txt(std::move(txt)) {}
    virtual ~HttpDownload() = default;

    virtual HttpResponse Parse();

    HttpRequestKind Kind;
    const HttpRequestDataParams& DataParams;
    std::string Txt;
    std::optional<std::vector<uint8_t>> Data;

protected:
    HttpResponse Fail(std::string_view what) const;
    // The body as a JSON tree; null when it does not parse.
    std::shared_ptr<const engine::json::Value> ParseBody() const;
    // A reply carrying `member` (null or absent: no payload) as its payload, whose text is `member`'s
    // text as the body holds it at `path`. The body is read once, so it is handed over as that text.
    HttpResponse Payload(HttpStatusCode status, const std::shared_ptr<const engine::json::Value>& root,
                         const engine::json::Value* member, std::initializer_list<std::string_view> path);
};

// Parser of login replies: {"data":{"login":{"status":S,"data":D}}}; S becomes S + 10000 unless 100.
class HttpDownloadLogin : public HttpDownload {
public:
    HttpDownloadLogin(HttpRequestKind kind, const HttpRequestDataParams& dataParams, std::string txt, int64_t responseCode)
        : HttpDownload(kind, dataParams, std::move(txt)), m_responseCode(responseCode) {}
    HttpResponse Parse() override;

private:
    int64_t m_responseCode;
};

// Parser of multi-query replies: "data" holds one {"status","data"} member per requested method.
class HttpDownloadMultiQuery : public HttpDownload {
public:
    using HttpDownload::HttpDownload;
    HttpResponse Parse() override;
};

class HttpDownloadFactory {
public:
    // A blank text gives status 5; otherwise the parser of the kind (login 1 to 11, multi-query 13 to 15,
    // every other kind a single call).
    static HttpResponse Create(HttpRequestKind kind, const HttpRequestDataParams& dataParams, std::string_view text,
                               int64_t responseCode);
};

bool IsBlankText(std::string_view text);

} // namespace Norvik::Network
