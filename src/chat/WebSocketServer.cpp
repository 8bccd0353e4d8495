#include "chat/WebSocketServer.h"

#include "chat/GlobalChatDispatcher.h"
#include "data/TextTables.h"
#include "player/PlayerChatChannel.h"
#include "player/PlayerChatRace.h"

#include "engine/core/Log.h"

namespace Norvik::Chat {

namespace {
const engine::Log s_log("chat");

void ClearRaceAndChannels() {
    Player::PlayerChatChannel::Instance().Clear();
    Player::PlayerChatRace::Instance().Clear();
}
} // namespace

void ChatEventQueue::Push(Action action) {
    std::lock_guard lock(m_lock);
    m_queues.push_back(std::move(action));
    m_qeueEmpty.store(false, std::memory_order_release);
}

std::vector<ChatEventQueue::Action> ChatEventQueue::Take() {
    std::vector<Action> taken;
    std::lock_guard lock(m_lock);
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

bool WebSocketServer::IsConnecting() const { return m_webSock.State() == engine::net::WebSocketStateKind::Connecting; }

void WebSocketServer::Connect() {
    if (IsAlive() || IsConnecting()) return;
    // Events are bound per connection: the object is owned by a shared pointer only once constructed.
    std::weak_ptr<WebSocketServer> weak = weak_from_this();
    auto queue = [weak](std::function<void(WebSocketServer&)> call) {
        if (auto self = weak.lock()) self->Queue(std::move(call));
    };
    engine::net::WebSocketEvents events;
    events.onOpen = [queue] { queue([](WebSocketServer& s) { s.OnOpen(); }); };
    events.onMessage = [queue](const std::string& text) { queue([text](WebSocketServer& s) { s.OnMessage(text); }); };
    events.onClose = [queue](const engine::net::WebSocketCloseInfo& info) { queue([code = info.code](WebSocketServer& s) { s.OnClose(code); }); };
    events.onError = [queue](const std::string& message) { queue([message](WebSocketServer& s) { s.OnError(message); }); };
    m_webSock.SetEvents(std::move(events));
    if (!m_webSock.Connect(m_url)) s_log.Warn("chat socket not started: the address is no ws or wss address");
}

void WebSocketServer::Close() {
    if (!IsAlive() && !IsConnecting()) return;
    m_webSock.Close();
    Queue([](WebSocketServer& s) { s.OnClose(1000); });
}

void WebSocketServer::SetCookie(const std::string& key, const std::string& value) { m_webSock.SetCookie(key, value); }
void WebSocketServer::ClearCookies() { m_webSock.ClearCookies(); }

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
    ClearRaceAndChannels();
    auto line = std::make_shared<Player::PlayerChatInfo>();
    line->flag = 1;
    line->kind = Player::PlayerChatKind::GLOBAL;
    line->status = Player::PlayerChatStatus::GLOBAL_SYSTEM;
    line->msg = InfoTermTable::GetValue("toast_connect_global");
    Player::PlayerChatRace::Instance().AddInfo(line, false, false);
}

void GlobalChatServer::OnMessage(const std::string& text) { GlobalChatDispatcher::OnMessage(text); }

void GlobalChatServer::OnClose(int code) {
    s_log.Info("chat socket closed ({})", code);
    ClearRaceAndChannels();
}

void GlobalChatServer::OnError(const std::string& message) {
    s_log.Info("chat socket error: {}", message);
    ClearRaceAndChannels();
}

} // namespace Norvik::Chat
