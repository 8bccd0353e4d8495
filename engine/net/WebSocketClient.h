#pragma once
// WebSocket client (ws and wss) with its own worker thread. Every network step, DNS and TCP connect
// included, runs on the worker, so no call here blocks its caller. Events are raised on the worker thread:
// owners hand them to the main thread themselves. The client can connect again after a close.
// Detaching is final: once `Close`, `SetEvents({})` or the destructor has returned, no handler of the
// detached connection runs any more (they wait for a handler that is running on the worker). A handler
// may call any of them, the destructor included; a handler must not wait for a thread that is detaching.
#include "engine/net/HttpHeaders.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::net {

enum class WebSocketStateKind : int { Idle = 0, Connecting = 1, Open = 2, Closing = 3, Closed = 4 };

struct WebSocketCloseInfo {
    // The close frame's code, or 1006 when the connection ended without one.
    int code = 1006;
    std::string reason;
};

struct WebSocketEvents {
    std::function<void()> onOpen;
    std::function<void(const std::string& text)> onMessage;
    // Binary frames; dropped (logged) when unset, never handed to `onMessage`.
    std::function<void(const std::string& bytes)> onBinary;
    // Raised once per connection attempt that got past `Connect` (unless it was detached first), after
    // `onError` when one came first.
    std::function<void(const WebSocketCloseInfo& info)> onClose;
    std::function<void(const std::string& message)> onError;
};

class WebSocketClient {
public:
    WebSocketClient();
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    // Replaces the events of the connection that is up (and of later ones); empty events detach it.
    void SetEvents(WebSocketEvents events);
    // Adds or replaces a cookie sent on the next handshakes.
    void SetCookie(const std::string& name, const std::string& value);
    void ClearCookies();
    // Time allowed for resolve, TCP connect and handshake together (default 10 s).
    void SetConnectTimeout(std::chrono::milliseconds timeout);
    // Verifies the server's certificate for wss against the system's store (or `caFile`); on by default.
    // An empty `caFile` uses `DefaultCaFile()` when one is set.
    void SetTlsVerify(bool verify, std::string caFile = {});
    // An open connection that receives nothing for `idleLimit` is reported lost (error, then close 1006);
    // with `pings` a ping goes out after half of it, so a quiet but live server keeps the connection.
    // Zero turns the limit off. Default 30 s with pings; applies from the next `Connect`.
    void SetKeepAlive(std::chrono::milliseconds idleLimit, bool pings = true);
    // Largest message accepted; a bigger one ends the connection with close code 1009. Default 16 MiB.
    void SetMessageLimit(size_t bytes);

    // Starts connecting and returns at once. False (and no events) when the address is not a ws/wss
    // address or a connection is already up or under way. Extra `headers` go on the handshake in order;
    // `cookies` are added to those set with `SetCookie`.
    bool Connect(const std::string& url, const HttpHeaders& headers = {}, const HttpHeaders& cookies = {});
    // Queues one text frame; frames go out in the order queued. Dropped when the socket is not open.
    // Safe from any thread.
    void Send(std::string text);
    // One binary frame, queued like a text frame.
    void SendBinary(std::string bytes);
    // Queues one frame (binary or text) and tells `written` whether it went out: true once written,
    // false when the socket is not open (on the caller's thread) or the connection ends before it is
    // written (on the worker thread). Not called when the client is destroyed first.
    void SendAsync(std::string data, bool binary, std::function<void(bool)> written);
    // Sends a close frame when open, or cancels a connection under way, and detaches the connection's
    // events: no handler of it runs once this returns. Safe from any thread.
    void Close(int code = 1000, std::string reason = {});

    WebSocketStateKind State() const;
    // Open and not closing: what callers call "alive".
    bool IsOpen() const { return State() == WebSocketStateKind::Open; }

private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

} // namespace engine::net
