#pragma once
// The world's HTTP client: polled once a frame in the input phase, so every reply callback runs on the
// main thread at a fixed point of the frame. A routine can `co_await` a transfer handle.
#include "engine/net/HttpClient.h"
#include "engine/routine/Routine.h"

namespace engine {
class World;
}

namespace engine::net {

class HttpService {
public:
    explicit HttpService(World& world);
    ~HttpService();
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    HttpClient& Client() { return m_client; }

private:
    World& m_world;
    HttpClient m_client;
    int m_hook;
};

// The current world's client.
HttpClient& Http();

inline Until operator co_await(const HttpHandle& handle) {
    return Until([handle] { return !handle || handle->IsDone(); });
}

} // namespace engine::net
