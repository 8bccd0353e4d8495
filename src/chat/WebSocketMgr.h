#pragma once
// The chat socket client: keeps the one connection to the global chat service from the end of login
// until the return to the login scene, reconnects it while it is down (one attempt every 10 s), and runs
// every socket event on the main thread in the frame after it arrived. A manager of the persistent
// "Game" scene, reached by the core through `WebSocketMgrLink`.
#include "chat/IWebSocketMgr.h"
#include "chat/WebSocketServer.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace Norvik::Chat {

class WebSocketMgr final : public engine::Behaviour, public IWebSocketMgr {
public:
    static constexpr float DELAY_SEC = 10.0f;

    // The manager, or null when there is none.
    static WebSocketMgr* Instance() { return s_instance.Get(); }

    // Closes the current connection when running, then makes a new one for the chat address of the
    // selected channel. It does not connect.
    void Init() override;
    // Opens unless open, and keeps the connection up from now on.
    void Run() override;
    // With both tokens of the account: the handshake cookies set anew, then an asynchronous connect.
    // Without them nothing happens.
    void Open();
    // No more reconnects; closes the socket when it is alive.
    void Stop() override;
    bool IsOpen() const;
    // From the socket's thread: the action runs on the main thread in the next frame.
    void RunOnGameThread(ChatEventQueue::Action action) { m_queues->Push(std::move(action)); }

    const std::shared_ptr<GlobalChatServer>& GlobalService() const { return m_globalService; }
    bool IsRunning() const { return m_running; }
    float Delay() const { return m_delay; }

protected:
    void Awake() override;
    void OnDestroy() override;
    // Runs the queued socket events.
    void Update() override;
    // Reconnects while running and down.
    void LateUpdate() override;

private:
    static inline engine::Ref<WebSocketMgr> s_instance;

    std::shared_ptr<GlobalChatServer> m_globalService;
    std::shared_ptr<ChatEventQueue> m_queues = std::make_shared<ChatEventQueue>();
    bool m_running = false;
    float m_delay = DELAY_SEC;
};

} // namespace Norvik::Chat
