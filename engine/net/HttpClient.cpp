/*
 * Runs HTTP transfers on one curl multi handle, driven by the caller's thread. Send builds an
 * Active record and puts it in the active map; Poll lets curl move bytes through the static
 * callbacks, moves ended transfers to the finished list and then runs their callbacks. Failures
 * found in Send and aborts join the same list, so a callback runs from Poll and not from inside
 * Send or Abort. The client takes no locks, so it and its handles belong to one thread. Poll must
 * be called repeatedly for transfers to advance; Wait merely sleeps until there may be something
 * to do.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/net/TlsSettings.h"
#include "engine/net/Url.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <random>
#include <unordered_map>

namespace engine::net {

namespace {

const Log s_log("http");

// The client constructor calls this before curl_multi_init. Constructors racing on several threads
// wait in call_once until the first has finished the initialisation.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Judges the transfer, not the HTTP status: a 404 that arrives whole is CURLE_OK and so gives
// None. Codes not listed fall to Other.
HttpErrorKind ErrorKindOf(CURLcode code) {
    switch (code) {
    case CURLE_OK: return HttpErrorKind::None;
    case CURLE_COULDNT_CONNECT: return HttpErrorKind::Connect;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpErrorKind::Dns;
    case CURLE_OPERATION_TIMEDOUT: return HttpErrorKind::Timeout;
    case CURLE_ABORTED_BY_CALLBACK: return HttpErrorKind::Aborted;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS: return HttpErrorKind::Tls;
    case CURLE_FILESIZE_EXCEEDED: return HttpErrorKind::TooLarge;
    default: return HttpErrorKind::Other;
    }
}

// The process id separates processes, the counter separates downloads within one, and the seed
// separates runs that get the same process id. With pid 812 and seed 0x1f2e the first call gives
// ".part-812-0-1f2e".
std::string UniqueSuffix() {
    static std::atomic<uint64_t> counter{0};
    static const uint64_t seed = std::random_device{}();
    return fmt::format(".part-{}-{}-{:x}", static_cast<long>(getpid()), counter.fetch_add(1), seed);
}

} // namespace

std::string_view ToString(HttpErrorKind kind) {
    switch (kind) {
    case HttpErrorKind::None: return "none";
    case HttpErrorKind::Connect: return "connect";
    case HttpErrorKind::Dns: return "dns";
    case HttpErrorKind::Timeout: return "timeout";
    case HttpErrorKind::Aborted: return "aborted";
    case HttpErrorKind::Other: return "other";
    case HttpErrorKind::Tls: return "tls";
    case HttpErrorKind::TooLarge: return "too large";
    case HttpErrorKind::InvalidRequest: return "invalid request";
    }
    // Reached only by a value outside the named kinds. With no default in the switch, compilers
    // can warn when a new kind is not handled.
    return "other";
}

// For a reply the caller has already judged unusable: a successful one falls through to "empty
// reply" without a look at its body.
std::string DescribeFailure(const HttpResponse& response) {
    if (response.IsNetworkError()) return response.errorText.empty() ? std::string(ToString(response.error)) : response.errorText;
    if (!response.IsSuccess()) return "HTTP status " + std::to_string(response.status);
    return "empty reply";
}

// Works byte by byte, so UTF-8 text becomes one escape per byte: "a b" gives "a%20b", and the two
// bytes C3 A9 give "%C3%A9". The size reserved is a lower bound, as an escaped byte takes three
// characters.
std::string UrlEscape(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The byte must be unsigned: where char is signed, bytes from 0x80 up would be negative and
    // the shift below would index outside the hex table.
    for (unsigned char c : text) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                    c == '_' || c == '~';
        if (keep) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// Escaping both parts keeps a '&' or '=' inside a value from being read as a separator. Fields
// ("q", "a b") and ("n", "1") give "q=a%20b&n=1"; a space is written as %20, not '+'.
std::string EncodeForm(const HttpFormFields& fields) {
    std::string out;
    for (auto& [key, value] : fields) {
        // Text in the output means a field came before, even one with an empty key and value,
        // since its '=' was still written.
        if (!out.empty()) out.push_back('&');
        out += UrlEscape(key);
        out.push_back('=');
        out += UrlEscape(value);
    }
    return out;
}

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::Head(std::string url) {
    HttpRequest r;
    r.method = HttpMethodKind::Head;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    HttpRequest r;
    r.method = HttpMethodKind::Post;
    r.url = std::move(url);
    r.body = std::move(body);
    // With an empty type no field is added here, and curl then sends its own default for a POST,
    // application/x-www-form-urlencoded.
    if (!contentType.empty()) r.headers.Add("Content-Type", std::move(contentType));
    return r;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFormFields& fields) {
    return Post(std::move(url), EncodeForm(fields), "application/x-www-form-urlencoded");
}

// The path is what makes it a download: Send sees it and opens a temporary file, and the body goes
// there instead of into the response.
HttpRequest HttpRequest::Download(std::string url, std::filesystem::path target) {
    HttpRequest r = Get(std::move(url));
    r.downloadPath = std::move(target);
    return r;
}

// Counts bytes as they arrive, before decoding, against the announced length: 250 of 1000 gives
// 0.25. Without a known length it stays 0 until the end, and a transfer that failed also reads 1
// once it is done.
float HttpTransfer::Progress() const {
    if (m_done) return 1.0f;
    if (m_expected <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(m_received) / static_cast<float>(m_expected));
}

// One transfer between `Send` and its completion.
struct Active {
    // Shared ownership: the transfer runs on, and the request stays alive for curl, even if the
    // caller drops its handle.
    HttpHandle handle;
    CURL* easy = nullptr;
    // curl keeps the pointer and does not copy the list, so it is freed only after the easy handle
    // has left the multi handle.
    curl_slist* headers = nullptr;
    // Set for downloads alone; OnBody chooses between the file and the in-memory body by it.
    FILE* file = nullptr;
    // Emptied once the file has been renamed to its target, so that Release finds nothing to
    // delete.
    std::filesystem::path tempPath;
    // Bytes handed to OnBody, that is after decoding; OnProgress checks the undecoded count
    // against the same limit.
    int64_t bodyBytes = 0;
    // Zero or less means no limit.
    int64_t maxBodyBytes = 0;
    // Records why a callback stopped the transfer, as curl's own code would say just a write error
    // or an abort; Complete turns it into TooLarge.
    bool tooLarge = false;
    std::chrono::milliseconds stallLimit{0};
    // When a byte last moved (or the transfer started); unset while the transfer waits for a connection.
    std::chrono::steady_clock::time_point lastActivity{};
    curl_off_t seenDown = 0;
    curl_off_t seenUp = 0;
    // curl writes here while the easy handle is in use, so this record must stay at one address
    // until Release.
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

// Header text comes partly from servers (tokens, the session cookie): a line break in it would add
// fields or a second request, and curl would cut the line at a NUL.
bool IsSafeHeaderText(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos; }

} // namespace

// A transfer sits in `active` while curl works on it, then in `finished` until Deliver takes it.
// Whatever removes it from `active` must release its curl handle and queue its handle in
// `finished`, or its callback would not run.
struct HttpClient::Impl {
    HttpClientOptions options;
    CURLM* multi = nullptr;
    // Easy handles kept for reuse; they still carry the options of their last transfer until
    // TakeEasy resets them.
    std::vector<CURL*> idle;
    std::unordered_map<uint64_t, std::unique_ptr<Active>> active;
    std::vector<HttpHandle> finished; // completed, callbacks not run yet
    uint64_t nextId = 1;
    // Set for the whole of Poll, so a callback that calls Poll again gets an immediate return.
    bool polling = false;

    // curl ends the transfer when the returned count differs from the one it passed, so a short
    // write to a full disk fails the download too. With a limit of 1000 and two chunks of 600, the
    // second brings the count to 1200 and is refused whole; the first stays stored.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* a = static_cast<Active*>(user);
        size_t n = size * count;
        a->bodyBytes += static_cast<int64_t>(n);
        if (a->maxBodyBytes > 0 && a->bodyBytes > a->maxBodyBytes) {
            a->tooLarge = true;
            return 0; // ends the transfer
        }
        if (a->file) return std::fwrite(data, 1, n, a->file);
        a->handle->m_response.body.append(data, n);
        return n;
    }

    // curl passes one complete header line per call, the status line and the closing blank line
    // included. "Content-Type: text/html \r\n" becomes "Content-Type" and "text/html"; the split
    // is at the first colon, so a value may hold more of them.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* a = static_cast<Active*>(user);
        size_t n = size * count;
        std::string_view line(data, n);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        auto& headers = a->handle->m_response.headers;
        if (line.starts_with("HTTP/")) {
            headers.Clear(); // a new response starts (after a 100 Continue, say)
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
            headers.Add(std::string(line.substr(0, colon)), std::string(value));
        }
        // Lines that were skipped must be accepted as well, since another count would end the
        // transfer.
        return n;
    }

    static int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t ulNow) {
        auto* a = static_cast<Active*>(user);
        // The first call starts the stall clock even though no byte has moved, so time spent
        // connecting counts. After that a change in either direction restarts it, which keeps a
        // long upload from looking stalled.
        if (a->lastActivity == std::chrono::steady_clock::time_point{} || dlNow != a->seenDown || ulNow != a->seenUp) {
            a->lastActivity = std::chrono::steady_clock::now();
            a->seenDown = dlNow;
            a->seenUp = ulNow;
        }
        // Bytes as they arrive, before any decoding: an endless or oversized body ends here even while
        // it decodes to little.
        if (a->maxBodyBytes > 0 && dlNow > a->maxBodyBytes) {
            a->tooLarge = true;
            return 1; // ends the transfer
        }
        a->handle->m_received = dlNow;
        // curl gives 0 while the length is unknown; a length already learnt is kept.
        if (dlTotal > 0) a->handle->m_expected = dlTotal;
        return 0;
    }

    CURL* TakeEasy() {
        if (idle.empty()) return curl_easy_init();
        CURL* easy = idle.back();
        idle.pop_back();
        // Clears the last transfer's options, whose callback pointers lead to an Active record
        // that is gone by now.
        curl_easy_reset(easy);
        return easy;
    }

    // Gives back what the transfer holds. The easy handle leaves the multi handle first, because
    // curl may use the header list and the Active record's buffers until then.
    void Release(Active& a, bool keepFile) {
        curl_multi_remove_handle(multi, a.easy);
        if (idle.size() < 16) {
            idle.push_back(a.easy);
        } else {
            curl_easy_cleanup(a.easy);
        }
        a.easy = nullptr;
        curl_slist_free_all(a.headers);
        a.headers = nullptr;
        if (a.file) {
            std::fclose(a.file);
            a.file = nullptr;
        }
        if (!keepFile && !a.tempPath.empty()) {
            std::error_code ec;
            // The error code overload does not throw for a failed removal, and the result is
            // ignored: a leftover file must not stop the clean-up.
            std::filesystem::remove(a.tempPath, ec);
        }
    }

    // Only queues the handle. A Send that fails therefore still returns its handle before the
    // callback runs, in a later Deliver.
    void Fail(const HttpHandle& h, HttpErrorKind kind, std::string text) {
        h->m_response.error = kind;
        h->m_response.errorText = std::move(text);
        finished.push_back(h);
    }

    bool OpenTempFile(Active& a) {
        const auto& target = a.handle->m_request.downloadPath;
        std::error_code ec;
        // The error is not looked at here: if the directory is missing, the open below fails and
        // reports it.
        if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
        a.tempPath = target;
        // Appends to the file name without a separator, so the temporary file lies beside its
        // target and the later rename stays within one directory.
        a.tempPath += UniqueSuffix();
        // O_EXCL makes the open fail if the name exists, rather than write into another file.
        int fd = ::open(a.tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        a.file = ::fdopen(fd, "wb");
        if (!a.file) {
            ::close(fd);
            return false;
        }
        return true;
    }

    // Closes the temporary file and moves it over the target; false when any step fails.
    bool StoreDownload(Active& a) {
        // fflush passes stdio's buffer to the kernel and fsync passes it on to the disk. Both come
        // before the rename, so that a crash does not leave the target's name on a half-written
        // file.
        bool ok = std::fflush(a.file) == 0 && ::fsync(::fileno(a.file)) == 0;
        // The close stands first in the condition so that it runs even after a failed flush; it
        // can also report a write error of its own.
        ok = (std::fclose(a.file) == 0) && ok;
        a.file = nullptr;
        if (!ok) return false;
        std::error_code ec;
        // Replaces an existing target in one step, so a reader sees either the old file or the
        // complete new one.
        std::filesystem::rename(a.tempPath, a.handle->m_request.downloadPath, ec);
        if (ec) return false;
        a.tempPath.clear();
        return true;
    }

    // Expects a record already taken out of `active`. The status and error text are read before
    // Release, which gives the easy handle up for reuse.
    void Complete(Active& a, CURLcode code) {
        auto& h = a.handle;
        auto& res = h->m_response;
        long status = 0;
        curl_easy_getinfo(a.easy, CURLINFO_RESPONSE_CODE, &status);
        res.status = status;
        res.error = ErrorKindOf(code);
        // The buffer usually holds more detail than the general text for the code, but curl may
        // leave it empty.
        if (code != CURLE_OK) res.errorText = a.errorBuffer[0] ? std::string(a.errorBuffer) : std::string(curl_easy_strerror(code));
        // Overrides the kind set above: a stop by OnBody arrives as a write error (Other) and one
        // by OnProgress as Aborted. A declared length over the limit comes as
        // CURLE_FILESIZE_EXCEEDED.
        if (a.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            res.error = HttpErrorKind::TooLarge;
            res.errorText = fmt::format("the reply body is over the size limit of {} bytes", a.maxBodyBytes);
        }
        bool stored = false;
        // The body of an unsuccessful reply went into the temporary file too; it is not moved to
        // the target, and Release deletes it.
        if (a.file && res.IsSuccess()) {
            stored = StoreDownload(a);
            if (stored) {
                res.savedPath = h->m_request.downloadPath;
            } else {
                res.error = HttpErrorKind::Other;
                res.errorText = "could not store the downloaded file";
            }
        }
        if (res.error == HttpErrorKind::TooLarge) {
            s_log.Warn("{} refused: {}", UrlForLog(h->m_request.url), res.errorText);
        } else if (res.error == HttpErrorKind::Timeout) {
            // A wait that ran out is said where it happened, whoever asked.
            s_log.Warn("{} timed out: {}", UrlForLog(h->m_request.url), res.errorText);
        } else if (res.error != HttpErrorKind::None) {
            s_log.Debug("{} failed: {} ({})", UrlForLog(h->m_request.url), ToString(res.error), res.errorText);
        }
        Release(a, stored);
        finished.push_back(h);
    }

    // An id no longer in the map has already completed or been aborted, so a second abort does
    // nothing. Moving the record out before erasing keeps it alive through Release.
    void Abort(uint64_t id) {
        auto it = active.find(id);
        if (it == active.end()) return;
        auto a = std::move(it->second);
        active.erase(it);
        Release(*a, false);
        Fail(a->handle, HttpErrorKind::Aborted, "aborted");
    }

    // Fails every started transfer that moved nothing for the stall limit. Runs right after a perform,
    // so bytes that waited in the socket during a long frame count before the check.
    void FailStalled() {
        const auto now = std::chrono::steady_clock::now();
        // Ids are collected first because erasing from the map inside the loop would invalidate
        // its iterator. With a limit of 5000 ms and the last byte at 10.0 s, a check at 14.9 s
        // passes and one at 15.0 s fails the transfer.
        std::vector<uint64_t> stalled;
        for (auto& [id, a] : active) {
            if (a->stallLimit.count() > 0 && a->lastActivity != std::chrono::steady_clock::time_point{} &&
                now - a->lastActivity >= a->stallLimit) {
                stalled.push_back(id);
            }
        }
        for (uint64_t id : stalled) {
            auto it = active.find(id);
            auto a = std::move(it->second);
            active.erase(it);
            Release(*a, false);
            s_log.Warn("{} stalled: no data for {} ms", UrlForLog(a->handle->m_request.url), a->stallLimit.count());
            Fail(a->handle, HttpErrorKind::Timeout, fmt::format("no data for {} ms", a->stallLimit.count()));
        }
    }

    // Advances every transfer and completes the finished ones.
    void Perform();

    void Deliver() {
        // Callbacks may send new requests, which land in `finished` only after the next perform.
        auto batch = std::move(finished);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly before
        // callbacks can add to it.
        finished.clear();
        for (auto& h : batch) {
            // Set before the callback runs, so that inside it the transfer already counts as done
            // and aborting it does nothing.
            h->m_done = true;
            h->m_client = nullptr;
            // Moved out of the handle so that whatever the callback captured is released after the
            // call; a callback that captured its own handle would otherwise keep it alive for
            // good.
            auto onDone = std::move(h->m_onDone);
            h->m_onDone = nullptr;
            if (onDone) onDone(h->m_response);
        }
    }
};

// Does nothing once the result was delivered or the client destroyed, as both clear m_client; a
// handle may thus outlive its client.
void HttpTransfer::Abort() {
    if (m_client && !m_done) m_client->m_impl->Abort(m_id);
}

HttpClient::HttpClient(HttpClientOptions options) : m_impl(std::make_unique<Impl>()) {
    GlobalInit();
    m_impl->options = std::move(options);
    m_impl->multi = curl_multi_init();
    // Transfers over the limit wait inside curl for a free connection; at zero curl's own default
    // applies.
    if (m_impl->options.maxConnectionsPerHost > 0) {
        curl_multi_setopt(m_impl->multi, CURLMOPT_MAX_HOST_CONNECTIONS, m_impl->options.maxConnectionsPerHost);
    }
}

// Runs no callbacks, neither for transfers under way, which are marked aborted, nor for finished
// ones, which keep their result. Clearing m_client stops surviving handles from reaching the
// destroyed client.
HttpClient::~HttpClient() {
    for (auto& [id, a] : m_impl->active) {
        m_impl->Release(*a, false);
        a->handle->m_response.error = HttpErrorKind::Aborted;
        a->handle->m_done = true;
        a->handle->m_client = nullptr;
    }
    for (auto& h : m_impl->finished) {
        h->m_done = true;
        h->m_client = nullptr;
    }
    // The easy handles go before the multi handle, the order curl asks for.
    for (CURL* easy : m_impl->idle) curl_easy_cleanup(easy);
    curl_multi_cleanup(m_impl->multi);
}

// Returns a handle even when the request is refused; the reason is then in its response and the
// callback runs at the next Poll. The checks that need no curl handle come first, so their early
// returns have none to give back.
HttpHandle HttpClient::Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
    auto& impl = *m_impl;
    auto h = std::make_shared<HttpTransfer>();
    h->m_request = std::move(request);
    h->m_onDone = std::move(onDone);
    h->m_client = this;
    h->m_id = impl.nextId++;

    auto a = std::make_unique<Active>();
    a->handle = h;
    // The request's own value wins, even a zero, which lifts the client's limit for this request.
    a->maxBodyBytes = h->m_request.maxBodyBytes.value_or(impl.options.maxBodyBytes);
    a->stallLimit = h->m_request.stallLimit.value_or(impl.options.stallLimit);
    const auto& req = h->m_request;
    for (auto& [name, value] : req.headers) {
        if (!IsSafeHeaderText(name) || !IsSafeHeaderText(value)) {
            // Neither is logged: the value may be a token.
            s_log.Warn("request to {} refused: a header holds CR, LF or NUL", UrlForLog(req.url));
            impl.Fail(h, HttpErrorKind::InvalidRequest, "a header name or value holds CR, LF or NUL");
            return h;
        }
    }
    if (!req.downloadPath.empty() && !impl.OpenTempFile(*a)) {
        s_log.Warn("cannot create a temporary file for {}", req.downloadPath.filename().string());
        impl.Fail(h, HttpErrorKind::Other, "cannot create the temporary file");
        return h;
    }
    CURL* easy = a->easy = impl.TakeEasy();
    // Stays valid when the owning pointer moves into the map below, since the record itself does
    // not move.
    Active* raw = a.get();
    curl_easy_setopt(easy, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for timeouts, which would disturb a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, raw);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, raw);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, raw);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Impl::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, raw);
    // Progress calls are off by default; without them there would be no progress, no stall clock
    // and no limit on undecoded bytes.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, raw->errorBuffer);
    // A HEAD asks for the size of the file itself, so it never asks for a compressed form.
    if (req.method != HttpMethodKind::Head) curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    if (!impl.options.userAgent.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, impl.options.userAgent.c_str());
    const std::string caFile = impl.options.caFile.empty() ? DefaultCaFile() : impl.options.caFile;
    // With no file from either source, curl's built-in certificate location stays in force.
    if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    // A declared length over the limit is refused before the body comes. A HEAD reads no body, and the
    // length it asks for may well be past the limit.
    if (a->maxBodyBytes > 0 && req.method != HttpMethodKind::Head) {
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(a->maxBodyBytes));
    }
    if (req.timeout.count() > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(req.timeout.count()));
    if (req.minimumRate.bytesPerSecond > 0 && req.minimumRate.over.count() > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, req.minimumRate.bytesPerSecond);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(req.minimumRate.over.count()));
    }
    switch (req.method) {
    case HttpMethodKind::Get: curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L); break;
    case HttpMethodKind::Head: curl_easy_setopt(easy, CURLOPT_NOBODY, 1L); break;
    case HttpMethodKind::Post:
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // An explicit size lets the body hold NUL bytes; without it curl would measure the body as
        // a C string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
        // curl does not copy this data. It points into the request held by the handle, which the
        // Active record keeps alive.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, req.body.data());
        break;
    }
    for (auto& [name, value] : req.headers) {
        // curl drops "Name:" but sends "Name;" as an empty field.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        a->headers = curl_slist_append(a->headers, line.c_str());
    }
    // A body is sent at once; waiting for "100 Continue" would only add a round trip.
    if (req.method == HttpMethodKind::Post && !req.headers.Has("Expect")) a->headers = curl_slist_append(a->headers, "Expect:");
    if (a->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, a->headers);

    // This only registers the transfer; data starts to move when Poll runs.
    if (curl_multi_add_handle(impl.multi, easy) != CURLM_OK) {
        impl.Release(*a, false);
        impl.Fail(h, HttpErrorKind::Other, "cannot start the transfer");
        return h;
    }
    impl.active.emplace(h->m_id, std::move(a));
    return h;
}

// Ids are counted per client, so a handle of another client could carry the id of an unrelated
// transfer here; the owner check rules that out.
void HttpClient::Abort(const HttpHandle& handle) {
    if (handle && handle->m_client == this && !handle->m_done) m_impl->Abort(handle->m_id);
}

void HttpClient::AbortAll() {
    // Abort erases from the map, so the handles are copied out before the first one is aborted.
    std::vector<HttpHandle> all;
    for (auto& [id, a] : m_impl->active) all.push_back(a->handle);
    for (auto& h : all) Abort(h);
}

void HttpClient::Poll() {
    auto& impl = *m_impl;
    if (impl.polling) return;
    impl.polling = true;
    // Most frames have no transfer under way: curl then has nothing to read, write or time out, and
    // asking it costs a poll of its wake-up pipe each frame.
    if (!impl.active.empty()) impl.Perform();
    // Runs even with nothing active, since refused requests and aborted transfers wait in
    // `finished` without any work for curl.
    impl.Deliver();
    impl.polling = false;
}

void HttpClient::Impl::Perform() {
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Active* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        // Copied before Complete, because the message is no longer valid once the easy handle is
        // removed from the multi handle.
        CURLcode code = msg->data.result;
        if (!raw) continue;
        auto it = active.find(raw->handle->m_id);
        if (it == active.end()) continue;
        auto a = std::move(it->second);
        active.erase(it);
        Complete(*a, code);
    }
    // Comes after the loop, so a transfer that has just completed is out of the map and cannot be
    // failed as stalled.
    FailStalled();
}

// Sleeps until a socket is ready, a curl timer is due or the time is up. It moves no data and runs
// no callbacks, so a Poll has to follow.
void HttpClient::Wait(std::chrono::milliseconds timeout) {
    // A result is waiting for its callback, and sleeping would only delay it.
    if (!m_impl->finished.empty()) return;
    // Nothing under way and no time to wait: the poll would return at once.
    if (timeout.count() <= 0 && m_impl->active.empty()) return;
    curl_multi_poll(m_impl->multi, nullptr, 0, static_cast<int>(timeout.count()), nullptr);
}

// Counts results not yet delivered as well, so a loop that polls until this is zero does not stop
// before the callbacks have run.
size_t HttpClient::ActiveCount() const { return m_impl->active.size() + m_impl->finished.size(); }

} // namespace engine::net
