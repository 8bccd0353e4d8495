#include "StandinServer.h"

#include "engine/core/Log.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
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
constexpr const char* kChatPath = "/GlobalChatService";

} // namespace

struct StandinServer::Impl {
    explicit Impl(StandinConfig config) : service(config), acceptor(io) {}

    StandinService service;
    asio::io_context io;
    tcp::acceptor acceptor;
    std::thread thread;
    std::string error;
    uint16_t port = 0;
    std::atomic<size_t> chatSessions{0};

    void Accept();
};

namespace {

class ChatSession : public std::enable_shared_from_this<ChatSession> {
public:
    ChatSession(tcp::socket socket, std::atomic<size_t>& count) : m_ws(std::move(socket)), m_count(count) {}
    ~ChatSession() {
        if (m_open) --m_count;
    }

    void Run(http::request<http::string_body> request) {
        m_ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        m_ws.async_accept(request, [self = shared_from_this()](error_code ec) {
            if (ec) {
                s_log.Warn("chat handshake failed: {}", ec.message());
                return;
            }
            self->m_open = true;
            ++self->m_count;
            s_log.Info("chat socket open");
            self->Read();
        });
    }

private:
    void Read() {
        m_ws.async_read(m_buffer, [self = shared_from_this()](error_code ec, size_t) {
            if (ec) {
                s_log.Info("chat socket closed ({})", ec.message());
                return;
            }
            s_log.Debug("chat frame of {} bytes left unanswered", self->m_buffer.size());
            self->m_buffer.consume(self->m_buffer.size());
            self->Read();
        });
    }

    websocket::stream<tcp::socket> m_ws;
    beast::flat_buffer m_buffer;
    std::atomic<size_t>& m_count;
    bool m_open = false;
};

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket socket, StandinServer::Impl& server) : m_stream(std::move(socket)), m_server(server) {}

    void Read() {
        m_parser.emplace();
        m_parser->body_limit(4 * 1024 * 1024);
        m_stream.expires_after(std::chrono::seconds(60));
        http::async_read(m_stream, m_buffer, *m_parser, [self = shared_from_this()](error_code ec, size_t) { self->OnRead(ec); });
    }

private:
    void OnRead(error_code ec) {
        if (ec) {
            if (ec != http::error::end_of_stream) s_log.Debug("connection ended: {}", ec.message());
            m_stream.socket().shutdown(tcp::socket::shutdown_send, ec);
            return;
        }
        auto request = m_parser->release();
        if (websocket::is_upgrade(request)) {
            if (std::string_view(request.target()).substr(0, std::string_view(request.target()).find('?')) == kChatPath) {
                s_log.Info("GET {} -> 101", kChatPath);
                m_stream.expires_never();
                std::make_shared<ChatSession>(m_stream.release_socket(), m_server.chatSessions)->Run(std::move(request));
                return;
            }
        }
        StandinRequest in;
        in.method = std::string(request.method_string());
        in.target = std::string(request.target());
        for (const auto& field : request) in.headers.Add(std::string(field.name_string()), std::string(field.value()));
        in.body = std::move(request.body());
        StandinReply reply;
        try {
            reply = m_server.service.Handle(in);
        } catch (const std::exception& e) {
            // The stand-in answers a fault of its own with a status, never by going away.
            s_log.Error("{} {} failed: {}", in.method, in.target, e.what());
            reply = StandinReply{500, "text/plain", {}, "stand-in server fault\n"};
        }
        auto response = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(reply.status), request.version());
        response->set(http::field::server, "norvik-standin");
        response->set(http::field::content_type, reply.contentType);
        for (const auto& [name, value] : reply.headers) response->insert(name, value);
        response->keep_alive(request.keep_alive());
        if (reply.headOnly) {
            // A HEAD reply names the length of the body it leaves out.
            response->content_length(reply.contentLength);
        } else {
            response->body() = std::move(reply.body);
            response->prepare_payload();
        }
        m_response = response;
        http::async_write(m_stream, *response, [self = shared_from_this(), keep = response->keep_alive()](error_code ec, size_t) {
            self->OnWrite(ec, keep);
        });
    }

    void OnWrite(error_code ec, bool keepAlive) {
        m_response.reset();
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
};

} // namespace

void StandinServer::Impl::Accept() {
    // Handlers hold the server by plain pointer: they live in `io`, which the server owns.
    acceptor.async_accept([this](error_code ec, tcp::socket socket) {
        if (ec) {
            if (ec != asio::error::operation_aborted) s_log.Warn("accept failed: {}", ec.message());
            if (!acceptor.is_open() || ec == asio::error::operation_aborted) return;
        } else {
            std::make_shared<HttpSession>(std::move(socket), *this)->Read();
        }
        Accept();
    });
}

StandinServer::StandinServer(StandinConfig config) : m_impl(std::make_unique<Impl>(std::move(config))) {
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
    if (!m_impl->thread.joinable()) return;
    m_impl->io.stop();
    m_impl->thread.join();
    error_code ec;
    m_impl->acceptor.close(ec);
}

bool StandinServer::IsListening() const { return m_impl->error.empty() && m_impl->port != 0; }
const std::string& StandinServer::Error() const { return m_impl->error; }
uint16_t StandinServer::Port() const { return m_impl->port; }
StandinService& StandinServer::Service() { return m_impl->service; }
size_t StandinServer::ChatSessionCount() const { return m_impl->chatSessions.load(); }

} // namespace standin
