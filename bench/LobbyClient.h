#pragma once
// A signed-in client in a headless world, against a stand-in server on 127.0.0.1, brought up to the lobby
// at rest. The frame benchmarks measure from here.
#include "StandinServer.h"

#include "lobby/MainScene.h"

#include "core/GameScene.h"
#include "core/SceneLoader.h"
#include "core/SingletonRegistry.h"
#include "network/HttpServerInfo.h"
#include "start/LoginScene.h"
#include "start/PlayScenes.h"
#include "start/StartScene.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fs/Paths.h"
#include "engine/net/HttpService.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "engine/testing/TestWorld.h"
#include "support/SourceTree.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace benchsupport {

class LobbyClient {
public:
    // `dir` is a scratch folder the client owns and removes; `world` the stand-in's world folder.
    LobbyClient(std::filesystem::path dir, const std::filesystem::path& world) : m_dir(std::move(dir)) {
        namespace fs = std::filesystem;
        engine::Log::SetLevel(engine::LogLevel::Error);
        fs::create_directories(m_dir / "data");
        standin::StandinConfig config;
        config.passwordCost = standin::StandinPasswordCost::Minimum();
        config.port = 0;
        config.worldFolder = world;
        config.dataFolder = m_dir / "standin";
        config.contentFolder = ::testsupport::SourceDir() / "content";
        m_server = std::make_unique<standin::StandinServer>(config);
        Norvik::Network::HttpUrlInfo::SetHost("127.0.0.1");
        Norvik::Network::HttpUrlInfo::SetPort(m_server->Port());

        Norvik::SingletonRegistry::ResetAllForTests();
        engine::fs::SetDataFolder(m_dir / "data");
        Norvik::Network::HttpServerInfo::SetDownloadFolder(m_dir / "data");
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(m_dir / "prefs.sqlite"));
        engine::ProtectedPrefs::InstallDefault(std::make_unique<engine::ProtectedPrefs>(m_dir));
        Norvik::StartScene::Register();
        Norvik::Start::LoginScene::Register();
        Norvik::RegisterPlayScenes();
        Norvik::RegisterGameScene();
        Norvik::StartScene::s_answerDialogs = true;
        Norvik::Start::LoginScene::s_autoPlay = true;
        m_world.emplace();
        engine::AssetSystem::Get().Configure(
            {::testsupport::SourceDir() / "content", m_dir / "cache", m_server->Service().BaseUrl() + "/content", {}});
        m_world->Scenes().LoadScene("Start");
    }

    ~LobbyClient() {
        Norvik::SingletonRegistry::ResetAllForTests();
        m_world.reset();
        Norvik::StartScene::s_answerDialogs = false;
        Norvik::Start::LoginScene::s_autoPlay = false;
        engine::Prefs::InstallDefault(nullptr);
        engine::ProtectedPrefs::InstallDefault(nullptr);
        m_server.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    LobbyClient(const LobbyClient&) = delete;
    LobbyClient& operator=(const LobbyClient&) = delete;

    engine::testing::TestWorld& World() { return *m_world; }

    // Steps frames, waiting briefly for replies while requests are out, until `pred` holds (at most 20,000
    // frames); returns whether it held.
    template <class Pred>
    bool Pump(Pred pred) {
        for (int frame = 0; frame < 20000 && !pred(); ++frame) {
            m_world->Step();
            engine::net::Http().Wait(std::chrono::milliseconds(engine::net::Http().ActiveCount() > 0 ? 5 : 0));
        }
        return pred();
    }

    // One frame as the client runs it: the world step and the HTTP poll.
    void Frame() {
        m_world->Step();
        engine::net::Http().Wait(std::chrono::milliseconds(0));
    }

    // Signs in and waits for the lobby's menus, then for the replies of its first checks, so the frames
    // measured next are the lobby at rest. Returns the lobby, or none when it never became active.
    Norvik::Lobby::MainScene* ReachLobby() {
        Norvik::Lobby::MainScene* lobby = nullptr;
        const bool reached = Pump([&] {
            lobby = m_world->FindObjectOfType<Norvik::Lobby::MainScene>();
            return lobby && lobby->IsMenuShown() && !Norvik::SceneLoader::IsLoaded(Norvik::SceneKind::Login);
        });
        Pump([&] { return engine::net::Http().ActiveCount() == 0 && m_world->Time().frameCount % 120 == 0; });
        return reached ? lobby : nullptr;
    }

private:
    std::filesystem::path m_dir;
    std::unique_ptr<standin::StandinServer> m_server;
    std::optional<engine::testing::TestWorld> m_world;
};

} // namespace benchsupport
