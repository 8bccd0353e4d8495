/*
 * Runs WebSocket connections on a worker thread that the client owns, over plain TCP or TLS.
 * Connect copies the settings into a plan and queues a session, which resolves, connects, does the
 * handshakes, then keeps one read pending and writes queued frames one at a time. Calls from
 * outside reach the session as work posted to the io context, so its fields need no lock. Events
 * are raised on the worker under handlerMutex and filtered by connection number, so a detached
 * connection stays silent.
 */
#include "engine/net/WebSocketClient.h"

#include "engine/core/Log.h"
#include "engine/net/TlsSettings.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

namespace engine::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

const Log s_log("websocket");

// After ParseAddress the host has no IPv6 brackets, the port is filled in as digits, and the
// target starts with '/'.
struct WsAddress {
    bool tls = false;
    std::string host;
    std::string port;
    std::string target;
};

std::optional<WsAddress> ParseAddress(std::string_view url) {
    WsAddress a;
    if (url.starts_with("ws://")) {
        url.remove_prefix(5);
    } else if (url.starts_with("wss://")) {
        url.remove_prefix(6);
        a.tls = true;
    } else {
        return std::nullopt;
    }
    auto slash = url.find_first_of("/?");
    std::string_view authority = url.substr(0, slash);
    a.target = slash == std::string_view::npos ? "/" : std::string(url.substr(slash));
    if (a.target.front() == '?') a.target.insert(0, "/");
    std::string_view port;
    if (authority.starts_with('[')) {
        auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        a.host = std::string(authority.substr(1, close - 1));
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') return std::nullopt;
            port = authority.substr(close + 2);
        }
    } else {
        auto colon = authority.rfind(':');
        a.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    }
    // An address with user info is refused. "u@h" is caught here; "u:p@h" splits at its colon and
    // fails the digit test on the port below.
    if (a.host.empty() || a.host.find('@') != std::string::npos) return std::nullopt;
    if (port.empty()) {
        a.port = a.tls ? "443" : "80";
    } else {
        // At most five digits keeps std::stoi within range; 65536 passes this test and is refused
        // by the next one.
        if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        int n = std::stoi(std::string(port));
        if (n < 1 || n > 65535) return std::nullopt;
        a.port = std::string(port);
    }
    return a;
}

// What one connection attempt needs, fixed when `Connect` is called.
struct ConnectPlan {
    WsAddress address;
    HttpHeaders headers;
    std::string cookie; // the whole "Cookie" value
    std::chrono::milliseconds timeout{10000};
    std::chrono::milliseconds idleLimit{30000};
    bool pings = true;
    size_t messageLimit = 16 * 1024 * 1024;
    uint64_t generation = 0; // which connection of the client this is
};

} // namespace

// State shared by the client and its worker. A handler runs with handlerMutex held and may call
// back into the client, which then takes mutex or postMutex. Code that holds one of those two must
// therefore not go on to take handlerMutex, or two threads could wait for each other.
struct WebSocketClient::Impl {
    // Declared first so it goes last: pending handlers own the sessions.
    asio::io_context io;
    // Keeps io.run() from returning while nothing is queued, which is the case before the first
    // Connect and between connections.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    // Connect moves this from Idle or Closed to Connecting on the caller's thread; the later
    // states are set by the session on the worker.
    std::atomic<int> state{static_cast<int>(WebSocketStateKind::Idle)};
    std::atomic<bool> stopping{false};

    std::mutex mutex; // guards the settings below
    HttpHeaders cookies;
    std::chrono::milliseconds timeout{10000};
    std::chrono::milliseconds idleLimit{30000};
    bool pings = true;
    size_t messageLimit = 16 * 1024 * 1024;
    bool tlsVerify = true;
    std::string caFile;

    // Held while a handler runs, so detaching waits for it. Recursive: a handler may detach.
    std::recursive_mutex handlerMutex;
    std::shared_ptr<const WebSocketEvents> events; // guarded by handlerMutex
    uint64_t generation = 0;                       // connections started; guarded by handlerMutex
    uint64_t detachedUpTo = 0;                     // connections up to this one raise nothing

    // Held around every post from the client's callers, so a worker that ends the state itself (the
    // client was destroyed by a handler) knows their wake-ups are over before the context goes.
    std::mutex postMutex;
    // asio::post queues the work and does not run it inside the call, even on the worker thread.
    // What a handler requests, such as Close, thus takes effect after the handler has returned.
    template <class F> void Post(F&& f) {
        std::lock_guard lock(postMutex);
        asio::post(io, std::forward<F>(f));
    }

    // Runs `call` with the events unless connection `connection` has been detached.
    template <class F> void Raise(uint64_t connection, F&& call) {
        // The lock spans the whole call. A thread that detaches the connection waits here for a
        // running handler, and once it has the lock no further handler of that connection starts.
        std::lock_guard lock(handlerMutex);
        if (connection <= detachedUpTo || !events) return;
        auto keep = events; // a handler may replace the events while it runs
        call(*keep);
    }

    struct Session;
    std::shared_ptr<Session> session; // worker thread only
    std::thread worker;

    void SetState(WebSocketStateKind s) { state.store(static_cast<int>(s)); }
    WebSocketStateKind GetState() const { return static_cast<WebSocketStateKind>(state.load()); }
};

// One connection attempt and, when it opens, the connection. Lives on the worker thread.
struct WebSocketClient::Impl::Session : std::enable_shared_from_this<Session> {
    using PlainWs = websocket::stream<beast::tcp_stream>;
    using TlsWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

    // A plain reference is enough: Impl owns both the session pointer and the io context whose
    // pending handlers hold the session, so it outlives them.
    Impl& owner;
    ConnectPlan plan;
    tcp::resolver resolver;
    asio::steady_timer deadline;
    std::unique_ptr<asio::ssl::context> tls;
    // MakeStream fills one of these two, and Lowest and WithWs pick by whether plain is set.
    // Neither may be called before MakeStream has made a stream.
    std::unique_ptr<PlainWs> plain;
    std::unique_ptr<TlsWs> secure;
    beast::flat_buffer buffer;
    // A frame waiting to go out, and whom to tell whether it went.
    struct Outgoing {
        std::string data;
        bool binary = false;
        std::function<void(bool)> written;
    };
    // The front frame is the one being written. It must stay in place until the write completes,
    // because async_write refers to its bytes without copying them; appending to a deque does not
    // move it.
    std::deque<Outgoing> outbox;
    bool writing = false;
    bool opened = false;
    bool ended = false;
    bool cancelled = false; // closed by our side before it opened
    bool timedOut = false;
    bool closeStarted = false;
    std::optional<websocket::close_reason> pendingClose;

    Session(Impl& o, ConnectPlan p) : owner(o), plan(std::move(p)), resolver(o.io), deadline(o.io) {}

    beast::tcp_stream& Lowest() { return plain ? plain->next_layer() : beast::get_lowest_layer(*secure); }

    // The two stream types share no base class, so f is compiled once for each and callers pass a
    // lambda taking auto&.
    template <class F> void WithWs(F&& f) {
        if (plain) {
            f(*plain);
        } else {
            f(*secure);
        }
    }

    bool MakeStream(bool verify, const std::string& caFile) {
        if (!plan.address.tls) {
            plain = std::make_unique<PlainWs>(owner.io);
            return true;
        }
        tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
        error_code ec;
        // The client's own bundle comes first, then the process-wide one; the system's store is
        // used only when both are empty.
        std::string bundle = caFile.empty() ? DefaultCaFile() : caFile;
        if (bundle.empty()) {
            tls->set_default_verify_paths(ec);
        } else {
            tls->load_verify_file(bundle, ec);
        }
        if (ec) s_log.Warn("no certificate store for wss: {}", ec.message());
        tls->set_verify_mode(verify ? asio::ssl::verify_peer : asio::ssl::verify_none);
        secure = std::make_unique<TlsWs>(owner.io, *tls);
        if (!SSL_set_tlsext_host_name(secure->next_layer().native_handle(), plan.address.host.c_str())) return false;
        if (verify) {
            // OpenSSL's own host check, so a mismatch is reported as such (not as a bare verify failure).
            SSL* ssl = secure->next_layer().native_handle();
            error_code notIp;
            asio::ip::make_address(plan.address.host, notIp);
            // A host that does not parse as a numeric address is matched against the names in the
            // certificate, a numeric one against its IP entries. This works for IPv6 because
            // ParseAddress has removed the brackets.
            bool set = notIp ? SSL_set1_host(ssl, plan.address.host.c_str()) == 1
                             : X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), plan.address.host.c_str()) == 1;
            if (!set) return false;
        }
        return true;
    }

    // One deadline covers the whole attempt, from resolving to the end of the WebSocket handshake,
    // not each step. The self captured by each pending operation keeps the session alive until
    // that operation has completed.
    void Start() {
        auto self = shared_from_this();
        deadline.expires_after(plan.timeout);
        deadline.async_wait([self](error_code ec) {
            // Cancelling the timer cannot recall a completion that is already queued, so an expiry
            // may still arrive without an error after the connection opened or failed. The two
            // flags catch that case.
            if (ec || self->opened || self->ended) return;
            self->timedOut = true;
            self->Abandon();
        });
        error_code ec;
        auto ip = asio::ip::make_address(plan.address.host, ec);
        if (!ec) {
            // A numeric address needs no resolver (whose thread could hold up shutdown).
            tcp::resolver::results_type results =
                tcp::resolver::results_type::create(tcp::endpoint(ip, static_cast<unsigned short>(std::stoi(plan.address.port))),
                                                    plan.address.host, plan.address.port);
            OnResolved({}, results);
            return;
        }
        resolver.async_resolve(plan.address.host, plan.address.port,
                               [self](error_code e, tcp::resolver::results_type r) { self->OnResolved(e, r); });
    }

    // Stops a connection attempt; the pending step then fails and reports.
    void Abandon() {
        // Only cancels and closes, without raising anything. Whichever step is pending completes
        // with an error and goes through Fail, so the end is still reported from one place.
        resolver.cancel();
        error_code ignored;
        Lowest().socket().close(ignored);
    }

    void OnResolved(error_code ec, const tcp::resolver::results_type& results) {
        // The flags are tested beside the error because a step may have succeeded, with its
        // completion already queued, when Abandon closed the socket. The later steps make the same
        // test.
        if (ec || cancelled || timedOut) return Fail(ec, "resolve");
        auto self = shared_from_this();
        Lowest().async_connect(results, [self](error_code e, const tcp::endpoint&) { self->OnConnected(e); });
    }

    void OnConnected(error_code ec) {
        if (ec || cancelled || timedOut) return Fail(ec, "connect");
        auto self = shared_from_this();
        if (secure) {
            secure->next_layer().async_handshake(asio::ssl::stream_base::client, [self](error_code e) {
                if (e || self->cancelled || self->timedOut) return self->Fail(e, "tls handshake", self->VerifyProblem());
                self->Handshake();
            });
            return;
        }
        Handshake();
    }

    void Handshake() {
        auto self = shared_from_this();
        const bool defaultPort = plan.address.port == (plan.address.tls ? "443" : "80");
        // Builds the Host value: an IPv6 address gets its brackets back, and the port is added
        // only when it is not the scheme's default. Host "::1" with port "8443" gives
        // "[::1]:8443"; over TLS, host "h" with port "443" gives "h".
        std::string host = plan.address.host.find(':') != std::string::npos ? "[" + plan.address.host + "]" : plan.address.host;
        if (!defaultPort) host += ":" + plan.address.port;
        WithWs([&](auto& ws) {
            // The decorator holds copies of the headers and the cookie. insert keeps repeated
            // names, while set replaces, so a non-empty cookie from the plan takes the place of a
            // Cookie field among the headers.
            ws.set_option(websocket::stream_base::decorator([headers = plan.headers, cookie = plan.cookie](websocket::request_type& req) {
                req.set(beast::http::field::user_agent, "norvik");
                for (auto& [name, value] : headers) req.insert(name, value);
                if (!cookie.empty()) req.set(beast::http::field::cookie, cookie);
            }));
            ws.async_handshake(host, plan.address.target, [self](error_code e) { self->OnHandshake(e); });
        });
    }

    void OnHandshake(error_code ec) {
        if (ec || cancelled || timedOut) return Fail(ec, "handshake");
        opened = true;
        deadline.cancel();
        WithWs([&](auto& ws) {
            ws.text(true);
            ws.read_message_max(plan.messageLimit);
            // The handshake limit bounds our closing handshake; the idle limit notices a peer that went
            // away without a word (with pings, a live but quiet peer answers and stays).
            websocket::stream_base::timeout limits{};
            limits.handshake_timeout = std::chrono::seconds(5);
            if (plan.idleLimit.count() > 0) {
                limits.idle_timeout = plan.idleLimit;
                limits.keep_alive_pings = plan.pings;
            } else {
                limits.idle_timeout = websocket::stream_base::none();
                limits.keep_alive_pings = false;
            }
            ws.set_option(limits);
        });
        // Set before the event, so that a handler asking for the state in onOpen already reads
        // Open.
        owner.SetState(WebSocketStateKind::Open);
        owner.Raise(plan.generation, [](const WebSocketEvents& e) {
            if (e.onOpen) e.onOpen();
        });
        // Reading starts after onOpen has returned, so no message event can come before it.
        Read();
        if (pendingClose) StartClose();
    }

    void Read() {
        auto self = shared_from_this();
        WithWs([&](auto& ws) {
            ws.async_read(buffer, [self](error_code e, size_t) { self->OnRead(e); });
        });
    }

    // Handles one message and then asks for the next, which keeps a single read pending, as Beast
    // requires. A slow handler therefore delays further reading.
    void OnRead(error_code ec) {
        // While our close handshake runs, its completion reports the end.
        if (ec && closeStarted) return;
        if (ec) return End(ec);
        std::string data = beast::buffers_to_string(buffer.data());
        // The text was copied out above; without this the next message would be appended to the
        // old bytes.
        buffer.consume(buffer.size());
        bool binary = false;
        WithWs([&](auto& ws) { binary = ws.got_binary(); });
        owner.Raise(plan.generation, [&](const WebSocketEvents& e) {
            if (!binary) {
                if (e.onMessage) e.onMessage(data);
            } else if (e.onBinary) {
                e.onBinary(data);
            } else {
                s_log.Debug("binary message of {} bytes dropped", data.size());
            }
        });
        if (owner.stopping) return; // the client was destroyed by the handler
        Read();
    }

    // Takes a frame for sending, or refuses it at once with false when the connection is not open
    // or is closing. The written callbacks run on the worker outside handlerMutex, so detaching
    // the events neither silences them nor waits for them.
    void Enqueue(Outgoing frame) {
        if (!opened || ended || pendingClose) {
            if (frame.written) frame.written(false);
            return;
        }
        outbox.push_back(std::move(frame));
        if (!writing) WriteNext();
    }

    // Frames that will not go out any more: their senders hear so.
    void DropOutbox() {
        auto dropped = std::move(outbox);
        outbox.clear();
        for (auto& frame : dropped)
            if (frame.written) frame.written(false);
    }

    // Beast allows one write at a time, so each completion starts the next one and writing stays
    // true in between. A requested close waits for the queue: with three frames queued, all three
    // go out and the empty queue then starts the close.
    void WriteNext() {
        if (outbox.empty()) {
            writing = false;
            if (pendingClose && opened && !ended) StartClose();
            return;
        }
        writing = true;
        auto self = shared_from_this();
        WithWs([&](auto& ws) {
            ws.binary(outbox.front().binary);
            ws.async_write(asio::buffer(outbox.front().data), [self](error_code e, size_t) {
                auto done = std::move(self->outbox.front());
                self->outbox.pop_front();
                if (done.written) done.written(!e);
                if (e) {
                    self->DropOutbox();
                    self->writing = false;
                    return; // the read side reports the failure
                }
                self->WriteNext();
            });
        });
    }

    // Before the handshake is done there is no close frame to send, so the attempt is abandoned
    // and its pending step reports the end. On an open connection the first request fixes code and
    // reason; later ones are ignored.
    void RequestClose(int code, std::string reason) {
        if (ended) return;
        if (!opened) {
            cancelled = true;
            Abandon();
            return;
        }
        if (pendingClose) return;
        owner.SetState(WebSocketStateKind::Closing);
        pendingClose = websocket::close_reason(static_cast<websocket::close_code>(code), reason);
        if (!writing) StartClose();
    }

    void StartClose() {
        closeStarted = true;
        auto self = shared_from_this();
        WithWs([&](auto& ws) {
            // A successful close handshake is passed on as error::closed, the same code a read
            // gives when the peer closes, so End treats both alike.
            ws.async_close(*pendingClose, [self](error_code e) { self->End(e ? e : websocket::error::closed); });
        });
    }

    // Why the server's certificate was refused ("certificate has expired"), or empty.
    std::string VerifyProblem() {
        // OpenSSL also reports X509_V_OK when the handshake failed for a reason other than the
        // certificate, so the result is empty then and Fail adds no detail.
        if (!secure) return {};
        long result = SSL_get_verify_result(secure->next_layer().native_handle());
        return result == X509_V_OK ? std::string() : std::string(X509_verify_cert_error_string(result));
    }

    // Ends an attempt that did not open; End does the same for an open connection. The ended flag
    // makes a session report its end once. Closed is stored before the events are raised, so a
    // handler may call Connect again from onClose.
    void Fail(error_code ec, std::string_view step, std::string_view detail = {}) {
        if (ended) return;
        ended = true;
        deadline.cancel();
        owner.SetState(WebSocketStateKind::Closed);
        if (owner.stopping) return;
        WebSocketCloseInfo info;
        std::string message;
        if (cancelled) {
            info.reason = "closed before open";
        } else {
            // After a timeout the error code merely says that the operation was cut off by
            // Abandon, so the message names the timeout instead.
            message = timedOut ? std::string("connection timed out") : fmt::format("{} failed: {}", step, ec.message());
            if (!detail.empty() && !timedOut) message += fmt::format(" ({})", detail);
            s_log.Info("connection to {} failed: {}", plan.address.host, message);
        }
        owner.Raise(plan.generation, [&](const WebSocketEvents& e) {
            if (!message.empty() && e.onError) e.onError(message);
            if (e.onClose) e.onClose(info);
        });
    }

    void End(error_code ec) {
        if (ended) return;
        ended = true;
        // With a write pending, its buffer still refers to the front frame, so the queue is left
        // alone. Closing the socket below makes that write fail, and its completion drops the
        // rest.
        if (!writing) DropOutbox();
        owner.SetState(WebSocketStateKind::Closed);
        error_code ignored;
        Lowest().socket().close(ignored);
        if (owner.stopping) return;
        WebSocketCloseInfo info;
        std::string message;
        if (ec == websocket::error::closed) {
            WithWs([&](auto& ws) {
                info.code = ws.reason().code;
                info.reason = std::string(ws.reason().reason.c_str());
            });
            // The peer's close code is preferred; if it sent none, the one we asked for is
            // reported.
            if (info.code == websocket::close_code::none && pendingClose) {
                info.code = pendingClose->code;
                info.reason = std::string(pendingClose->reason.c_str());
            }
        } else if (!pendingClose) {
            message = ec == beast::error::timeout ? std::string("no data within the idle limit") : ec.message();
            if (ec == websocket::error::message_too_big) info.code = 1009;
            s_log.Info("connection to {} lost: {}", plan.address.host, message);
        }
        owner.Raise(plan.generation, [&](const WebSocketEvents& e) {
            if (!message.empty() && e.onError) e.onError(message);
            if (e.onClose) e.onClose(info);
        });
    }
};

WebSocketClient::WebSocketClient() : m_impl(std::make_shared<Impl>()) {
    // The worker shares the state, so a client destroyed by its own handler can leave the worker to end.
    m_impl->worker = std::thread([impl = m_impl] {
        impl->io.run();
        // run() may return while the destructor is still inside the Post that queued the stop.
        // Taking the lock once waits for that call to leave before the worker lets go of the
        // state.
        std::lock_guard lock(impl->postMutex);
    });
}

// The order matters: events are detached first, which waits for a handler running on the worker,
// and only then is the worker told to stop. The session is abandoned by posted work because its
// socket belongs to the worker thread.
WebSocketClient::~WebSocketClient() {
    {
        std::lock_guard lock(m_impl->handlerMutex);
        m_impl->events.reset();
        m_impl->detachedUpTo = std::numeric_limits<uint64_t>::max();
    }
    m_impl->stopping = true;
    m_impl->work.reset();
    m_impl->Post([impl = m_impl.get()] {
        if (impl->session) impl->session->Abandon();
        impl->session.reset();
    });
    // Give the close a moment to reach the socket, then drop whatever is left.
    m_impl->Post([impl = m_impl.get()] { impl->io.stop(); });
    if (std::this_thread::get_id() == m_impl->worker.get_id()) {
        m_impl->worker.detach(); // called from a handler: the worker ends once the handler returns
    } else {
        m_impl->worker.join();
    }
}

void WebSocketClient::SetEvents(WebSocketEvents events) {
    auto next = std::make_shared<const WebSocketEvents>(std::move(events));
    std::lock_guard lock(m_impl->handlerMutex);
    // Raise holds its own reference to the events, so a handler may replace the set it was called
    // from.
    m_impl->events = std::move(next);
}

void WebSocketClient::SetCookie(const std::string& name, const std::string& value) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->cookies.Set(name, value);
}

void WebSocketClient::ClearCookies() {
    std::lock_guard lock(m_impl->mutex);
    m_impl->cookies.Clear();
}

// Like the other settings, this is copied into the plan by Connect, so a change applies from the
// next connection on.
void WebSocketClient::SetConnectTimeout(std::chrono::milliseconds timeout) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->timeout = timeout;
}

void WebSocketClient::SetTlsVerify(bool verify, std::string caFile) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->tlsVerify = verify;
    m_impl->caFile = std::move(caFile);
}

void WebSocketClient::SetKeepAlive(std::chrono::milliseconds idleLimit, bool pings) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->idleLimit = idleLimit;
    m_impl->pings = pings;
}

void WebSocketClient::SetMessageLimit(size_t bytes) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->messageLimit = bytes;
}

// True means only that an attempt was queued; its outcome arrives through the events. False, for
// an unusable address or a client that is neither Idle nor Closed, raises no event.
bool WebSocketClient::Connect(const std::string& url, const HttpHeaders& headers, const HttpHeaders& cookies) {
    auto address = ParseAddress(url);
    if (!address) {
        s_log.Warn("not a WebSocket address");
        return false;
    }
    int expected = static_cast<int>(WebSocketStateKind::Idle);
    if (!m_impl->state.compare_exchange_strong(expected, static_cast<int>(WebSocketStateKind::Connecting))) {
        // The failed exchange has overwritten expected with the actual state, so it is set again
        // before the second try. Of two threads connecting at once, one wins.
        expected = static_cast<int>(WebSocketStateKind::Closed);
        if (!m_impl->state.compare_exchange_strong(expected, static_cast<int>(WebSocketStateKind::Connecting))) return false;
    }
    ConnectPlan plan;
    plan.address = std::move(*address);
    plan.headers = headers;
    bool verify = true;
    std::string caFile;
    {
        std::lock_guard lock(m_impl->mutex);
        // Works on a copy, so cookies given for this call override stored ones without changing
        // them: stored a=1 and b=2 with b=3 passed in give "a=1; b=3".
        HttpHeaders all = m_impl->cookies;
        for (auto& [name, value] : cookies) all.Set(name, value);
        for (auto& [name, value] : all) {
            if (!plan.cookie.empty()) plan.cookie += "; ";
            plan.cookie += name + "=" + value;
        }
        plan.timeout = m_impl->timeout;
        plan.idleLimit = m_impl->idleLimit;
        plan.pings = m_impl->pings;
        plan.messageLimit = m_impl->messageLimit;
        verify = m_impl->tlsVerify;
        caFile = m_impl->caFile;
    }
    {
        std::lock_guard lock(m_impl->handlerMutex);
        plan.generation = ++m_impl->generation;
    }
    m_impl->Post([impl = m_impl.get(), plan = std::move(plan), verify, caFile]() mutable {
        auto session = std::make_shared<Impl::Session>(*impl, std::move(plan));
        impl->session = session;
        if (!session->MakeStream(verify, caFile)) {
            // Connect has already returned true, so a setup failure goes through Fail and reaches
            // the caller as events.
            session->Fail(error_code(asio::error::invalid_argument), "tls setup");
            return;
        }
        session->Start();
    });
    return true;
}

void WebSocketClient::Send(std::string text) { SendAsync(std::move(text), false, {}); }

void WebSocketClient::SendBinary(std::string bytes) { SendAsync(std::move(bytes), true, {}); }

// When the client is not open, written runs at once on the caller's thread; otherwise it runs on
// the worker. The state may change before the posted work runs, so Enqueue checks again. A result
// of true means the write completed, not that the peer has read the frame.
void WebSocketClient::SendAsync(std::string data, bool binary, std::function<void(bool)> written) {
    if (!IsOpen()) {
        if (written) written(false);
        return;
    }
    m_impl->Post([impl = m_impl.get(), frame = Impl::Session::Outgoing{std::move(data), binary, std::move(written)}]() mutable {
        if (impl->session) impl->session->Enqueue(std::move(frame));
        else if (frame.written) frame.written(false);
    });
}

void WebSocketClient::Close(int code, std::string reason) {
    {
        std::lock_guard lock(m_impl->handlerMutex);
        // Detaches every connection started so far, so the caller gets no onClose for this one.
        // After two connections the value is 2, and a third, numbered 3, raises events again. The
        // closing handshake goes on in the background, and Connect is refused until the state
        // reaches Closed.
        m_impl->detachedUpTo = m_impl->generation;
    }
    m_impl->Post([impl = m_impl.get(), code, reason = std::move(reason)]() mutable {
        if (impl->session) impl->session->RequestClose(code, std::move(reason));
    });
}

WebSocketStateKind WebSocketClient::State() const { return m_impl->GetState(); }

} // namespace engine::net
