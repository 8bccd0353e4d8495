#pragma once
// A headless client signed in against the in-process stand-in server: it boots, the login scene's
// auto-answer signs in as a new guest (Arvon side, a generated commander name), the full state of the
// sample world is applied, and the lobby scene ("Main") is active. Screen tests start from there and go
// on through their own buttons.
#include "start/BootFixture.h"

#include "StandinServer.h"

#include "core/GameController.h"
#include "lobby/AdvertisementPopupWindow.h"
#include "lobby/BattleReportPopup.h"
#include "lobby/MainScene.h"
#include "lobby/NoticeWindow.h"
#include "mail/DailyComplexWindow.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace boottest {

class StandinWorldTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        waitForReplies = true;
        StartServer();
        MakePack({}, server->Service().BaseUrl() + "/content");
    }
    void TearDown() override {
        server.reset();
        BootTest::TearDown();
    }

    // `world` replaces the sample world folder (info.json, player.json, replies/); `newTutorials` gives
    // new empires every tutorial.
    void StartServer(const fs::path& world = standin::SampleWorldFolder(), bool newTutorials = false) {
        standin::StandinConfig config;
        config.newTutorials = newTutorials;
        config.passwordCost = standin::StandinPasswordCost::Minimum();
        config.port = 0;
        config.worldFolder = world;
        config.dataFolder = m_dir / "standin";
        config.contentFolder = m_dir / "served";
        server = std::make_unique<standin::StandinServer>(config);
        ASSERT_TRUE(server->IsListening()) << server->Error();
        Norvik::Network::HttpUrlInfo::SetHost("127.0.0.1");
        Norvik::Network::HttpUrlInfo::SetPort(server->Port());
    }

    bool LobbyActive() {
        auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
        return Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Main) && !Norvik::SceneLoader::IsLoaded(Norvik::SceneKind::Login) &&
               !engine::ButtonClickLock::IsLocked() && lobby && lobby->IsMenuShown();
    }

    // Boots and signs in the way `norvik --yes` does, until the lobby runs.
    void SignInToLobby() {
        Norvik::StartScene::s_answerDialogs = true;
        Norvik::Start::LoginScene::s_autoPlay = true;
        Boot();
        ASSERT_TRUE(Pump([&] { return LobbyActive() || Quit(); }, std::chrono::seconds(40))) << "the lobby never became active";
        ASSERT_FALSE(Quit());
        Norvik::StartScene::s_answerDialogs = false;
        Norvik::Start::LoginScene::s_autoPlay = false;
    }

    // A calendar with a day to take opens the daily hub on entry, before `next` (the entry's next popup)
    // shows; the hub is closed through its own button.
    template <typename Next>
    void PassDailyHub(Next next) {
        auto hub = [&]() -> Norvik::Mail::DailyComplexWindow* {
            auto* found = World().FindObjectOfType<Norvik::Mail::DailyComplexWindow>();
            return found && found->gameObject().activeInHierarchy() ? found : nullptr;
        };
        ASSERT_TRUE(Pump([&] { return hub() || next(); }));
        if (auto* daily = hub()) {
            World().Step(2);   // the hub binds its buttons on its first frame
            ASSERT_TRUE(engine::testing::Click(*daily->m_view.m_btnClose->Button()));
        }
    }

    // Closes the popups of the first lobby visit through their close buttons, as a player does: the
    // notice board, the offline defence report and each promotion card, until the entry checks end.
    void CloseEntryPopups() {
        using namespace Norvik::Lobby;
        auto shown = [&](auto* found) { return found && found->gameObject().activeInHierarchy() ? found : nullptr; };
        auto* lobby = World().FindObjectOfType<MainScene>();
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(Pump([&] { return shown(World().FindObjectOfType<NoticeWindow>()) && World().FindObjectOfType<NoticeWindow>()->IsFilled(); }));
        ASSERT_TRUE(engine::testing::Click(*World().FindObjectOfType<NoticeWindow>()->m_closeButton.Get()));
        PassDailyHub([&] { return shown(World().FindObjectOfType<BattleReportPopup>()) != nullptr; });
        ASSERT_TRUE(Pump([&] { return shown(World().FindObjectOfType<BattleReportPopup>()) != nullptr; }));
        ASSERT_TRUE(engine::testing::Click(*World().FindObjectOfType<BattleReportPopup>()->View()->BtnClose()));
        ASSERT_TRUE(Pump([&] { return shown(World().FindObjectOfType<AdvertisementPopupWindow>()) != nullptr; }));
        for (auto& card : World().FindObjectOfType<AdvertisementPopupWindow>()->UseOneList()) {
            World().Step(2);   // a card binds its buttons before its first frame
            ASSERT_TRUE(engine::testing::Click(*card->m_btnClose.Get()));
        }
        // A new player's welcome talk belongs to the entry; it is read through.
        ASSERT_TRUE(Pump([&] {
            ReadTalkLine();
            return lobby->IsEntryDone();
        }));
    }

    // The GraphQL lines of the server's request log ("query EmpireInfo 100"), oldest first.
    std::vector<std::string> GraphQLMethods() const {
        std::vector<std::string> out;
        for (auto& line : server->Service().RequestLog())
            if (line.starts_with("  ")) out.push_back(line.substr(2));
        return out;
    }

    // How many times the request log holds `line` ("mutation Fleet_Disband 100").
    int CountMethod(const std::string& line) const {
        const auto methods = GraphQLMethods();
        return static_cast<int>(std::count(methods.begin(), methods.end(), line));
    }

    // Every message the toast box shows or waits to show, in order.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        if (auto* box = Norvik::ToastMessageBox::Instance())
            for (auto* text : box->gameObject().GetComponentsInChildren<engine::Text>(true))
                if (!text->text().empty()) out.push_back(text->text());
        return out;
    }
    // Frames until the toast box holds `text`; false once two seconds, 120 frames (two seconds of the
    // game's clock) and every call's answer have passed without it. On a busy machine the reply that puts
    // up the toast can take longer than the two seconds.
    bool Toasted(const std::string& text) {
        auto holds = [&] {
            const auto t = Toasts();
            return std::find(t.begin(), t.end(), text) != t.end();
        };
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        int frames = 0;
        Pump([&] { return holds() || (++frames > 120 && std::chrono::steady_clock::now() >= end && CallsAnswered()); }, std::chrono::seconds(30));
        return holds();
    }

    std::unique_ptr<standin::StandinServer> server;
};

} // namespace boottest
