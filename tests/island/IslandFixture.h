#pragma once
// The island scene over the stand-in server: a sample world with four islands (two colonised, one being
// colonised, one exploring) and a governor on the first, signed in to the lobby and moved to the island
// scene the way the lobby's island menu does. Tests go on through the scene's own buttons.
#include "support/StandinWorld.h"

#include "island/IslandInfoWindow.h"
#include "island/IslandOwnWindow.h"
#include "island/IslandScene.h"
#include "island/IslandSellWindow.h"
#include "island/IslandWorldWindow.h"

#include "core/FakeScene.h"
#include "core/GameController.h"
#include "core/SceneLoader.h"
#include "core/TermLookup.h"
#include "player/PlayerIsland.h"
#include "player/PlayerSelect.h"
#include "ui/UIButtonOne.h"

#include "engine/core/World.h"
#include "engine/fs/Files.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpService.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace islandtest {

namespace fs = std::filesystem;
using Norvik::Island::IslandScene;
using Norvik::Island::ViewModeKind;

inline constexpr const char* kIslands = R"({"island": [
  {"uid": 101, "name": "Aurora", "status": "N", "max_size": 10, "cur_size": 10, "env": 1, "env_rate": 5, "degree": 3,
   "b_0": 1, "b_1": 1, "b_0_take_min": 1000, "b_0_take_max": 10000, "b_0_take_cur": 4000,
   "b_1_take_min": 1000, "b_1_take_max": 10000, "b_1_take_cur": 4000},
  {"uid": 102, "name": "Borealis", "status": "O", "max_size": 8, "cur_size": 4, "env": 2, "degree": 2},
  {"uid": 103, "name": "Cinder", "status": "N", "max_size": 12, "cur_size": 10, "env": 4, "degree": 2},
  {"uid": 104, "name": "Drift", "status": "E", "remain_time": 600000, "env": 3, "degree": 1}]})";

inline constexpr const char* kHeroes = R"({"hero": [
  {"uid": 9001, "img_idx": 701, "status": "N", "level": 1, "grade": 1},
  {"uid": 9002, "img_idx": 702, "status": "I", "assign_id": 101, "level": 3, "grade": 2}]})";

class IslandSceneTest : public boottest::StandinWorldTest {
protected:
    void SetUp() override {
        StandinWorldTest::SetUp();
        server.reset();
        StartServer(MakeWorld(ExtraReplies()));
    }

    // Members that replace the sample replies of this world (a "status" other than 100 refuses).
    virtual std::string ExtraReplies() const { return "{}"; }
    // The island list of this world.
    virtual std::string Islands() const { return kIslands; }

    fs::path MakeWorld(const std::string& extra) {
        const fs::path world = m_dir / "world";
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        auto replies = engine::json::Parse(extra);
        EXPECT_TRUE(replies.has_value());
        auto& object = replies->as_object();
        object["IslandInfoList"] = *engine::json::Parse(Islands());
        object["HeroInfoList"] = *engine::json::Parse(kHeroes);
        engine::fs::WriteAll(world / "replies" / "zz-island-test.json", engine::json::Serialize(*replies));
        return world;
    }

    // Signs in and changes from the lobby to the island scene; true once its start routine has shown it.
    void EnterIslandScene() {
        SignInToLobby();
        ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
        auto* lobby = Norvik::SceneLoader::GetSceneByEnum(Norvik::SceneKind::Main);
        ASSERT_NE(lobby, nullptr);
        auto& holder = lobby->CreateObject("LobbyScene");
        auto& from = holder.AddComponent<Norvik::FakeScene>(Norvik::SceneKind::Main);
        ASSERT_TRUE(Norvik::GameController::Instance()->ChangeSceneAsync(from, Norvik::SceneKind::Island));
        ASSERT_TRUE(Pump([&] { return Scene() && Scene()->IsShown() && Settled(); })) << "the island scene never showed";
    }

    IslandScene* Scene() { return World().FindObjectOfType<IslandScene>(); }
    Norvik::Island::IslandWorldWindow& Map() { return *Scene()->GetWorld(); }
    Norvik::Island::IslandManageWindow& Manage() { return *Scene()->GetManage(); }
    Norvik::Island::IslandInfoWindow& Info() { return *Manage().GetInfoPanel(); }
    Norvik::Island::IslandOwnWindow& Own() { return *Manage().GetOwnPanel(); }

    // No mode change, scene change or request is under way and the markers have faded in.
    bool Settled() {
        auto* scene = Scene();
        return scene && !scene->IsDoingFunction() && !Norvik::GameController::Instance()->IsChangingScene() &&
               engine::net::Http().ActiveCount() == 0 && Norvik::Island::IslandWorldWindow::UNLOCK_INPUT;
    }
    bool PumpSettled() {
        // A frame first, so a tap's effects have started before "settled" is asked.
        World().Step();
        return Pump([&] { return Settled(); });
    }
    void PumpFor(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        Pump([&, n = 0]() mutable { return n++ >= frames; });
    }

    // The back key held for one frame, then released; its action follows a little later.
    void PressBack() {
        engine::Input::Get().PressKey(engine::Input::BackKey);
        World().Step();
        engine::Input::Get().ReleaseKey(engine::Input::BackKey);
    }

    static bool Press(engine::Button* button) { return button && engine::testing::Click(*button); }
    static bool Press(Norvik::UIButtonOne* button) { return button && Press(button->Button()); }

    // The detail window's sell window once it is shown and has wired its buttons; null when it never shows.
    Norvik::Island::IslandSellWindow* ShownSellWindow() {
        if (!Pump([&] { return Info().GetSellWindow() && Info().GetSellWindow()->IsShow(); }, std::chrono::seconds(5))) return nullptr;
        World().Step(2);
        return Info().GetSellWindow();
    }

    Norvik::Island::IslandWorldOne* Marker(std::int64_t uid) { return Map().FindOne(uid); }
    bool TapMarker(std::int64_t uid) {
        auto* marker = Marker(uid);
        return marker && Press(marker->View()->m_touchButton.Get());
    }
    std::int64_t SelectedUid() const {
        auto info = Norvik::Player::PlayerSelect::Instance().Island.Value();
        return info ? info->uid : 0;
    }
    // Whether a shown label anywhere reads `text` (toasts, dialogs).
    bool Shows(const std::string& text) {
        for (auto* label : World().FindObjectsOfType<engine::Text>()) {
            if (label->text() == text && label->gameObject().activeInHierarchy()) return true;
        }
        return false;
    }
    bool ToastShown(const std::string& text) {
        return Pump([&] { return Shows(text); }, std::chrono::seconds(3));
    }
    bool Requested(const std::string& line) const {
        const auto methods = GraphQLMethods();
        return std::find(methods.begin(), methods.end(), line) != methods.end();
    }
};

} // namespace islandtest
