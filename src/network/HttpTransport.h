#pragma once
// The world's HTTP client for game code: one `engine::net::HttpClient` polled at the start of every frame
// (Input phase), so replies and their callbacks arrive on the main thread between frames. A world service:
// made on first use, ended with the world (dropping what is still in flight).
#include "engine/net/HttpClient.h"

#include <memory>

namespace engine {
class World;
}

namespace Norvik::Network {

class HttpTransport {
public:
    explicit HttpTransport(engine::World& world);
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    engine::net::HttpClient& Client() { return *m_client; }
    engine::net::HttpHandle Send(engine::net::HttpRequest request) { return m_client->Send(std::move(request)); }

    // The current world's transport.
    static HttpTransport& Current();

private:
    engine::World& m_world;
    std::unique_ptr<engine::net::HttpClient> m_client;
    int m_hook = 0;
};

} // namespace Norvik::Network
