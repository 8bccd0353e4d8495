/*
 * Carries chat traffic between a socket and the main thread. Connect binds the socket's events,
 * and each becomes a queued action that holds the connection by shared pointer; when the queue is
 * drained, the action calls the virtual OnOpen, OnMessage, OnClose or OnError. Results of
 * SendAsync and ConnectAsync travel through the same queue. The global service's handlers reset
 * and refill the player's chat stores.
 */
#include "chat/WebSocketServer.h"

#include "chat/GlobalChatDispatcher.h"
#include "data/TextTables.h"
#include "player/PlayerChatChannel.h"
#include "player/PlayerChatRace.h"
#include "player/PlayerChatWhisper.h"

#include "engine/core/Log.h"

namespace Norvik::Chat {

namespace {
const engine::Log s_log("chat");

void ClearRaceAndChannels() {
    Player::PlayerChatChannel::Instance().Clear();
    Player::PlayerChatRace::Instance().Clear();
}

// The hello line a service's open makes.
std::shared_ptr<Player::PlayerChatInfo> SystemLine(int flag, Player::PlayerChatKind kind, Player::PlayerChatStatus status, const char* term) {
    auto line = std::make_shared<Player::PlayerChatInfo>();
    line->flag = flag;
    line->kind = kind;
    line->status = status;
    line->msg = InfoTermTable::GetValue(term);
    return line;
}
} // namespace

void ChatEventQueue::Push(Action action) {
    std::lock_guard lock(m_lock);
    m_queues.push_back(std::move(action));
    // The flag changes under the same lock as the list, so it cannot end up saying empty while an
    // action waits.
    m_qeueEmpty.store(false, std::memory_order_release);
}

std::vector<ChatEventQueue::Action> ChatEventQueue::Take() {
    std::vector<Action> taken;
    std::lock_guard lock(m_lock);
    // Swapping keeps the lock short and lets the actions run without it, so they may push again
    // without a deadlock.
    taken.swap(m_queues);
    m_qeueEmpty.store(true, std::memory_order_release);
    return taken;
}

WebSocketServer::WebSocketServer(std::string url, std::shared_ptr<ChatEventQueue> queue) : m_url(std::move(url)), m_queue(std::move(queue)) {
    m_webSock.SetMessageLimit(s_messageLimit);
}

void WebSocketServer::Send(std::string text) {
    if (IsAlive()) m_webSock.Send(std::move(text));
}

void WebSocketServer::Send(const std::vector<std::uint8_t>& bytes) {
    if (IsAlive()) m_webSock.SendBinary(std::string(bytes.begin(), bytes.end()));
}

void WebSocketServer::SendAsync(std::string text, std::function<void(bool)> completed) {
    SendFrame(std::move(text), false, std::move(completed));
}

void WebSocketServer::SendAsync(const std::vector<std::uint8_t>& bytes, std::function<void(bool)> completed) {
    SendFrame(std::string(bytes.begin(), bytes.end()), true, std::move(completed));
}

void WebSocketServer::SendFrame(std::string data, bool binary, std::function<void(bool)> completed) {
    if (!completed) {
        if (IsAlive()) m_webSock.SendAsync(std::move(data), binary, {});
        return;
    }
    // The result comes on the socket's thread (or here); the caller hears it on the main thread.
    auto queue = m_queue;
    // Shared, so that copies of the callback and the queued action refer to one function. The
    // queue is captured instead of this object, so reporting a result does not depend on the
    // connection still existing.
    auto done = std::make_shared<std::function<void(bool)>>(std::move(completed));
    auto written = [queue, done](bool ok) { queue->Push([done, ok] { (*done)(ok); }); };
    if (!IsAlive()) {
        // Queued like a real result, so the caller's function does not run inside its own
        // SendAsync call.
        written(false);
        return;
    }
    m_webSock.SendAsync(std::move(data), binary, written);
}

bool WebSocketServer::IsConnecting() const { return m_webSock.State() == engine::net::WebSocketStateKind::Connecting; }

void WebSocketServer::Connect() {
    if (IsAlive() || IsConnecting()) return;
    // Events are bound per connection: the object is owned by a shared pointer only once constructed.
    std::weak_ptr<WebSocketServer> weak = weak_from_this();
    // The socket is a member of this object, so a shared pointer in its events would form a cycle
    // and keep both alive. The weak one is locked on arrival, and an event that comes after the
    // object is gone is dropped.
    auto queue = [weak](std::function<void(WebSocketServer&)> call) {
        if (auto self = weak.lock()) self->Queue(std::move(call));
    };
    engine::net::WebSocketEvents events;
    events.onOpen = [queue] {
        queue([](WebSocketServer& s) {
            s.OnOpen();
            s.EndConnect(true);
        });
    };
    events.onMessage = [queue](const std::string& text) { queue([text](WebSocketServer& s) { s.OnMessage(text); }); };
    events.onClose = [queue](const engine::net::WebSocketCloseInfo& info) {
        queue([code = info.code](WebSocketServer& s) {
            s.OnClose(code);
            s.EndConnect(false);
        });
    };
    events.onError = [queue](const std::string& message) {
        queue([message](WebSocketServer& s) {
            s.OnError(message);
            s.EndConnect(false);
        });
    };
    m_webSock.SetEvents(std::move(events));
    if (!m_webSock.Connect(m_url)) s_log.Warn("chat socket not started: the address is no ws or wss address");
}

void WebSocketServer::ConnectAsync(std::function<void(bool)> action) {
    if (IsAlive()) return;
    // With an attempt already under way, Connect returns at once and the action waits for that
    // attempt's end.
    m_connectAction = std::move(action);
    Connect();
    // An address that is no ws or wss address starts nothing: the attempt has ended.
    if (!IsConnecting() && !IsAlive()) Queue([](WebSocketServer& s) { s.EndConnect(false); });
}

void WebSocketServer::EndConnect(bool opened) {
    if (!m_connectAction) return;
    // Taken out of the member before the call, so the action may itself call ConnectAsync without
    // its new action being wiped. The explicit null is needed because a moved-from std::function
    // has an unspecified value.
    auto action = std::move(m_connectAction);
    m_connectAction = nullptr;
    action(opened);
}

void WebSocketServer::Close() {
    if (!IsAlive() && !IsConnecting()) return;
    m_webSock.Close();
    Queue([](WebSocketServer& s) {
        // 1000 is the WebSocket code for a normal closure. The handler runs when the queue is next
        // drained, not inside Close.
        s.OnClose(1000);
        s.EndConnect(false);
    });
}

void WebSocketServer::SetCookie(const std::string& key, const std::string& value) { m_webSock.SetCookie(key, value); }
void WebSocketServer::ClearCookies() { m_webSock.ClearCookies(); }

// Needs an object already owned by a shared pointer, as Create makes it; on a bare object
// shared_from_this throws std::bad_weak_ptr.
void WebSocketServer::Queue(std::function<void(WebSocketServer&)> call) {
    m_queue->Push([self = shared_from_this(), call = std::move(call)] { call(*self); });
}

std::shared_ptr<GlobalChatServer> GlobalChatServer::Create(std::string url, std::shared_ptr<ChatEventQueue> queue) {
    auto server = std::make_shared<GlobalChatServer>(std::move(url), std::move(queue));
    s_instance = server;
    return server;
}

void GlobalChatServer::OnOpen() {
    s_log.Info("chat socket open");
    // The clear comes first; after the adds it would wipe the whisper channels and the connect
    // line.
    ClearRaceAndChannels();
    // A (re)connection starts the race chat afresh, but the whisper partners stay listed: their channels
    // are made again from the whisper store, which holds the history read at sign-in and every whisper
    // since.
    Player::PlayerChatChannel::Instance().AddInfoListFrom(Player::PlayerChatChannelKind::WHISPER,
                                                          Player::PlayerChatWhisper::Instance().GetInfoList(), false);
    Player::PlayerChatRace::Instance().AddInfo(
        SystemLine(1, Player::PlayerChatKind::GLOBAL, Player::PlayerChatStatus::GLOBAL_SYSTEM, "toast_connect_global"), false, false);
}

void GlobalChatServer::OnMessage(const std::string& text) { GlobalChatDispatcher::OnMessage(text); }

void GlobalChatServer::OnClose(int code) {
    s_log.Info("chat socket closed ({})", code);
    // The whisper store is not touched here, so the next open can list the partners again.
    ClearRaceAndChannels();
}

void GlobalChatServer::OnError(const std::string& message) {
    s_log.Info("chat socket error: {}", message);
    ClearRaceAndChannels();
}

std::shared_ptr<Player::PlayerChatInfo> GroupChatServer::SystemInfo() {
    return SystemLine(3, Player::PlayerChatKind::GROUP, Player::PlayerChatStatus::GROUP_SYSTEM, "toast_connect_group");
}

std::shared_ptr<Player::PlayerChatInfo> NoticeChatServer::SystemInfo() {
    return SystemLine(2, Player::PlayerChatKind::NOTICE, Player::PlayerChatStatus::NOTICE_SYSTEM, "toast_connect_announce");
}

} // namespace Norvik::Chat
