/*
 * Runs an HTTP and WebSocket server on the loopback address for tests, with one io thread that
 * does its network work. A Connection reads a request, records it, then either hands its socket to
 * a WsSession or asks Answer for a reply, which Respond sends whole, cut short, slowly or not at
 * all. With TLS, a TlsTunnel decrypts in front of the same plain acceptor. Test threads reach
 * shared settings and records through one mutex, and sessions through work posted to the io
 * thread. Below it stand plain-socket helpers: a listener that stays mute, a server whose body
 * keeps growing, and a port nobody listens on.
 */
#include "support/TestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/json.hpp>
#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <atomic>
#include <deque>
#include <optional>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

namespace testsupport {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// ---- TestRequest / TestReply ----

std::string TestRequest::GraphQLMethod() const {
    // The whole body is searched unless it is a JSON object with a string "query", so a bare
    // GraphQL text works too.
    std::string text = body;
    error_code ec;
    auto value = boost::json::parse(body, ec);
    if (!ec && value.is_object()) {
        if (auto* q = value.as_object().if_contains("query"); q && q->is_string()) text = std::string(q->as_string());
    }
    // The name taken is the first field inside the braces, so "query { EmpireInfo(id: 1) }" gives
    // "EmpireInfo". The brace must follow the keyword directly: "query Named { EmpireInfo }" does
    // not match and gives an empty string.
    static const std::regex pattern(R"((?:query|mutation)\s*\{\s*([A-Za-z_][A-Za-z0-9_]*))");
    std::smatch m;
    return std::regex_search(text, m, pattern) ? m[1].str() : std::string();
}

// Walks the pairs of each Cookie header and returns the first match. For "a=1; b=x=y" the name "b"
// gives "x=y", because a pair is split at its first equals sign. Names are compared with their
// case, and a pair without an equals sign is passed over.
std::optional<std::string> TestRequest::Cookie(const std::string& name) const {
    for (const auto& header : headers.GetAll("Cookie")) {
        std::string_view rest(header);
        while (!rest.empty()) {
            auto semi = rest.find(';');
            std::string_view pair = rest.substr(0, semi);
            rest = semi == std::string_view::npos ? std::string_view{} : rest.substr(semi + 1);
            while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
            auto eq = pair.find('=');
            if (eq != std::string_view::npos && pair.substr(0, eq) == name) return std::string(pair.substr(eq + 1));
        }
    }
    return std::nullopt;
}

TestReply TestReply::Ok(std::string body, std::string contentType) {
    TestReply r;
    r.body = std::move(body);
    if (!contentType.empty()) r.headers.Add("Content-Type", std::move(contentType));
    return r;
}

TestReply TestReply::Status(int status, std::string body) {
    TestReply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

TestReply TestReply::Dropped() {
    TestReply r;
    r.kind = TestReplyKind::Drop;
    return r;
}

// Announces the full length of `body` but sends just `bytesSent` bytes of it. With 100 bytes and
// `bytesSent` 40, the client reads "Content-Length: 100", gets 40 bytes and then loses the
// connection.
TestReply TestReply::Cut(std::string body, size_t bytesSent) {
    TestReply r = Ok(std::move(body), "application/octet-stream");
    r.kind = TestReplyKind::CutBody;
    r.cutAfter = bytesSent;
    return r;
}

TestReply TestReply::Hanging() {
    TestReply r;
    r.kind = TestReplyKind::Hang;
    return r;
}

// Same shortened body as Cut, but the changed kind makes Respond keep the connection open after
// the partial body instead of closing it.
TestReply TestReply::Stalled(std::string body, size_t bytesSent) {
    TestReply r = Cut(std::move(body), bytesSent);
    r.kind = TestReplyKind::Stall;
    return r;
}

// Respond sends the headers at once and then the body one byte per `every`.
TestReply TestReply::Dripping(std::string body, std::chrono::milliseconds every) {
    TestReply r = Ok(std::move(body), "application/octet-stream");
    r.kind = TestReplyKind::Drip;
    r.dripEvery = every;
    return r;
}

TestReply& TestReply::WithHeader(std::string name, std::string value) {
    headers.Add(std::move(name), std::move(value));
    return *this;
}

TestReply& TestReply::After(std::chrono::milliseconds wait) {
    delay = wait;
    return *this;
}

// ---- Server state ----

namespace {

// A matcher and its handler. `match` is called with the server's mutex held and `handler` without
// it, so a matcher must not call TestServer methods that take the lock.
struct Route {
    TestPredicate match;
    TestHandler handler;
};

// Writes out the status line, headers and body. For a HEAD request the body is left off, but the
// length header still tells the body's size.
std::string ReplyText(const TestReply& reply, bool head, bool keepAlive) {
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " ";
    out += std::string(http::obsolete_reason(static_cast<http::status>(reply.status)));
    out += "\r\n";
    for (auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
    // A length set by the caller stands. Respond relies on this when it announces more bytes than
    // the body it passes here.
    if (!reply.headers.Has("Content-Length") && !reply.headers.Has("Transfer-Encoding")) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    if (!keepAlive) out += "Connection: close\r\n";
    out += "\r\n";
    if (!head) out += reply.body;
    return out;
}

// Tells whether a path stays below the served folder by its text alone. Whole components are
// compared, so "a..b" passes, while "a/../b" is refused even though it would end up inside.
bool SafeRelative(const std::string& rel) {
    if (rel.empty() || rel.find('\0') != std::string::npos) return false;
    std::filesystem::path p(rel);
    if (p.is_absolute()) return false;
    for (auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

} // namespace

// State shared by the server's connections, sessions and tunnels, which refer back to it. Handlers
// run on the one io thread, so members marked for that thread need no lock. `io` is declared first
// and so destroyed last, after the acceptors that use it.
struct TestServer::Impl : std::enable_shared_from_this<TestServer::Impl> {
    asio::io_context io;
    tcp::acceptor acceptor{io};
    uint16_t port = 0;
    std::thread thread;

    // With TLS, clients connect to `tlsAcceptor`; each connection's handshake is done there and its
    // plain bytes are piped to `acceptor`, so the HTTP and WebSocket code is the same in both modes.
    std::unique_ptr<asio::ssl::context> tls;
    tcp::acceptor tlsAcceptor{io};
    uint16_t tlsPort = 0;
    std::atomic<size_t> tlsFailures{0};
    struct TlsTunnel;
    std::vector<std::weak_ptr<TlsTunnel>> tunnels; // io thread only

    // Guards the routes, the fallback, the recorded requests and the WebSocket settings and
    // records, which test threads and the io thread both use. The counters are atomic and are read
    // without it.
    mutable std::mutex mutex;
    std::vector<Route> routes;
    TestReply fallback = TestReply::Status(404, "not found");
    std::vector<TestRequest> requests;
    std::atomic<uint64_t> connections{0};

    std::string wsPath;
    std::vector<std::string> wsOnConnect;
    bool wsEcho = false;
    bool wsSilent = false;
    std::function<std::vector<std::string>(const std::string&)> wsHandler;
    std::vector<std::string> wsReceived;
    std::vector<std::string> wsReceivedBinary;
    std::vector<TestRequest> wsHandshakes;

    struct WsSession;
    // Weak, so a session lives just as long as its pending operations hold it; the loops over this
    // list skip the ones that have gone.
    std::vector<std::weak_ptr<WsSession>> wsSessions; // io thread only
    std::vector<std::shared_ptr<WsSession>> wsSilentSessions; // kept open with nothing pending; io thread only
    std::atomic<size_t> wsOpen{0};

    struct Connection;
    // A connection with no pending operation has no other owner, so holding it here is what keeps
    // its socket open. The destructor closes and clears these.
    std::vector<std::shared_ptr<Connection>> hanging; // io thread only

    void Accept();
    void AcceptTls();
    void Listen(tcp::acceptor& a, uint16_t& boundPort);
    TestReply Answer(const TestRequest& request);
    void Record(const TestRequest& request) {
        std::lock_guard lock(mutex);
        requests.push_back(request);
    }
};

// One WebSocket connection. Its handlers carry a shared pointer to it, so it lives while a read or
// write is pending. Outgoing frames queue in `outbox` and leave one at a time through WriteNext.
struct TestServer::Impl::WsSession : std::enable_shared_from_this<WsSession> {
    Impl& server;
    websocket::stream<beast::tcp_stream> ws;
    beast::flat_buffer buffer;
    std::deque<std::pair<std::string, bool>> outbox; // frame, binary
    bool writing = false;
    // Stops further sends and closes. It is set by Finish when reading ends, and at once for a
    // silent session.
    bool closed = false;
    // Frames pushed, and a close asked for, while the handshake's reply is still being written wait for
    // it: a stream takes one write at a time.
    bool accepted = false;
    std::optional<std::pair<int, std::string>> closeOnAccept;

    WsSession(Impl& s, beast::tcp_stream&& stream) : server(s), ws(std::move(stream)) {}

    // The test's settings are read when the handshake ends, so a change made later affects just
    // the sessions accepted after it.
    void Start(http::request<http::string_body> request) {
        auto self = shared_from_this();
        ws.async_accept(request, [self](error_code ec) {
            if (ec) return;
            self->accepted = true;
            self->server.wsOpen++;
            std::vector<std::string> greet;
            bool silent = false;
            {
                std::lock_guard lock(self->server.mutex);
                greet = self->server.wsOnConnect;
                silent = self->server.wsSilent;
            }
            if (silent) {
                self->closed = true; // sends nothing from now on; the socket stays open
                // No read or write is started for this session, so without this reference it would
                // be destroyed on return and the socket would close.
                self->server.wsSilentSessions.push_back(self);
                return;
            }
            self->ws.text(true);
            // Greetings go first, then whatever was pushed during the handshake.
            for (auto it = greet.rbegin(); it != greet.rend(); ++it) self->outbox.emplace_front(std::move(*it), false);
            self->WriteNext();
            self->Read();
            // A close asked for during the handshake is carried out now that the stream is
            // accepted.
            if (auto close = std::move(self->closeOnAccept)) self->Close(close->first, close->second);
        });
    }

    void Read() {
        auto self = shared_from_this();
        ws.async_read(buffer, [self](error_code ec, size_t) {
            // Reading ends for a normal close, a dropped socket or an error alike, and Finish then
            // takes the session out of the open count.
            if (ec) return self->Finish();
            std::string text = beast::buffers_to_string(self->buffer.data());
            self->buffer.consume(self->buffer.size());
            // Binary frames are only recorded; they are neither echoed nor given to the handler.
            if (self->ws.got_binary()) {
                std::lock_guard lock(self->server.mutex);
                self->server.wsReceivedBinary.push_back(std::move(text));
                return self->Read();
            }
            std::vector<std::string> replies;
            std::function<std::vector<std::string>(const std::string&)> handler;
            {
                std::lock_guard lock(self->server.mutex);
                self->server.wsReceived.push_back(text);
                if (self->server.wsEcho) replies.push_back(text);
                handler = self->server.wsHandler;
            }
            // The handler is called on a copy, after the lock is released, so it may call the
            // server's own methods. Its replies follow the echo, if there is one.
            if (handler) {
                for (auto& r : handler(text)) replies.push_back(std::move(r));
            }
            for (auto& r : replies) self->Send(std::move(r));
            self->Read();
        });
    }

    void Send(std::string text, bool binary = false) {
        if (closed) return;
        outbox.emplace_back(std::move(text), binary);
        // While a write is running, its completion picks up the new frame, so starting another
        // here would put two writes on the stream.
        if (accepted && !writing) WriteNext();
    }

    void WriteNext() {
        // An empty queue clears `writing`, which lets the next Send start the chain again.
        if (outbox.empty() || closed) {
            writing = false;
            return;
        }
        writing = true;
        auto self = shared_from_this();
        ws.binary(outbox.front().second);
        // The write refers to the string inside the queue, so the frame is popped only when the
        // write has ended. Adding frames at the back of a deque leaves that string in place.
        ws.async_write(asio::buffer(outbox.front().first), [self](error_code ec, size_t) {
            self->outbox.pop_front();
            if (ec) {
                self->writing = false;
                return;
            }
            self->WriteNext();
        });
    }

    // Starts the closing handshake. `closed` is left unset here, because the pending read ends by
    // it and Finish then does the counting.
    void Close(int code, const std::string& reason) {
        if (closed) return;
        if (!accepted) {
            closeOnAccept.emplace(code, reason);
            return;
        }
        auto self = shared_from_this();
        ws.async_close(websocket::close_reason(static_cast<websocket::close_code>(code), reason), [self](error_code) {});
    }

    // Ends the TCP connection without a close frame, so the client sees it break. It does not look
    // at `closed`, so silent sessions are dropped too.
    void Drop() {
        error_code ignored;
        beast::get_lowest_layer(ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws).socket().close(ignored);
    }

    // The flag makes sure a session lowers the open count once at most.
    void Finish() {
        if (closed) return;
        closed = true;
        server.wsOpen--;
    }
};

// One plain HTTP connection, which serves its requests one after another. It lives through the
// shared pointers held by its handlers or by `hanging`.
struct TestServer::Impl::Connection : std::enable_shared_from_this<Connection> {
    Impl& server;
    beast::tcp_stream stream;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    asio::steady_timer timer;
    uint64_t id;
    // Holds the bytes being sent. An asynchronous write does not copy its buffer, so this must
    // stay unchanged until the write ends.
    std::string outgoing;

    Connection(Impl& s, tcp::socket socket, uint64_t connectionId)
        : server(s), stream(std::move(socket)), timer(s.io), id(connectionId) {}

    void Read() {
        // A parser handles a single message, so a kept-alive connection needs a new one per
        // request. `buffer` is kept, as it may already hold the start of the next request.
        parser.emplace();
        parser->body_limit(64 * 1024 * 1024);
        auto self = shared_from_this();
        http::async_read(stream, buffer, *parser, [self](error_code ec, size_t) { self->OnRead(ec); });
    }

    void OnRead(error_code ec) {
        // A client that closes a kept-alive connection also ends up here.
        if (ec) return Close();
        auto request = parser->release();
        TestRequest record;
        record.method = std::string(request.method_string());
        record.target = std::string(request.target());
        // "/a?b=1" gives the path "/a"; without a question mark the whole target is taken.
        record.path = record.target.substr(0, record.target.find('?'));
        for (auto& field : request) record.headers.Add(std::string(field.name_string()), std::string(field.value()));
        record.body = request.body();
        record.connectionId = id;
        record.receivedAt = std::chrono::steady_clock::now();
        // Recorded before any reply is sent, so a test that has received its answer finds the
        // request in the list.
        server.Record(record);

        bool upgrade = false;
        {
            std::lock_guard lock(server.mutex);
            // An upgrade request for another path, or with no path enabled, is answered like an
            // ordinary request.
            upgrade = websocket::is_upgrade(request) && !server.wsPath.empty() && record.path == server.wsPath;
            if (upgrade) server.wsHandshakes.push_back(record);
        }
        if (upgrade) {
            auto session = std::make_shared<WsSession>(server, std::move(stream));
            // Listed before the handshake starts, so that frames pushed meanwhile reach this
            // session's queue.
            server.wsSessions.push_back(session);
            session->Start(std::move(request));
            return;
        }

        TestReply reply = server.Answer(record);
        bool keepAlive = request.keep_alive();
        bool head = record.method == "HEAD";
        // The wait is a timer and not a sleep, because a sleep would hold up every other
        // connection on the io thread. The handler owns the reply, since the local one is gone by
        // then.
        if (reply.delay.count() > 0) {
            auto self = shared_from_this();
            timer.expires_after(reply.delay);
            timer.async_wait([self, reply = std::move(reply), head, keepAlive](error_code e) {
                if (!e) self->Respond(reply, head, keepAlive);
            });
            return;
        }
        Respond(reply, head, keepAlive);
    }

    // Carries out the reply's kind. Hang, Stall and Drip keep the connection in `hanging` and read
    // no further request from it.
    void Respond(const TestReply& reply, bool head, bool keepAlive) {
        auto self = shared_from_this();
        switch (reply.kind) {
        case TestReplyKind::Drop: return Close();
        case TestReplyKind::Hang: server.hanging.push_back(self); return;
        case TestReplyKind::CutBody:
        case TestReplyKind::Stall: {
            TestReply partial = reply;
            // Set from the full body before it is shortened, so the client goes on expecting the
            // rest.
            partial.headers.Set("Content-Length", std::to_string(reply.body.size()));
            // A cut beyond the end sends the whole body: `cutAfter` 500 on 100 bytes gives 100.
            partial.body = reply.body.substr(0, std::min(reply.cutAfter, reply.body.size()));
            outgoing = ReplyText(partial, head, true);
            if (reply.kind == TestReplyKind::Stall) {
                server.hanging.push_back(self);
                asio::async_write(stream, asio::buffer(outgoing), [self](error_code, size_t) {});
                return;
            }
            asio::async_write(stream, asio::buffer(outgoing), [self](error_code, size_t) {
                // Let the bytes reach the client before the connection goes.
                self->timer.expires_after(50ms);
                self->timer.async_wait([self](error_code) { self->Close(); });
            });
            return;
        }
        case TestReplyKind::Drip: {
            TestReply headOnly = reply;
            headOnly.headers.Set("Content-Length", std::to_string(reply.body.size()));
            headOnly.body.clear();
            outgoing = ReplyText(headOnly, head, true);
            server.hanging.push_back(self);
            // Shared by the chain of one-byte writes, as each points into this text after `reply`
            // itself is gone.
            auto body = std::make_shared<std::string>(reply.body);
            const auto every = reply.dripEvery;
            asio::async_write(stream, asio::buffer(outgoing), [self, body, every](error_code ec, size_t) {
                if (!ec) self->Drip(body, 0, every);
            });
            return;
        }
        case TestReplyKind::Normal: break;
        }
        outgoing = ReplyText(reply, head, keepAlive);
        asio::async_write(stream, asio::buffer(outgoing), [self, keepAlive](error_code ec, size_t) {
            // A kept-alive connection goes back to reading, and that read now holds the shared
            // pointer that keeps it alive.
            if (ec || !keepAlive) return self->Close();
            self->Read();
        });
    }

    // One more byte of `body` after `every`, until it is all sent or the connection fails.
    void Drip(std::shared_ptr<std::string> body, size_t at, std::chrono::milliseconds every) {
        // The wait comes before each byte, the first one too: five bytes at 10 ms take at least 50
        // ms. After the last byte the connection stays open.
        if (at >= body->size()) return;
        auto self = shared_from_this();
        timer.expires_after(every);
        timer.async_wait([self, body, at, every](error_code ec) {
            if (ec) return;
            asio::async_write(self->stream, asio::buffer(body->data() + at, 1), [self, body, at, every](error_code ec2, size_t) {
                if (!ec2) self->Drip(body, at + 1, every);
            });
        });
    }

    // May be called again on a closed connection, as errors are ignored. Cancelling the timer
    // stops a delayed reply or a drip that is still waiting.
    void Close() {
        error_code ignored;
        timer.cancel();
        stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream.socket().close(ignored);
    }
};

// One TLS connection: the handshake, then bytes both ways between it and a plain connection to the
// server's own acceptor. Either side ending ends the other.
struct TestServer::Impl::TlsTunnel : std::enable_shared_from_this<TlsTunnel> {
    Impl& server;
    asio::ssl::stream<tcp::socket> outer;
    tcp::socket inner;
    // One buffer per direction, because both directions run at the same time.
    std::array<char, 16384> up{};
    std::array<char, 16384> down{};
    bool ended = false;

    TlsTunnel(Impl& s, tcp::socket socket) : server(s), outer(std::move(socket), *s.tls), inner(s.io) {}

    void Start() {
        auto self = shared_from_this();
        outer.async_handshake(asio::ssl::stream_base::server, [self](error_code ec) {
            if (ec) {
                // A failed handshake is counted here and never reaches the plain acceptor, so it
                // does not add to ConnectionCount.
                self->server.tlsFailures++;
                return self->End();
            }
            self->inner.async_connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), self->server.port), [self](error_code e) {
                if (e) return self->End();
                self->Pump(self->outer, self->inner, self->up);
                self->Pump(self->inner, self->outer, self->down);
            });
        });
    }

    // Copies what `from` reads to `to` until either side ends.
    template <class From, class To> void Pump(From& from, To& to, std::array<char, 16384>& buffer) {
        auto self = shared_from_this();
        from.async_read_some(asio::buffer(buffer), [self, &from, &to, &buffer](error_code ec, size_t n) {
            if (ec) return self->End();
            asio::async_write(to, asio::buffer(buffer.data(), n), [self, &from, &to, &buffer](error_code e, size_t) {
                if (e) return self->End();
                self->Pump(from, to, buffer);
            });
        });
    }

    void End() {
        // Closing the sockets makes both pumps fail and call this again; the flag turns those
        // calls away.
        if (ended) return;
        ended = true;
        error_code ignored;
        inner.shutdown(tcp::socket::shutdown_both, ignored);
        inner.close(ignored);
        outer.lowest_layer().shutdown(tcp::socket::shutdown_both, ignored);
        outer.lowest_layer().close(ignored);
    }
};

void TestServer::Impl::AcceptTls() {
    tlsAcceptor.async_accept([this](error_code ec, tcp::socket socket) {
        // Closing the acceptor ends the loop here, since no new accept is started.
        if (ec) return;
        auto tunnel = std::make_shared<TlsTunnel>(*this, std::move(socket));
        tunnels.push_back(tunnel);
        tunnel->Start();
        AcceptTls();
    });
}

// Port 0 lets the system pick a free port, so test programs can run side by side. The chosen
// number is known after the bind and is read back into `boundPort`.
void TestServer::Impl::Listen(tcp::acceptor& a, uint16_t& boundPort) {
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    a.open(endpoint.protocol());
    a.set_option(asio::socket_base::reuse_address(true));
    a.bind(endpoint);
    a.listen(asio::socket_base::max_listen_connections);
    boundPort = a.local_endpoint().port();
}

void TestServer::Impl::Accept() {
    acceptor.async_accept([this](error_code ec, tcp::socket socket) {
        if (ec) return;
        // Connection ids count from 1, so requests with the same `connectionId` came over one
        // kept-alive connection.
        uint64_t id = ++connections;
        std::make_shared<Connection>(*this, std::move(socket), id)->Read();
        Accept();
    });
}

// Picks the handler of the newest matching route, or the fallback when none matches.
TestReply TestServer::Impl::Answer(const TestRequest& request) {
    TestHandler handler;
    TestReply reply;
    {
        std::lock_guard lock(mutex);
        // Searched from the back, so a route added later overrides an earlier one for the same
        // request.
        for (auto it = routes.rbegin(); it != routes.rend(); ++it) {
            if (it->match(request)) {
                handler = it->handler;
                break;
            }
        }
        reply = fallback;
    }
    // Called after the lock is released, so a handler may add routes or read the requests. It runs
    // on the io thread, so one that blocks holds up the whole server.
    return handler ? handler(request) : reply;
}

// ---- TestServer ----

TestServer::TestServer() : m_impl(std::make_shared<Impl>()) {
    auto& impl = *m_impl;
    impl.Listen(impl.acceptor, impl.port);
    impl.Accept();
    // Started last: the pending accept gives `run` work to wait for, without which it would return
    // at once. The thread uses the state by reference, which holds because the destructor joins
    // it.
    impl.thread = std::thread([&impl] { impl.io.run(); });
}

TestServer::TestServer(const TestTlsIdentity& identity) : m_impl(std::make_shared<Impl>()) {
    auto& impl = *m_impl;
    // Its presence is also what makes Port, Url and WsUrl give the TLS side, while the plain port
    // stays in use for the tunnels.
    impl.tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    impl.tls->use_certificate_chain(asio::buffer(identity.certificatePem));
    impl.tls->use_private_key(asio::buffer(identity.privateKeyPem), asio::ssl::context::pem);
    impl.Listen(impl.acceptor, impl.port);
    impl.Listen(impl.tlsAcceptor, impl.tlsPort);
    impl.Accept();
    impl.AcceptTls();
    impl.thread = std::thread([&impl] { impl.io.run(); });
}

TestServer::~TestServer() {
    // Sockets and lists belong to the io thread, so the clean-up is posted there and not done
    // here. Stopping comes last, and the join makes sure no handler is running when the state is
    // destroyed.
    asio::post(m_impl->io, [impl = m_impl.get()] {
        error_code ignored;
        impl->acceptor.close(ignored);
        impl->tlsAcceptor.close(ignored);
        for (auto& weak : impl->tunnels) {
            if (auto t = weak.lock()) t->End();
        }
        for (auto& weak : impl->wsSessions) {
            if (auto s = weak.lock()) s->Drop();
        }
        for (auto& c : impl->hanging) c->Close();
        impl->hanging.clear();
        impl->wsSilentSessions.clear();
        impl->io.stop();
    });
    m_impl->thread.join();
}

uint16_t TestServer::Port() const { return m_impl->tls ? m_impl->tlsPort : m_impl->port; }
std::string TestServer::Url(const std::string& path) const {
    return (m_impl->tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(Port()) + path;
}
std::string TestServer::WsUrl(const std::string& path) const {
    return (m_impl->tls ? "wss://127.0.0.1:" : "ws://127.0.0.1:") + std::to_string(Port()) + path;
}

void TestServer::OnPath(const std::string& path, TestReply reply) {
    OnPath(path, [reply = std::move(reply)](const TestRequest&) { return reply; });
}

void TestServer::OnPath(const std::string& path, TestHandler handler) {
    // Compares the path without its query string and accepts any HTTP method.
    OnRequest([path](const TestRequest& r) { return r.path == path; }, std::move(handler));
}

void TestServer::OnGraphQL(const std::string& method, TestReply reply) {
    OnGraphQL(method, [reply = std::move(reply)](const TestRequest&) { return reply; });
}

void TestServer::OnGraphQL(const std::string& method, TestHandler handler) {
    // Goes by the name found in the body, whatever the path of the request.
    OnRequest([method](const TestRequest& r) { return r.GraphQLMethod() == method; }, std::move(handler));
}

void TestServer::OnRequest(TestPredicate predicate, TestHandler handler) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->routes.push_back({std::move(predicate), std::move(handler)});
}

void TestServer::ServeFolder(const std::string& urlPrefix, std::filesystem::path folder) {
    // The closing slash keeps "/content" from matching "/contents/a"; "/content/a/b" then gives
    // the relative path "a/b".
    std::string prefix = urlPrefix.ends_with('/') ? urlPrefix : urlPrefix + "/";
    OnRequest([prefix](const TestRequest& r) { return (r.method == "GET" || r.method == "HEAD") && r.path.starts_with(prefix); },
              [prefix, folder = std::move(folder)](const TestRequest& r) {
                  std::string rel = r.path.substr(prefix.size());
                  if (!SafeRelative(rel)) return TestReply::Status(404, "not found");
                  // The file is read anew for each request, so a test may change it between two
                  // downloads.
                  std::ifstream in(folder / rel, std::ios::binary);
                  if (!in) return TestReply::Status(404, "not found");
                  std::ostringstream data;
                  data << in.rdbuf();
                  return TestReply::Ok(data.str(), "application/octet-stream");
              });
}

void TestServer::SetDefault(TestReply reply) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->fallback = std::move(reply);
}

void TestServer::ClearRoutes() {
    std::lock_guard lock(m_impl->mutex);
    // The fallback reply is kept, so requests get that one until new routes are added.
    m_impl->routes.clear();
}

std::vector<TestRequest> TestServer::Requests() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->requests;
}

size_t TestServer::RequestCount() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->requests.size();
}

std::optional<TestRequest> TestServer::LastRequest() const {
    std::lock_guard lock(m_impl->mutex);
    if (m_impl->requests.empty()) return std::nullopt;
    return m_impl->requests.back();
}

void TestServer::ClearRequests() {
    std::lock_guard lock(m_impl->mutex);
    // Clears the request list alone; the connection count and the recorded handshakes stay.
    m_impl->requests.clear();
}

size_t TestServer::ConnectionCount() const { return m_impl->connections.load(); }
size_t TestServer::TlsFailureCount() const { return m_impl->tlsFailures.load(); }

void TestServer::EnableWebSocket(const std::string& path) {
    std::lock_guard lock(m_impl->mutex);
    // An empty path turns upgrades off again.
    m_impl->wsPath = path;
}

void TestServer::WsSendOnConnect(std::vector<std::string> frames) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->wsOnConnect = std::move(frames);
}

void TestServer::WsSetEcho(bool echo) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->wsEcho = echo;
}

void TestServer::WsOnMessage(std::function<std::vector<std::string>(const std::string&)> handler) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->wsHandler = std::move(handler);
}

void TestServer::WsPush(const std::string& text) {
    // Returns before anything is sent. The text is copied into the posted work, and pushes go out
    // in the order they were made. A client whose upgrade request has not been read yet is not in
    // the list and misses the frame.
    asio::post(m_impl->io, [impl = m_impl.get(), text] {
        for (auto& weak : impl->wsSessions) {
            if (auto s = weak.lock()) s->Send(text);
        }
    });
}

void TestServer::WsPushBinary(const std::string& bytes) {
    asio::post(m_impl->io, [impl = m_impl.get(), bytes] {
        for (auto& weak : impl->wsSessions) {
            if (auto s = weak.lock()) s->Send(bytes, true);
        }
    });
}

void TestServer::WsSetSilent(bool silent) {
    std::lock_guard lock(m_impl->mutex);
    // Looked at when a handshake ends, so sessions accepted earlier go on as before.
    m_impl->wsSilent = silent;
}

void TestServer::WsCloseAll(int code, const std::string& reason) {
    // Sessions still in their handshake are included: Close notes the code and reason and acts on
    // them after the accept.
    asio::post(m_impl->io, [impl = m_impl.get(), code, reason] {
        for (auto& weak : impl->wsSessions) {
            if (auto s = weak.lock()) s->Close(code, reason);
        }
    });
}

void TestServer::WsDropAll() {
    // Unlike WsCloseAll this sends no close frame, so a client can be tested against a lost
    // connection.
    asio::post(m_impl->io, [impl = m_impl.get()] {
        for (auto& weak : impl->wsSessions) {
            if (auto s = weak.lock()) s->Drop();
        }
    });
}

std::vector<std::string> TestServer::WsReceived() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->wsReceived;
}

std::vector<std::string> TestServer::WsReceivedBinary() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->wsReceivedBinary;
}

std::vector<TestRequest> TestServer::WsHandshakes() const {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->wsHandshakes;
}

size_t TestServer::WsOpenCount() const { return m_impl->wsOpen.load(); }

// ---- Helpers ----

bool WaitFor(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (!predicate()) {
        // Asks once more at the deadline, so a condition met during the last sleep still counts.
        // With a zero timeout the predicate is still asked.
        if (std::chrono::steady_clock::now() >= end) return predicate();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

namespace {

// Binds a socket to a port the system picks and returns it without listening. The caller owns the
// descriptor; on failure the result is -1 and `port` is left as it was.
int BindLoopback(uint16_t& port) {
    // Close-on-exec keeps a child process from inheriting the socket and holding the port.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

} // namespace

SilentListener::SilentListener() {
    m_fd = BindLoopback(m_port);
    // Nothing here calls accept: the system completes connections from the backlog, so a client
    // connects and then waits for an answer that does not come.
    if (m_fd >= 0) ::listen(m_fd, 16);
}

SilentListener::~SilentListener() {
    if (m_fd >= 0) ::close(m_fd);
}

EndlessBodyServer::EndlessBodyServer(std::string prefix) : m_prefix(std::move(prefix)) {
    m_fd = BindLoopback(m_port);
    if (m_fd >= 0) ::listen(m_fd, 16);
    // The thread starts last, as Run uses the socket made above.
    m_thread = std::thread([this] { Run(); });
}

EndlessBodyServer::~EndlessBodyServer() {
    // The order matters: the flag comes first so the woken thread leaves its loop, and the
    // descriptor is closed after the join, so its number cannot be reused while Run still polls
    // it.
    m_stop = true;
    if (m_fd >= 0) ::shutdown(m_fd, SHUT_RDWR);
    if (m_thread.joinable()) m_thread.join();
    if (m_fd >= 0) ::close(m_fd);
}

std::string EndlessBodyServer::Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

// Serves one client at a time with a chunked body that has no last chunk, until the client goes or
// the server stops.
void EndlessBodyServer::Run() {
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
    // A chunk is its size in hex, then the data: "abc" becomes "3", a line break, "abc" and a line
    // break.
    auto chunk = [](const std::string& data) { return fmt::format("{:x}\r\n{}\r\n", data.size(), data); };
    // Blanks are allowed between JSON tokens, so they add length and no content. The 16384 blanks
    // are announced as 4000 in hex and make 16392 bytes with the framing.
    const std::string blanks = chunk(std::string(16 * 1024, ' '));
    while (!m_stop) {
        pollfd p{m_fd, POLLIN, 0};
        // The short wait lets the loop look at the stop flag every 50 ms even when no client
        // comes.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int conn = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (conn < 0) continue;
        ++m_connections;
        // The request itself is read only so the client is not reset while it still sends.
        std::array<char, 4096> buf{};
        (void)::recv(conn, buf.data(), buf.size(), 0);
        // A client that stops reading must not hold the server's end past its destruction.
        timeval wait{0, 100 * 1000};
        ::setsockopt(conn, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof(wait));
        // Sends all bytes, going on after a partial send. A send that times out is tried again,
        // which gives the loop a chance to see the stop flag; other errors mean the client has
        // gone. MSG_NOSIGNAL turns the signal for a closed connection into an error code.
        auto send = [this, conn](const std::string& bytes) {
            size_t done = 0;
            while (done < bytes.size() && !m_stop) {
                const ssize_t n = ::send(conn, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
                if (n > 0) done += static_cast<size_t>(n);
                else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
                else return false;
            }
            return done == bytes.size();
        };
        // The prefix needs at least one byte, since a chunk of size zero ends a chunked body.
        bool open = send(head) && send(chunk(m_prefix));
        while (open && !m_stop) {
            open = send(blanks);
            // Counts full chunks of blanks with their framing, 16392 bytes each; the headers and
            // the prefix are left out.
            if (open) m_sent += static_cast<int64_t>(blanks.size());
        }
        ::close(conn);
    }
}

// Lets the system pick a free port and releases it, so a connection to it is refused as long as
// nothing else takes it. The result is 0 when no socket could be bound.
uint16_t UnusedLoopbackPort() {
    uint16_t port = 0;
    int fd = BindLoopback(port);
    if (fd >= 0) ::close(fd);
    return port;
}

} // namespace testsupport
