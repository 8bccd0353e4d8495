#pragma once
// A headless world on a manual clock, a loopback server whose addresses are the game and login servers,
// fresh preference stores in a temporary folder, and a screen component to own the calls.
#include "core/SingletonRegistry.h"
#include "network/HttpAction.h"
#include "network/HttpGet.h"
#include "network/HttpServerInfo.h"
#include "engine/net/HttpService.h"
#include "core/TermLookup.h"
#include "network/TermText.h"
#include "player/PlayerAccount.h"
#include "support/TestServer.h"
#include "support/StartupTexts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace nettest {

using namespace std::chrono_literals;
using Norvik::HttpRequestKind;
using Norvik::Network::HttpAction;
using Norvik::Network::HttpGet;
using Norvik::Network::HttpResponse;
using Norvik::Network::HttpStatusCode;
using Norvik::Player::PlayerAccount;

// The screen that makes the calls.
class Screen : public engine::Behaviour {};

// A game call whose method, kind and apply step the test chooses.
class TestCall : public HttpAction {
public:
    TestCall(engine::Ref<engine::Behaviour> owner, std::string method, HttpRequestKind kind = HttpRequestKind::Island_Sell)
        : HttpAction(std::move(owner)), m_kind(kind) {
        DataParams.SetMethodType("mutation").SetMethod(std::move(method));
    }
    HttpRequestKind Kind() const override { return m_kind; }
    std::function<void(TestCall&)> apply;
    int applied = 0;
    using HttpAction::GetResponseOrNullAfterVerifyCompleted;

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override {
        ++applied;
        if (apply) apply(*this);
    }

private:
    HttpRequestKind m_kind;
};

// {"data":{"<method>":{"status":<status>,"data":<data>}}}
inline std::string GameReply(const std::string& method, int status, const std::string& data = "{}") {
    return R"({"data":{")" + method + R"(":{"status":)" + std::to_string(status) + R"(,"data":)" + data + "}}}";
}
// {"data":{"login":{"status":<status>,"data":<data>}}}
inline std::string LoginReply(int status, const std::string& data = "{}") {
    return R"({"data":{"login":{"status":)" + std::to_string(status) + R"(,"data":)" + data + "}}}";
}

class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Norvik::SingletonRegistry::ResetAllForTests();
        std::random_device rd;
        m_dir = std::filesystem::temp_directory_path() / ("norvik_net_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(m_dir);
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(m_dir / "prefs.sqlite"));
        engine::ProtectedPrefs::InstallDefault(std::make_unique<engine::ProtectedPrefs>(m_dir));
        // Texts are checked by their keys.
        Norvik::TermLookup::SetSource([](std::string_view key) { return std::string(key); });
        testsupport::UseKeysAsStartupTexts();
        Norvik::Network::HttpServerInfo::UrlGame = server.Url("/graphql");
        Norvik::Network::HttpServerInfo::UrlLogin = server.Url("");
        HttpAction::s_IsDirtyMultiQuery = false;
        engine::SceneRegistry::Register("NetworkTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("NetworkTest");
        screen = &scene->CreateObject("Screen").AddComponent<Screen>();
        world.Step();
    }

    void TearDown() override {
        Norvik::SingletonRegistry::ResetAllForTests();
        engine::Prefs::InstallDefault(nullptr);
        engine::ProtectedPrefs::InstallDefault(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    HttpGet& Queue() { return *HttpGet::Instance(); }

    // Frames without moving the clock until `pred` holds or `realTimeout` passes: real replies come in
    // while virtual time stands still.
    bool Pump(const std::function<bool()>& pred, std::chrono::milliseconds realTimeout = 5s) {
        const auto end = std::chrono::steady_clock::now() + realTimeout;
        while (std::chrono::steady_clock::now() < end) {
            if (pred()) return true;
            world.StepBy(0);
            engine::net::Http().Wait(1ms);
        }
        return pred();
    }

    // Frames until the server has seen `count` requests in all.
    bool PumpUntilRequests(size_t count) {
        return Pump([&] { return server.RequestCount() >= count; });
    }

    testsupport::TestServer server;
    std::filesystem::path m_dir;
    engine::testing::TestWorld world;
    engine::Scene* scene = nullptr;
    Screen* screen = nullptr;
};

} // namespace nettest
