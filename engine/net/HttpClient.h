#pragma once
// Asynchronous HTTP client over one libcurl multi handle (connections are reused between requests).
// Replies other than to HEAD may come compressed (gzip, deflate; curl decodes them); redirects are never
// followed.
// Everything runs on the thread that calls `Poll`, the main thread: transfers advance and callbacks run
// only inside `Poll`, which the world calls once a frame. Owned by the world; ending it drops every
// transfer in flight without calling its callback.
#include "engine/net/HttpHeaders.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {

enum class HttpMethodKind : int { Get = 0, Post = 1, Head = 2 };

// What went wrong in transport; `None` also when the server answered with an error status. `Timeout`
// covers the whole-transfer limit and the stall limit; `Tls` a refused or failed TLS handshake;
// `TooLarge` a reply body over the client's limit; `InvalidRequest` a request refused before sending.
enum class HttpErrorKind : int {
    None = 0,
    Connect = 1,
    Dns = 2,
    Timeout = 3,
    Aborted = 4,
    Other = 5,
    Tls = 6,
    TooLarge = 7,
    InvalidRequest = 8,
};

std::string_view ToString(HttpErrorKind kind);

using HttpFormFields = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes like `curl_easy_escape`: letters, digits and "-._~" stay, every other byte is %XX.
std::string UrlEscape(std::string_view text);
// "k1=v1&k2=v2" with keys and values escaped, in the given order.
std::string EncodeForm(const HttpFormFields& fields);

struct HttpRequest {
    HttpMethodKind method = HttpMethodKind::Get;
    std::string url;
    // Sent in this order. A field with an empty value is sent empty ("Cookie:"), not left out. A name or
    // value holding CR, LF or NUL fails the request as `InvalidRequest` before anything is sent.
    HttpHeaders headers;
    std::string body;
    // Whole-transfer limit; zero means none.
    std::chrono::milliseconds timeout{0};
    // No byte moved for this long fails the transfer as `Timeout`; unset: the client's `stallLimit`;
    // zero: none for this transfer.
    std::optional<std::chrono::milliseconds> stallLimit;
    // A transfer slower than `bytesPerSecond` for `over` fails as `Timeout` (a server that drip-feeds a
    // file would otherwise hold it up to its whole-transfer limit); zero rate: no such floor.
    struct MinimumRate {
        long bytesPerSecond = 0;
        std::chrono::seconds over{0};
    };
    MinimumRate minimumRate;
    // Largest reply body, counted both as it arrives and after decoding (a small compressed body may
    // decode to gigabytes); a bigger one fails as `TooLarge` as soon as it passes the limit. Unset: the
    // client's `maxBodyBytes`; zero: none for this transfer.
    std::optional<int64_t> maxBodyBytes;
    // When set, a GET streams its body into this file: a temporary file next to it with a unique name is
    // renamed over it on a 2xx reply and removed on every failure, so the target is never half written.
    std::filesystem::path downloadPath;

    static HttpRequest Get(std::string url);
    static HttpRequest Head(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    // URL-encoded form; sets "Content-Type: application/x-www-form-urlencoded" first.
    static HttpRequest PostForm(std::string url, const HttpFormFields& fields);
    static HttpRequest Download(std::string url, std::filesystem::path target);
};

struct HttpResponse {
    HttpErrorKind error = HttpErrorKind::None;
    // A short description of the transport failure for logs (curl's own words: why a certificate was
    // refused, say); empty on success.
    std::string errorText;
    // 0 when no response line arrived.
    long status = 0;
    // Every response field in arrival order (of the final response when there were interim ones).
    HttpHeaders headers;
    // Empty for downloads to a file.
    std::string body;
    // Set for downloads that were stored.
    std::filesystem::path savedPath;

    bool IsNetworkError() const { return error != HttpErrorKind::None; }
    bool IsHttpError() const { return error == HttpErrorKind::None && status >= 400; }
    bool IsSuccess() const { return error == HttpErrorKind::None && status >= 200 && status < 300; }
};

// Why a reply cannot be used, for a log line: the transfer's failure, "HTTP status N", or "empty reply"
// for a success whose body is blank.
std::string DescribeFailure(const HttpResponse& response);

class HttpClient;

// The caller's view of one transfer: poll it (`IsDone`, `Progress`) from a routine or wait for the
// callback. Stays valid after the client ends; it then reads as done and aborted.
class HttpTransfer {
public:
    bool IsDone() const { return m_done; }
    // 0..1 of the expected body size (0 while unknown); 1 once done.
    float Progress() const;
    int64_t BytesReceived() const { return m_received; }
    // -1 while the size is unknown.
    int64_t BytesExpected() const { return m_expected; }
    // Meaningful once `IsDone`.
    const HttpResponse& Response() const { return m_response; }
    const HttpRequest& Request() const { return m_request; }
    // Stops the transfer; it completes as `Aborted` at the next `Poll`. Nothing happens once done.
    void Abort();

private:
    friend class HttpClient;
    HttpRequest m_request;
    HttpResponse m_response;
    std::function<void(const HttpResponse&)> m_onDone;
    HttpClient* m_client = nullptr;
    bool m_done = false;
    int64_t m_received = 0;
    int64_t m_expected = -1;
    uint64_t m_id = 0;
};

using HttpHandle = std::shared_ptr<HttpTransfer>;

struct HttpClientOptions {
    // Certificate bundle for https; empty uses `DefaultCaFile()`, or the system's when that is empty.
    std::string caFile;
    // A started transfer that moves no byte either way for this long fails as `Timeout`, whatever its
    // whole-transfer limit (checked in `Poll`); zero turns it off.
    std::chrono::milliseconds stallLimit{30000};
    // Largest reply body, in memory or to a file, received or decoded; a bigger one fails as `TooLarge`.
    // Zero: no limit.
    int64_t maxBodyBytes = 512LL * 1024 * 1024;
    // Limit of parallel connections to one host; transfers beyond it wait in the client.
    long maxConnectionsPerHost = 8;
    std::string userAgent = "norvik";
};

class HttpClient {
public:
    explicit HttpClient(HttpClientOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the transfer at once; `onDone` runs from a later `Poll`, exactly once (also when aborted).
    HttpHandle Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone = {});
    void Abort(const HttpHandle& handle);
    void AbortAll();

    // Advances every transfer without blocking, then completes the finished ones and runs their
    // callbacks in completion order. Callbacks may send new requests.
    void Poll();
    // Blocks up to `timeout` until a transfer has work to do; for tools, tests and benchmarks that have
    // no frame loop. Call `Poll` afterwards.
    void Wait(std::chrono::milliseconds timeout);
    // Transfers started and not yet completed.
    size_t ActiveCount() const;

private:
    friend class HttpTransfer;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine::net
