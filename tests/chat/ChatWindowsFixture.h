#pragma once
// The signed-in client on the stand-in with its chat socket open, and the chat's small windows built
// under a canvas of the lobby scene the way their openers lay them out; driven through their buttons.
#include "lobby/LobbyWindowFixture.h"

#include "support/StandinChatClient.h"

#include "chat/WebSocketMgr.h"
#include "player/PlayerAccount.h"
#include "player/PlayerChatRace.h"
#include "ui/UIButtonOne.h"

#include "engine/platform/Platform.h"
#include "engine/platform/RecordingServices.h"
#include "engine/ui/Button.h"

#include <memory>
#include <optional>
#include <string>

namespace chatwintest {

using namespace std::chrono_literals;

class ChatWindowsTest : public lobwintest::LobbyWindowTest {
protected:
    void SetUp() override {
        LobbyWindowTest::SetUp();
        engine::platform::Platform::SetDeviceInfo(device);
    }

    // Signs in and waits until the chat socket is open and has said hello.
    void SignInWithChat() {
        SignInToLobby();
        auto* mgr = Norvik::Chat::WebSocketMgr::Instance();
        ASSERT_NE(mgr, nullptr);
        ASSERT_TRUE(Pump([&] { return mgr->IsOpen() && !Norvik::Player::PlayerChatRace::Instance().GetInfoList().empty(); }, 10s));
    }
    // The canvas the windows go under.
    engine::GameObject& Canvas() {
        if (!m_canvas.Get()) {
            auto [scene, kind] = Norvik::SceneLoader::GetActive();
            auto& canvas = scene->CreateUIObject("ChatWindows");
            canvas.AddComponent<engine::Canvas>().SetSortingOrder(100);
            m_canvas = &canvas;
        }
        return *m_canvas.Get();
    }
    // A peer of the own side and channel on the relay, under `name`; its first frame (the race history)
    // has come.
    std::unique_ptr<testsupport::RawChatClient> Peer(const std::string& name) {
        const auto own = server->Service().EmpireByAccessToken(Norvik::Player::PlayerAccount::Instance().AccessToken);
        EXPECT_TRUE(own.has_value());
        if (!own) return nullptr;
        const std::string token = testsupport::MakeChatEmpire(*server, name, own->side, own->channel);
        auto peer = std::make_unique<testsupport::RawChatClient>(*server, token);
        EXPECT_TRUE(peer->Frame(0).has_value());
        return peer;
    }
    // Taps a kit button; false when it is missing or something else took the tap.
    bool TapOn(engine::Button* button) { return button && engine::testing::Tap(World(), button->gameObject()); }
    bool TapOn(Norvik::UIButtonOne* button) { return button && TapOn(button->Button()); }
    static bool Usable(const Norvik::UIButtonOne* button) { return button && button->Button() && button->Button()->interactable(); }

    std::shared_ptr<engine::platform::RecordingDeviceInfo> device = std::make_shared<engine::platform::RecordingDeviceInfo>();
};

} // namespace chatwintest
