#pragma once
// One connection to a chat service: the socket, its handshake cookies, and the hand-off of the socket's
// events, which arrive on the socket's worker thread, to the main thread through the chat client's
// event queue. Owned (shared) by the chat client and by the queued events it raised, so an event that
// is still queued when the client replaces the connection runs against the object that raised it.
#include "engine/net/WebSocketClient.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Norvik::Player {
class PlayerChatInfo;
} // namespace Norvik::Player

namespace Norvik::Chat {

// Socket events waiting for the main thread. Appended to from the socket's thread, drained on the main
// thread once a frame; `m_qeueEmpty` lets the drain skip the lock when nothing came.
class ChatEventQueue {
public:
    using Action = std::function<void()>;

    void Push(Action action);
    bool IsEmpty() const { return m_qeueEmpty.load(std::memory_order_acquire); }
    // The queued actions in order; the queue is left empty.
    std::vector<Action> Take();

private:
    std::mutex m_lock;
    std::vector<Action> m_queues;
    std::atomic<bool> m_qeueEmpty{true};
};

class WebSocketServer : public std::enable_shared_from_this<WebSocketServer> {
public:
    // The largest message a chat socket accepts; a larger one ends the connection with close code 1009.
    static inline size_t s_messageLimit = 1024 * 1024;

    WebSocketServer(std::string url, std::shared_ptr<ChatEventQueue> queue);
    virtual ~WebSocketServer() = default;
    WebSocketServer(const WebSocketServer&) = delete;
    WebSocketServer& operator=(const WebSocketServer&) = delete;

    // One text frame while the socket is open; dropped otherwise.
    void Send(std::string text);
    // One binary frame while the socket is open; dropped otherwise.
    void Send(const std::vector<std::uint8_t>& bytes);
    // As `Send`, and `completed` runs on the main thread with whether the frame went out (false at once,
    // through the event queue, while the socket is not open).
    void SendAsync(std::string text, std::function<void(bool)> completed);
    void SendAsync(const std::vector<std::uint8_t>& bytes, std::function<void(bool)> completed);
    // Starts connecting unless the socket is open or a connection is under way; it never blocks.
    void Connect();
    // As `Connect`, and `action` is kept and told on the main thread how the attempt ended: true when the
    // socket opened, false at its error or close. Nothing is kept while the socket is already open.
    void ConnectAsync(std::function<void(bool)> action);
    // Closes the socket (or cancels a connection under way). Closing detaches the socket's own events,
    // so the close the socket would have raised is queued here in its place.
    void Close();
    void SetCookie(const std::string& key, const std::string& value);
    void ClearCookies();
    // Open and not closing.
    bool IsAlive() const { return m_webSock.IsOpen(); }
    bool IsConnecting() const;
    const std::string& Url() const { return m_url; }

protected:
    virtual void OnOpen() {}
    virtual void OnMessage(const std::string& /*text*/) {}
    virtual void OnClose(int /*code*/) {}
    virtual void OnError(const std::string& /*message*/) {}

private:
    // Wraps a socket event into an action for the main thread that keeps this object alive.
    void Queue(std::function<void(WebSocketServer&)> call);
    void SendFrame(std::string data, bool binary, std::function<void(bool)> completed);
    // Tells the kept connect action how the attempt ended, once.
    void EndConnect(bool opened);

    std::function<void(bool)> m_connectAction;
    std::string m_url;
    std::shared_ptr<ChatEventQueue> m_queue;
    engine::net::WebSocketClient m_webSock;
};

// The global chat service: race chat, whispers, friend presence. Each open clears the channel list and
// the race chat and adds the connect line; each close or error clears them; every frame goes to the
// dispatcher.
class GlobalChatServer final : public WebSocketServer {
public:
    static std::shared_ptr<GlobalChatServer> Create(std::string url, std::shared_ptr<ChatEventQueue> queue);
    // The newest connection object, or none.
    static std::shared_ptr<GlobalChatServer> Instance() { return s_instance.lock(); }

    GlobalChatServer(std::string url, std::shared_ptr<ChatEventQueue> queue) : WebSocketServer(std::move(url), std::move(queue)) {}

protected:
    void OnOpen() override;
    void OnMessage(const std::string& text) override;
    void OnClose(int code) override;
    void OnError(const std::string& message) override;

private:
    static inline std::weak_ptr<GlobalChatServer> s_instance;
};

// The group and the notice services. The client connects to neither; an open only makes the service's
// hello line, which goes to no store. `Self` names its endpoint and its hello line.
template <class Self> class SideChatServer : public WebSocketServer {
public:
    // The connection object for the chat base `base` ("ws://host:port").
    static std::shared_ptr<Self> Create(const std::string& base, std::shared_ptr<ChatEventQueue> queue) {
        auto server = std::make_shared<Self>(base + Self::kEndpoint, std::move(queue));
        s_instance = server;
        return server;
    }
    // The newest connection object, or none.
    static std::shared_ptr<Self> Instance() { return s_instance.lock(); }

    using WebSocketServer::WebSocketServer;

protected:
    void OnOpen() override { (void)Self::SystemInfo(); }

private:
    static inline std::weak_ptr<Self> s_instance;
};

class GroupChatServer final : public SideChatServer<GroupChatServer> {
public:
    static constexpr const char* kEndpoint = "/GroupChatService";
    // The hello line of an open.
    static std::shared_ptr<Player::PlayerChatInfo> SystemInfo();
    using SideChatServer::SideChatServer;
};

class NoticeChatServer final : public SideChatServer<NoticeChatServer> {
public:
    static constexpr const char* kEndpoint = "/NoticeChatService";
    static std::shared_ptr<Player::PlayerChatInfo> SystemInfo();
    using SideChatServer::SideChatServer;
};

} // namespace Norvik::Chat
