#pragma once
// The signed-in stand-in world with the lobby's windows opened the way the lobby opens them: by their
// prefab address under a canvas of the lobby scene, then driven through their own buttons.
#include "support/StandinWorld.h"

#include "lobby/MyInfoAccountInfo.h"
#include "lobby/MyInfoWindow.h"

#include "core/SceneLoader.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace lobwintest {

using namespace std::chrono_literals;

class LobbyWindowTest : public boottest::StandinWorldTest {
protected:
    // Instantiates the prefab at `address` under a canvas of the lobby scene that lies above the HUD.
    engine::GameObject* Open(const std::string& address) {
        if (!m_canvas.Get()) {
            auto [scene, kind] = Norvik::SceneLoader::GetActive();
            if (!scene) return nullptr;
            auto& canvas = scene->CreateUIObject("LobbyWindows");
            canvas.AddComponent<engine::Canvas>().SetSortingOrder(100);
            m_canvas = &canvas;
        }
        return engine::AssetSystem::Get().Instantiate(address, m_canvas.Get());
    }

    // The profile holder the lobby scene made, opened the way the status bar's profile button opens it:
    // through the holder that registered itself.
    Norvik::Lobby::MyInfoAccountInfo* OpenProfile() {
        auto* holder = Norvik::Lobby::MyInfoAccountInfo::Get();
        EXPECT_TRUE(holder) << "the lobby made no profile holder";
        auto* link = Norvik::Lobby::MyInfoAccountInfoLink::Get();
        EXPECT_EQ(link, static_cast<Norvik::Lobby::IMyInfoAccountInfo*>(holder)) << "the holder did not register itself";
        if (link) link->Show();
        EXPECT_TRUE(Pump([&] { return holder && Shown(holder->InfoWindow()); }, 5s)) << "the profile never opened";
        Frames(40);
        return holder;
    }

    // The client starts again on the same device: a new world over the same preference files.
    void Restart() {
        m_world.reset();
        m_canvas = nullptr;
        Norvik::SingletonRegistry::ResetAllForTests();
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(m_dir / "prefs.sqlite"));
        engine::ProtectedPrefs::InstallDefault(std::make_unique<engine::ProtectedPrefs>(m_dir));
        m_world = std::make_unique<engine::testing::TestWorld>();
        ASSERT_TRUE(engine::AssetSystem::Get().Configure({m_dir / "pack", m_dir / "cache", server->Service().BaseUrl() + "/content", 10s}));
    }

    // Requests of the server's log that start with `prefix` ("POST /v1/quicklogin").
    std::size_t RequestsOf(std::string_view prefix) const {
        const auto log = server->Service().RequestLog();
        return static_cast<std::size_t>(std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.starts_with(prefix); }));
    }

    static bool Shown(const Norvik::BaseWindow* window) { return window && window->gameObject().activeInHierarchy(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            World().Step();
            engine::net::Http().Wait(std::chrono::milliseconds(0));
        }
    }

    // Taps the object named `name` under `root`; false when it is missing or something else took the tap.
    bool TapName(engine::GameObject& root, std::string_view name) {
        auto* go = engine::testing::FindByName(root, name);
        return go && engine::testing::Tap(World(), *go);
    }

    static std::string TextOf(engine::GameObject& root, std::string_view name) {
        auto* go = engine::testing::FindByName(root, name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<missing>";
    }

    // Whether an active label anywhere shows exactly `text` (a toast, a dialog).
    bool ShowsText(const std::string& text) {
        bool found = false;
        World().ForEachLiveObject([&](engine::GameObject& go) {
            if (!go.activeInHierarchy()) return;
            if (auto* label = go.GetComponent<engine::Text>(); label && label->text() == text) found = true;
        });
        return found;
    }

    std::size_t CountOf(const std::string& line) const {
        const auto methods = GraphQLMethods();
        return static_cast<std::size_t>(std::count(methods.begin(), methods.end(), line));
    }

    // Waits until the server logged `line` once more than `before`, and the client has its reply.
    bool AwaitCall(const std::string& line, std::size_t before) {
        return Pump([&] { return CountOf(line) > before && engine::net::Http().ActiveCount() == 0; }, 10s);
    }

    engine::Ref<engine::GameObject> m_canvas;
};

} // namespace lobwintest
