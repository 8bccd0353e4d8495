#pragma once
// Raw chat sockets against the in-process stand-in server: an account with an empire made straight in
// the server's store, and a client that records every frame it receives.
#include "StandinServer.h"

#include "engine/net/WebSocketClient.h"
#include "support/TestServer.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The access token of a new account whose empire `name` plays `side` on `channel`; empty on failure.
inline std::string MakeChatEmpire(standin::StandinServer& server, const std::string& name, int side = 1, int channel = 1) {
    auto& store = server.Service().Store();
    const auto account = store.Register();
    if (!account) return {};
    int64_t idx = 0;
    if (store.CreateEmpire(account->userIdx, name, side, channel, idx) != standin::StoreResult::Saved) return {};
    return account->accessToken;
}

class RawChatClient {
public:
    // Connects with `accessToken` as the "access_token" cookie (none when empty).
    RawChatClient(const standin::StandinServer& server, const std::string& accessToken) {
        engine::net::WebSocketEvents events;
        events.onOpen = [this] { m_open = true; };
        events.onClose = [this](const engine::net::WebSocketCloseInfo&) { m_closed = true; };
        events.onMessage = [this](const std::string& text) {
            std::lock_guard lock(m_mutex);
            m_frames.push_back(text);
        };
        m_client.SetEvents(events);
        m_client.SetMessageLimit(32 * 1024 * 1024);
        engine::net::HttpHeaders cookies;
        if (!accessToken.empty()) cookies.Add("access_token", accessToken);
        m_started = m_client.Connect("ws://127.0.0.1:" + std::to_string(server.Port()) + "/GlobalChatService", {}, cookies);
    }
    ~RawChatClient() { m_client.Close(); }

    bool Started() const { return m_started; }
    bool IsOpen() const { return m_open.load(); }
    bool IsClosed() const { return m_closed.load(); }
    bool WaitOpen() { return WaitFor([&] { return m_open.load(); }); }
    void Send(const std::string& text) { m_client.Send(text); }
    engine::net::WebSocketClient& Client() { return m_client; }
    std::vector<std::string> Frames() const {
        std::lock_guard lock(m_mutex);
        return m_frames;
    }
    // Waits until `count` frames have come; then the frame at `index`.
    std::optional<std::string> Frame(size_t index, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        if (!WaitFor([&] { return Frames().size() > index; }, timeout)) return std::nullopt;
        return Frames()[index];
    }

private:
    engine::net::WebSocketClient m_client;
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_closed{false};
    bool m_started = false;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_frames;
};

} // namespace testsupport
