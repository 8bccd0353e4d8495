/*
 * Holds the one global chat connection and drives it from the frame loop. Init makes the
 * connection object and must come before Run, since Open does nothing without one. Update drains
 * the event queue that the connection fills, and LateUpdate opens again while the client is
 * running and the socket is down.
 */
#include "chat/WebSocketMgr.h"

#include "network/HttpServerInfo.h"
#include "player/PlayerAccount.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Norvik::Chat {

namespace {
const engine::Log s_log("chat");

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
} // namespace

void WebSocketMgr::Awake() {
    s_instance = this;
    WebSocketMgrLink::Set(this);
}

void WebSocketMgr::OnDestroy() {
    WebSocketMgrLink::Unset(this);
    m_running = false;
    if (m_globalService) m_globalService->Close();
    m_globalService.reset();
    // Nothing drains the queue any more; the events it holds keep their connections alive.
    m_queues->Take();
}

void WebSocketMgr::Init() {
    if (m_running) {
        m_running = false;
        if (m_globalService) m_globalService->Close();
    }
    m_globalService = GlobalChatServer::Create(Network::HttpUrlChat::GlobalService(), m_queues);
}

void WebSocketMgr::Run() {
    if (!IsOpen()) Open();
    m_running = true;
}

void WebSocketMgr::Open() {
    if (!m_globalService) return;
    const auto& account = Player::PlayerAccount::Instance();
    if (IsBlank(account.AccessToken) || IsBlank(account.RefreshToken)) {
        s_log.Debug("chat socket waits for the account's tokens");
        return;
    }
    m_globalService->ClearCookies();
    m_globalService->SetCookie("access_token", account.AccessToken);
    m_globalService->SetCookie("refresh_token", account.RefreshToken);
    m_globalService->Connect();
}

void WebSocketMgr::Stop() {
    m_running = false;
    if (m_globalService) m_globalService->Close();
}

bool WebSocketMgr::IsOpen() const { return m_globalService && m_globalService->IsAlive(); }

// The batch is moved out before it runs, so an event that queues another one leaves it for the
// next frame.
void WebSocketMgr::Update() {
    if (m_queues->IsEmpty()) return;
    // One failing event is logged and the rest of the batch still runs.
    for (auto& action : m_queues->Take()) {
        try {
            action();
        } catch (const std::exception& e) {
            s_log.Error("a chat event failed: {}", e.what());
        }
    }
}

// The countdown moves only while running and down, and keeps what is left when the socket opens:
// from a full 10 s, a connect that took 0.5 s leaves 9.5 s of waiting for the next drop.
void WebSocketMgr::LateUpdate() {
    if (!m_running || IsOpen()) return;
    if (m_delay > 0) {
        m_delay -= engine::Time::deltaTime();
        return;
    }
    Open();
    m_delay = DELAY_SEC;
}

} // namespace Norvik::Chat
