#include "StandinServer.h"

#include "StandinChat.h"

#include "engine/core/Log.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <list>
#include <optional>
#include <thread>

namespace standin {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

const engine::Log s_log("standin");
// Password hashes yield the processor to the server's thread when the machine is short of cores.
constexpr int kWorkerNice = 10;
constexpr const char* kChatPath = "/GlobalChatService";
// A chat buffer larger than this is given back once its message is handled.
constexpr size_t kChatBufferKept = 16 * 1024;
constexpr auto kFirstAcceptBackoff = std::chrono::milliseconds(10);
constexpr auto kLastAcceptBackoff = std::chrono::milliseconds(500);
// A chat socket closed for falling behind has this long to finish its close handshake before the
// connection is dropped.
constexpr auto kChatCloseWait = std::chrono::seconds(5);

} // namespace

// A connection waiting for its request: one the server may close when the connection cap is reached.
class WaitingConnection {
public:
    virtual void Shed() = 0;

protected:
    ~WaitingConnection() = default;
};

// Everything runs on the server's one thread; the counters are atomic for the accessors.
struct StandinServer::Impl {
    explicit Impl(StandinConfig config)
        : service(config),
          relay(service.Store(), service.Config().chat, [this](std::string_view name) { return service.Store().EmpireNameExists(name); },
                [this] {
                    const auto& player = service.PlayerWorld();
                    return std::pair<int, int>{engine::json::GetInt(player, "EmpireInfo.empire.level"),
                                               engine::json::GetInt(player, "EmpireInfo.empire.hero_img_id")};
                }),
          acceptor(io), acceptTimer(io), workers(WorkerCount(service.Config().passwordWorkers)), writer(1) {}

    // The hashing threads leave a core to the server's thread and to the store's writer.
    static size_t WorkerCount(size_t asked) {
        const size_t cores = std::thread::hardware_concurrency();
        const size_t room = cores > 2 ? cores - 2 : 1;
        const size_t count = std::clamp<size_t>(asked, 1, room);
        if (count < asked) s_log.Warn("{} password workers asked for on {} cores: {} run", asked, cores, count);
        return count;
    }

    StandinService service;
    // Used on the server's thread only.
    StandinChatRelay relay;
    // Declared before `io`: sessions still in its queues count down while it is destroyed.
    std::atomic<size_t> connections{0};
    std::atomic<size_t> chatSessions{0};
    std::atomic<size_t> chatBufferBytes{0};
    std::atomic<size_t> chatMessages{0};
    std::atomic<size_t> chatQueuedBytes{0};
    std::atomic<size_t> chatSessionsBehind{0};
    std::atomic<size_t> connectionsShed{0};
    // The connections waiting for a request, the longest waiting first.
    std::list<WaitingConnection*> waiting;
    std::atomic<bool> stopping{false};
    bool acceptPaused = false;
    std::chrono::milliseconds acceptBackoff = kFirstAcceptBackoff;
    std::chrono::steady_clock::time_point lastAcceptLog{};
    std::chrono::steady_clock::time_point lastCapLog{};
    size_t acceptFailuresUnlogged = 0;
    asio::io_context io;
    tcp::acceptor acceptor;
    asio::steady_timer acceptTimer;
    // Password hashes; declared after `io`, so it ends first (its queued work holds sessions of `io`).
    asio::thread_pool workers;
    // The store changes that follow the hashes, one at a time in the order the hashes ended. A synced
    // commit waits on the disk for milliseconds: on the server's thread every request behind it would
    // wait too, those that need no store included.
    asio::thread_pool writer;
    std::thread thread;
    std::string error;
    uint16_t port = 0;

    void Accept();
    void OnAcceptFailed(const error_code& ec);
    void ConnectionOpened() { ++connections; }
    void ConnectionClosed();
};

namespace {

// Held by every session for its lifetime: the count of open connections that the cap is checked against.
class ConnectionSlot {
public:
    explicit ConnectionSlot(StandinServer::Impl& server) : m_server(server) { m_server.ConnectionOpened(); }
    ~ConnectionSlot() { m_server.ConnectionClosed(); }
    ConnectionSlot(const ConnectionSlot&) = delete;
    ConnectionSlot& operator=(const ConnectionSlot&) = delete;

private:
    StandinServer::Impl& m_server;
};

// One chat socket: its frames go to the relay, the relay's frames go out one write at a time.
class ChatSession : public std::enable_shared_from_this<ChatSession>, public StandinChatPeer {
public:
    ChatSession(tcp::socket socket, StandinServer::Impl& server, StandinEmpire empire)
        : StandinChatPeer(std::move(empire)), m_ws(std::move(socket)), m_closeTimer(m_ws.get_executor()), m_server(server), m_slot(server) {
        ++m_server.chatSessions;
    }
    ~ChatSession() override {
        LeaveRelay();
        --m_server.chatSessions;
        m_server.chatBufferBytes -= m_counted;
        m_server.chatQueuedBytes -= m_queued;
    }

    void Run(http::request<http::string_body> request) {
        m_ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        m_ws.read_message_max(m_server.service.Config().chatMessageLimit);
        m_ws.text(true);
        m_ws.async_accept(request, [self = shared_from_this()](error_code ec) {
            if (ec) {
                s_log.Warn("chat handshake failed: {}", ec.message());
                return;
            }
            s_log.Info("chat socket open");
            self->m_joined = true;
            self->m_server.relay.Join(*self);
            self->Read();
        });
    }

    void Send(std::string frame) override {
        if (m_broken || m_closing) return;
        // One frame larger than the limit still goes to a client that keeps up (a long chat list).
        if (!m_out.empty() && m_queued + frame.size() > m_server.service.Config().chatSendLimit) {
            FallBehind();
            return;
        }
        Queued(static_cast<ptrdiff_t>(frame.size()));
        m_out.push_back(std::move(frame));
        if (m_out.size() == 1) Write();
    }

private:
    void LeaveRelay() {
        if (!m_joined) return;
        m_joined = false;
        m_server.relay.Leave(*this);
    }

    void Queued(ptrdiff_t bytes) {
        m_queued += bytes;
        m_server.chatQueuedBytes += bytes;
    }

    // The client reads slower than its room talks: rather than hold ever more frames for it, the
    // session drops what waits (all but the frame being written), leaves the relay and closes.
    void FallBehind() {
        s_log.Warn("chat socket closed: {} bytes wait for a client that does not read", m_queued);
        ++m_server.chatSessionsBehind;
        m_closing = true;
        while (m_out.size() > 1) {
            Queued(-static_cast<ptrdiff_t>(m_out.back().size()));
            m_out.pop_back();
        }
        // The relay may be sending to every session of a room right now: it is left once that is done.
        asio::post(m_ws.get_executor(), [self = shared_from_this()] { self->LeaveRelay(); });
        m_ws.async_close(websocket::close_reason(websocket::close_code::policy_error, "falling behind"),
                         [self = shared_from_this()](error_code) { self->m_closeTimer.cancel(); });
        // A client that reads nothing never reads the close either.
        m_closeTimer.expires_after(kChatCloseWait);
        m_closeTimer.async_wait([self = shared_from_this()](error_code ec) {
            if (ec) return;
            beast::get_lowest_layer(self->m_ws).close(ec);
        });
    }

    void Write() {
        m_ws.async_write(asio::buffer(m_out.front()), [self = shared_from_this()](error_code ec, size_t) {
            if (ec) {
                self->m_broken = true;
                self->Queued(-static_cast<ptrdiff_t>(self->m_queued));
                self->m_out.clear();
                return;
            }
            self->Queued(-static_cast<ptrdiff_t>(self->m_out.front().size()));
            self->m_out.pop_front();
            if (!self->m_out.empty() && !self->m_closing) self->Write();
        });
    }

    void Read() {
        m_ws.async_read(m_buffer, [self = shared_from_this()](error_code ec, size_t) {
            self->CountBuffer();
            if (ec) {
                if (ec == websocket::error::message_too_big)
                    s_log.Warn("chat message over {} bytes; socket closed", self->m_server.service.Config().chatMessageLimit);
                else s_log.Info("chat socket closed ({})", ec.message());
                self->LeaveRelay();
                return;
            }
            ++self->m_server.chatMessages;
            const auto data = self->m_buffer.cdata();
            self->m_server.relay.Receive(*self, std::string_view(static_cast<const char*>(data.data()), data.size()));
            self->m_buffer.consume(self->m_buffer.size());
            // A large message leaves a large buffer behind: it is given back rather than held for the
            // life of the socket.
            if (self->m_buffer.capacity() > kChatBufferKept) self->m_buffer.shrink_to_fit();
            self->CountBuffer();
            self->Read();
        });
    }

    void CountBuffer() {
        const size_t now = m_buffer.capacity();
        m_server.chatBufferBytes += now;
        m_server.chatBufferBytes -= m_counted;
        m_counted = now;
    }

    websocket::stream<tcp::socket> m_ws;
    asio::steady_timer m_closeTimer;
    beast::flat_buffer m_buffer;
    StandinServer::Impl& m_server;
    ConnectionSlot m_slot;
    std::deque<std::string> m_out;
    // The bytes of `m_out`.
    size_t m_queued = 0;
    bool m_joined = false;
    bool m_broken = false;
    bool m_closing = false;
    size_t m_counted = 0;
};

// The value of one cookie of a "Cookie" header, or empty.
std::string CookieValue(std::string_view header, std::string_view name) {
    while (!header.empty()) {
        const size_t semi = header.find(';');
        std::string_view pair = header.substr(0, semi);
        header = semi == std::string_view::npos ? std::string_view{} : header.substr(semi + 1);
        while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
        const size_t eq = pair.find('=');
        if (eq != std::string_view::npos && pair.substr(0, eq) == name) return std::string(pair.substr(eq + 1));
    }
    return {};
}

// Final: the shared pointer that owns a session deletes it as this class, never through WaitingConnection.
class HttpSession final : public std::enable_shared_from_this<HttpSession>, public WaitingConnection {
public:
    HttpSession(tcp::socket socket, StandinServer::Impl& server)
        : m_stream(std::move(socket)), m_server(server), m_slot(std::in_place, server) {}
    ~HttpSession() { StopWaiting(); }

    void Read() {
        m_parser.emplace();
        m_parser->body_limit(kBodyLimit);
        // A new connection has a short time for its request line and headers, so that connections that
        // never finish one do not hold their places; waiting for the next request on a kept-alive
        // connection counts as idle time.
        const auto& config = m_server.service.Config();
        m_stream.expires_after(m_answered ? config.idleTimeout : config.headerTimeout);
        StartWaiting();
        http::async_read_header(m_stream, m_buffer, *m_parser, [self = shared_from_this()](error_code ec, size_t) { self->OnHeader(ec); });
    }

    void Shed() override {
        StopWaiting();
        error_code ec;
        m_stream.socket().close(ec);
    }

private:
    static constexpr uint64_t kBodyLimit = 4 * 1024 * 1024;

    void StartWaiting() {
        StopWaiting();
        m_waiting = m_server.waiting.insert(m_server.waiting.end(), this);
    }
    void StopWaiting() {
        if (!m_waiting) return;
        m_server.waiting.erase(*m_waiting);
        m_waiting.reset();
    }

    void OnHeader(error_code ec) {
        if (ec || m_parser->is_done()) {
            StopWaiting();
            OnRead(ec);
            return;
        }
        m_stream.expires_after(m_server.service.Config().idleTimeout);
        http::async_read(m_stream, m_buffer, *m_parser, [self = shared_from_this()](error_code readError, size_t) {
            self->StopWaiting();
            self->OnRead(readError);
        });
    }

    void OnRead(error_code ec) {
        if (ec == http::error::body_limit || ec == http::error::header_limit) {
            // Answered with a status the client can tell apart from a dropped connection, then closed.
            const bool body = ec == http::error::body_limit;
            s_log.Warn("request refused: {}", body ? "body over 4 MiB" : "header too large");
            Write(StandinReply{body ? 413 : 431, "text/plain", {}, body ? "request body too large\n" : "request header too large\n"}, 11, false);
            return;
        }
        if (ec) {
            if (ec != http::error::end_of_stream) s_log.Debug("connection ended: {}", ec.message());
            m_stream.socket().shutdown(tcp::socket::shutdown_send, ec);
            return;
        }
        auto request = m_parser->release();
        if (websocket::is_upgrade(request)) {
            if (std::string_view(request.target()).substr(0, std::string_view(request.target()).find('?')) == kChatPath) {
                const size_t cap = m_server.service.Config().maxChatSessions;
                if (m_server.chatSessions.load() >= cap) {
                    s_log.Warn("GET {} -> 503: {} chat sockets are open", kChatPath, cap);
                    Write(StandinReply{503, "text/plain", {}, "too many chat sockets\n"}, request.version(), false);
                    return;
                }
                // The access token names the empire; without one there is no chat.
                const auto empire = m_server.service.EmpireByAccessToken(CookieValue(request[http::field::cookie], "access_token"));
                if (!empire) {
                    s_log.Warn("GET {} -> 401: no signed-in empire", kChatPath);
                    Write(StandinReply{401, "text/plain", {}, "chat needs a signed-in empire\n"}, request.version(), false);
                    return;
                }
                s_log.Info("GET {} -> 101", kChatPath);
                m_stream.expires_never();
                // The chat session takes the connection's place in the count.
                auto chat = std::make_shared<ChatSession>(m_stream.release_socket(), m_server, *empire);
                m_slot.reset();
                chat->Run(std::move(request));
                return;
            }
        }
        StandinRequest in;
        in.method = std::string(request.method_string());
        in.target = std::string(request.target());
        for (const auto& field : request) in.headers.Add(std::string(field.name_string()), std::string(field.value()));
        in.body = std::move(request.body());
        StandinAnswer answer;
        if (!Answer(in.method, in.target, [&] { answer = m_server.service.Begin(in); })) answer = FaultReply();
        if (auto* deferred = std::get_if<StandinDeferredReply>(&answer)) {
            RunDeferred(std::move(in), std::move(*deferred), request.version(), request.keep_alive());
            return;
        }
        Write(std::move(std::get<StandinReply>(answer)), request.version(), request.keep_alive());
    }

    static StandinReply FaultReply() { return StandinReply{500, "text/plain", {}, "stand-in server fault\n"}; }

    // Runs `step`; false when it threw, which is logged: the stand-in answers a fault of its own with a
    // status, never by going away.
    template <class Step> static bool Answer(const std::string& method, const std::string& target, Step&& step) {
        try {
            step();
            return true;
        } catch (const std::exception& e) {
            s_log.Error("{} {} failed: {}", method, target, e.what());
            return false;
        }
    }

    // The slow part runs on a worker and the rest (the store write) on the writer; the reply, written
    // once the change is committed, comes back to the server's thread, which answers other requests
    // meanwhile.
    void RunDeferred(StandinRequest in, StandinDeferredReply deferred, unsigned version, bool keepAlive) {
        auto job = std::make_shared<StandinDeferredReply>(std::move(deferred));
        auto request = std::make_shared<StandinRequest>(std::move(in));
        asio::post(m_server.workers, [self = shared_from_this(), job, request, version, keepAlive]() mutable {
            YieldToServerThread();
            const bool worked = Answer(request->method, request->target, [&] { job->work(); });
            auto& writer = self->m_server.writer;
            asio::post(writer, [self = std::move(self), job = std::move(job), request = std::move(request), worked,
                                version, keepAlive]() mutable {
                auto reply = std::make_shared<StandinReply>(FaultReply());
                if (worked) Answer(request->method, request->target, [&] { *reply = job->finish(); });
                auto& io = self->m_server.io;
                asio::post(io, [self = std::move(self), reply, version, keepAlive] {
                    self->Write(std::move(*reply), version, keepAlive);
                });
            });
        });
    }

    // Lowers the calling worker's scheduling priority, once per thread (on Linux a thread's nice value
    // is its own).
    static void YieldToServerThread() {
        thread_local const bool lowered = [] {
            if (::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kWorkerNice) != 0)
                s_log.Debug("password worker keeps its priority");
            return true;
        }();
        (void)lowered;
    }

    void Write(StandinReply reply, unsigned version, bool keepAlive) {
        auto response = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(reply.status), version);
        response->set(http::field::server, "norvik-standin");
        response->set(http::field::content_type, reply.contentType);
        for (const auto& [name, value] : reply.headers) response->insert(name, value);
        response->keep_alive(keepAlive);
        if (reply.headOnly) {
            // A HEAD reply names the length of the body it leaves out.
            response->content_length(reply.contentLength);
        } else {
            response->body() = std::move(reply.body);
            response->prepare_payload();
        }
        m_response = response;
        m_stream.expires_after(m_server.service.Config().idleTimeout);
        http::async_write(m_stream, *response, [self = shared_from_this(), keep = response->keep_alive()](error_code ec, size_t) {
            self->OnWrite(ec, keep);
        });
    }

    void OnWrite(error_code ec, bool keepAlive) {
        m_response.reset();
        m_answered = true;
        if (ec || !keepAlive) {
            m_stream.socket().shutdown(tcp::socket::shutdown_send, ec);
            return;
        }
        Read();
    }

    beast::tcp_stream m_stream;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    std::shared_ptr<http::response<http::string_body>> m_response;
    StandinServer::Impl& m_server;
    std::optional<ConnectionSlot> m_slot;
    std::optional<std::list<WaitingConnection*>::iterator> m_waiting;
    bool m_answered = false;
};

} // namespace

void StandinServer::Impl::Accept() {
    if (stopping) return;
    const size_t cap = service.Config().maxConnections;
    // At the cap, a new client is still taken while some connection waits for its request: the one
    // that has waited longest makes room, so connections that send nothing cannot keep the server from
    // everyone else. When none waits, further clients wait in the system's queue until a connection
    // closes (logged once a second at most).
    if (connections.load() >= cap && waiting.empty()) {
        const auto now = std::chrono::steady_clock::now();
        if (!acceptPaused && now - lastCapLog >= std::chrono::seconds(1)) {
            s_log.Warn("{} connections open: new ones wait", cap);
            lastCapLog = now;
        }
        acceptPaused = true;
        return;
    }
    // Handlers hold the server by plain pointer: they live in `io`, which the server owns.
    acceptor.async_accept([this](error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
        if (ec) {
            OnAcceptFailed(ec);
            return;
        }
        acceptBackoff = kFirstAcceptBackoff;
        if (connections.load() >= service.Config().maxConnections && !waiting.empty()) {
            const auto now = std::chrono::steady_clock::now();
            if (now - lastCapLog >= std::chrono::seconds(1)) {
                s_log.Warn("{} connections open: the one waiting longest for its request is closed", service.Config().maxConnections);
                lastCapLog = now;
            }
            ++connectionsShed;
            waiting.front()->Shed();
        }
        std::make_shared<HttpSession>(std::move(socket), *this)->Read();
        Accept();
    });
}

// Out of descriptors (or another passing failure): the waiting connection is still queued, so accepting
// again at once fails again at once. It waits, longer each time, and logs at most once a second.
void StandinServer::Impl::OnAcceptFailed(const error_code& ec) {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastAcceptLog >= std::chrono::seconds(1)) {
        if (acceptFailuresUnlogged > 0) s_log.Warn("accept failed: {} ({} more failures in the last second)", ec.message(), acceptFailuresUnlogged);
        else s_log.Warn("accept failed: {}", ec.message());
        lastAcceptLog = now;
        acceptFailuresUnlogged = 0;
    } else {
        ++acceptFailuresUnlogged;
    }
    acceptTimer.expires_after(acceptBackoff);
    acceptBackoff = std::min(acceptBackoff * 2, std::chrono::duration_cast<std::chrono::milliseconds>(kLastAcceptBackoff));
    acceptTimer.async_wait([this](error_code waitError) {
        if (!waitError) Accept();
    });
}

void StandinServer::Impl::ConnectionClosed() {
    --connections;
    if (stopping || !acceptPaused) return;
    acceptPaused = false;
    Accept();
}

namespace {

// Descriptors kept for the listening socket, the store's files, the log and the worker threads.
constexpr size_t kReservedDescriptors = 64;

// Each connection is a descriptor: a cap above the process's limit would fail accepts instead of
// making clients wait.
StandinConfig WithinDescriptorLimit(StandinConfig config) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return config;
    const size_t room = limit.rlim_cur > kReservedDescriptors * 2 ? static_cast<size_t>(limit.rlim_cur) - kReservedDescriptors
                                                                  : static_cast<size_t>(limit.rlim_cur) / 2;
    if (config.maxConnections > room) {
        s_log.Warn("{} connections do not fit in the descriptor limit of {}: at most {} are open", config.maxConnections,
                   static_cast<unsigned long long>(limit.rlim_cur), room);
        config.maxConnections = std::max<size_t>(room, 1);
    }
    return config;
}

} // namespace

StandinServer::StandinServer(StandinConfig config) : m_impl(std::make_unique<Impl>(WithinDescriptorLimit(std::move(config)))) {
    auto& impl = *m_impl;
    const auto& cfg = impl.service.Config();
    error_code ec;
    auto address = asio::ip::make_address(cfg.host, ec);
    if (ec) {
        impl.error = "not an address: " + cfg.host;
        return;
    }
    tcp::endpoint endpoint(address, cfg.port);
    impl.acceptor.open(endpoint.protocol(), ec);
    if (!ec) impl.acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) impl.acceptor.bind(endpoint, ec);
    if (!ec) impl.acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        impl.error = ec.message();
        impl.acceptor.close(ec);
        return;
    }
    impl.port = impl.acceptor.local_endpoint(ec).port();
    impl.service.SetListeningPort(impl.port);
    impl.Accept();
    impl.thread = std::thread([&impl] { impl.io.run(); });
}

StandinServer::~StandinServer() { Stop(); }

void StandinServer::Stop() {
    m_impl->stopping = true;
    if (!m_impl->thread.joinable()) return;
    m_impl->io.stop();
    m_impl->thread.join();
    // Work under way finishes (its reply is dropped with `io`); queued work is dropped.
    m_impl->workers.stop();
    m_impl->workers.join();
    m_impl->writer.stop();
    m_impl->writer.join();
    error_code ec;
    m_impl->acceptor.close(ec);
}

bool StandinServer::IsListening() const { return m_impl->error.empty() && m_impl->port != 0; }
const std::string& StandinServer::Error() const { return m_impl->error; }
uint16_t StandinServer::Port() const { return m_impl->port; }
StandinService& StandinServer::Service() { return m_impl->service; }
size_t StandinServer::ChatSessionCount() const { return m_impl->chatSessions.load(); }
size_t StandinServer::ConnectionCount() const { return m_impl->connections.load(); }
size_t StandinServer::ChatBufferBytes() const { return m_impl->chatBufferBytes.load(); }
size_t StandinServer::ChatMessageCount() const { return m_impl->chatMessages.load(); }
size_t StandinServer::ConnectionsShed() const { return m_impl->connectionsShed.load(); }
size_t StandinServer::ChatQueuedBytes() const { return m_impl->chatQueuedBytes.load(); }
size_t StandinServer::ChatSessionsFallenBehind() const { return m_impl->chatSessionsBehind.load(); }

} // namespace standin
