#pragma once
// Loopback HTTP and WebSocket server for tests: listens on 127.0.0.1 at a port the OS picks, runs on its
// own thread, answers from scripted replies and records every request. All accessors are thread-safe.
//
//   TestServer server;
//   server.OnPath("/info", TestReply::Ok(R"({"ok":1})"));
//   server.OnGraphQL("Island_Sell", TestReply::Ok(body).WithHeader("Set-Cookie", "session=abc"));
//   server.EnableWebSocket("/GlobalChatService");
//   ... client calls server.Url("/info") / server.WsUrl("/GlobalChatService") ...
//   ASSERT_TRUE(WaitFor([&] { return server.RequestCount() == 1; }));
//
// Routes are tried newest first, so a test can override an earlier reply for the same path. Handlers
// run on the server's thread. Made with a `TestTlsIdentity`, the server speaks TLS (https, wss) on its
// port with that certificate and otherwise behaves the same (see TestCertificates.h).
#include "engine/net/HttpHeaders.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

using namespace std::chrono_literals;

struct TestRequest {
    std::string method;  // "GET", "POST", ...
    std::string target;  // as sent: path and query
    std::string path;    // target without the query
    engine::net::HttpHeaders headers; // in the order sent, names as sent
    std::string body;
    uint64_t connectionId = 0; // the same number for requests on one TCP connection
    std::chrono::steady_clock::time_point receivedAt;

    // The first method name of a GraphQL document: the identifier after "query{" or "mutation{", from
    // the body itself or from the "query" member of a JSON body. Empty when there is none.
    std::string GraphQLMethod() const;
    // A cookie of the "Cookie" header, or nullopt.
    std::optional<std::string> Cookie(const std::string& name) const;
};

enum class TestReplyKind : int {
    Normal = 0,
    Drop = 1,    // close the connection without a reply
    CutBody = 2, // send the head with the full Content-Length, part of the body, then close
    Hang = 3,    // never answer; the connection stays open until the server ends
    Stall = 4,   // send the head with the full Content-Length and part of the body, then go quiet
    Drip = 5,    // send the head with the full Content-Length, then the body one byte every `dripEvery`
};

struct TestReply {
    int status = 200;
    // Sent in order; several fields of one name (`Set-Cookie`) are sent as several lines. A
    // "Content-Length" is added unless one or a "Transfer-Encoding" is given (the body is then sent as is).
    engine::net::HttpHeaders headers;
    std::string body;
    std::chrono::milliseconds delay{0};
    TestReplyKind kind = TestReplyKind::Normal;
    size_t cutAfter = 0; // body bytes sent before a `CutBody` close or a `Stall`
    std::chrono::milliseconds dripEvery{0};

    static TestReply Ok(std::string body, std::string contentType = "application/json");
    static TestReply Status(int status, std::string body = {});
    static TestReply Dropped();
    static TestReply Cut(std::string body, size_t bytesSent);
    static TestReply Hanging();
    // Like `Cut`, but the connection stays open and silent until the server ends.
    static TestReply Stalled(std::string body, size_t bytesSent);
    // A server that never goes quiet but sends one byte every `every`: never stalled, far too slow.
    static TestReply Dripping(std::string body, std::chrono::milliseconds every);

    TestReply& WithHeader(std::string name, std::string value);
    TestReply& After(std::chrono::milliseconds wait);
};

// A server certificate (chain) and its private key, PEM.
struct TestTlsIdentity {
    std::string certificatePem;
    std::string privateKeyPem;
};

using TestHandler = std::function<TestReply(const TestRequest&)>;
using TestPredicate = std::function<bool(const TestRequest&)>;

class TestServer {
public:
    TestServer();
    explicit TestServer(const TestTlsIdentity& tls);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    uint16_t Port() const;
    // "http://127.0.0.1:<port>" (https with TLS) followed by `path`.
    std::string Url(const std::string& path = "/") const;
    // "ws://127.0.0.1:<port>" (wss with TLS) followed by `path`.
    std::string WsUrl(const std::string& path) const;

    // ---- HTTP replies ----
    void OnPath(const std::string& path, TestReply reply);
    void OnPath(const std::string& path, TestHandler handler);
    // Matches `TestRequest::GraphQLMethod`.
    void OnGraphQL(const std::string& method, TestReply reply);
    void OnGraphQL(const std::string& method, TestHandler handler);
    void OnRequest(TestPredicate predicate, TestHandler handler);
    // GET and HEAD of files under `folder` at `urlPrefix` + relative path; 404 when missing.
    void ServeFolder(const std::string& urlPrefix, std::filesystem::path folder);
    // The reply when no route matches (404 at start).
    void SetDefault(TestReply reply);
    void ClearRoutes();

    // ---- What arrived ----
    std::vector<TestRequest> Requests() const;
    size_t RequestCount() const;
    std::optional<TestRequest> LastRequest() const;
    void ClearRequests();
    // TCP connections accepted so far (with TLS: those that finished the handshake).
    size_t ConnectionCount() const;
    // TLS handshakes that failed (the client refused the certificate, say).
    size_t TlsFailureCount() const;

    // ---- WebSocket ----
    // Upgrade requests on `path` become WebSocket sessions; the handshake is also recorded as a request.
    void EnableWebSocket(const std::string& path);
    // Frames sent to each new session right after the handshake.
    void WsSendOnConnect(std::vector<std::string> frames);
    void WsSetEcho(bool echo);
    // Called for each received frame; the frames it returns are sent back in order.
    void WsOnMessage(std::function<std::vector<std::string>(const std::string&)> handler);
    // Sends a frame to every open session.
    void WsPush(const std::string& text);
    void WsPushBinary(const std::string& bytes);
    // Sessions opened while set read nothing after the handshake (so they answer no ping) and send
    // nothing: a peer that went away without closing.
    void WsSetSilent(bool silent);
    // Sends a close frame to every open session.
    void WsCloseAll(int code = 1000, const std::string& reason = {});
    // Closes every session's TCP connection without a close frame.
    void WsDropAll();
    std::vector<std::string> WsReceived() const;
    std::vector<TestRequest> WsHandshakes() const;
    size_t WsOpenCount() const;

private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

// Polls `predicate` (on the calling thread, about every millisecond) until it holds or `timeout` passes.
bool WaitFor(const std::function<bool()>& predicate, std::chrono::milliseconds timeout = 5s);

// A socket on 127.0.0.1 that listens and never accepts: connections complete in the kernel and then
// hear nothing, like a server that never answers.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    uint16_t Port() const { return m_port; }

private:
    int m_fd = -1;
    uint16_t m_port = 0;
};

// A server on 127.0.0.1 that answers every request with a 200 head and a chunked body that never ends:
// `prefix` first, then blanks, until the client hangs up. Serves one connection at a time.
class EndlessBodyServer {
public:
    explicit EndlessBodyServer(std::string prefix = "{\"data\":");
    ~EndlessBodyServer();
    EndlessBodyServer(const EndlessBodyServer&) = delete;
    EndlessBodyServer& operator=(const EndlessBodyServer&) = delete;
    uint16_t Port() const { return m_port; }
    std::string Url(const std::string& path = "/") const;
    // Body bytes written to connections so far.
    int64_t BytesSent() const { return m_sent.load(); }
    size_t Connections() const { return m_connections.load(); }

private:
    void Run();
    int m_fd = -1;
    uint16_t m_port = 0;
    std::string m_prefix;
    std::atomic<bool> m_stop{false};
    std::atomic<int64_t> m_sent{0};
    std::atomic<size_t> m_connections{0};
    std::thread m_thread;
};

// A port on 127.0.0.1 that nobody listens on (bound once, then released), for refused connections.
uint16_t UnusedLoopbackPort();

} // namespace testsupport
