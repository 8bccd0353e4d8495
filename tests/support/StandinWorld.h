#pragma once
// A headless client signed in against the in-process stand-in server: it boots, the login scene's
// auto-answer signs in as a new guest (Arvon side, a generated commander name), the full state of the
// sample world is applied, and the lobby scene ("Main") is active. Screen tests start from there and go
// on through their own buttons.
#include "start/BootFixture.h"

#include "StandinServer.h"

#include "core/GameController.h"
#include "lobby/MainScene.h"

#include "engine/ui/Button.h"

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

    // `world` replaces the sample world folder (info.json, player.json, replies/).
    void StartServer(const fs::path& world = NORVIK_STANDIN_WORLD) {
        standin::StandinConfig config;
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

    // The GraphQL lines of the server's request log ("query EmpireInfo 100"), oldest first.
    std::vector<std::string> GraphQLMethods() const {
        std::vector<std::string> out;
        for (auto& line : server->Service().RequestLog())
            if (line.starts_with("  ")) out.push_back(line.substr(2));
        return out;
    }

    std::unique_ptr<standin::StandinServer> server;
};

} // namespace boottest
