#pragma once
// The hero scene over the stand-in server: the sample world's eight heroes (one commanding a fleet, one
// governing an island, two locked, three wearing gremlins) plus one posted to a fleet that does not exist,
// thirty hero slots, signed in to the lobby and moved to the hero scene through the lobby's hero menu.
// Tests go on through the scene's own buttons. A test world replaces sample replies through
// `ExtraReplies` (a "status" other than 100 refuses) and may register small stand-in panels for the
// manage window and the profile window, which record what the scene asks of them.
#include "support/StandinWorld.h"

#include "hero/HeroAllOne.h"
#include "hero/HeroAllWindow.h"
#include "hero/HeroCollectionOne.h"
#include "hero/HeroCollectionWindow.h"
#include "hero/HeroDashBoardWindow.h"
#include "hero/HeroManageWindow.h"
#include "hero/HeroScene.h"
#include "hero/IHeroProfilePopup.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/SceneLoader.h"
#include "core/TermLookup.h"
#include "lobby/MainMenu.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"
#include "player/PlayerSelect.h"
#include "player/PlayerSortData.h"
#include "popups/PopupWidgets.h"
#include "ui/BaseWindow.h"
#include "ui/DialogBase.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/fs/Files.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/net/HttpService.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace herotest {

namespace fs = std::filesystem;
using Norvik::Hero::HeroAllOne;
using Norvik::Hero::HeroAllWindow;
using Norvik::Hero::HeroCollectionOne;
using Norvik::Hero::HeroCollectionWindow;
using Norvik::Hero::HeroDashBoardWindow;
using Norvik::Hero::HeroManageWindow;
using Norvik::Hero::HeroScene;
using Norvik::Player::PlayerSelect;

// The sample world's heroes, 9005 with stats in the thousands, and 9009 posted to a fleet nobody owns.
inline constexpr const char* kHeroes = R"({"hero": [
  {"uid": 9001, "img_idx": 1021, "status": "F", "assign_id": 8001, "level": 1, "job": 101, "effect": 1, "effect_val": 5, "grade": 2,
   "attack": 30, "defence": 20, "govern": 10, "leadership": 140, "locked_sell": 0},
  {"uid": 9002, "img_idx": 1031, "status": "N", "assign_id": 0, "level": 12, "job": 101, "effect": 7, "effect_val": 2, "grade": 3,
   "attack": 60, "defence": 45, "govern": 20, "leadership": 260, "locked_sell": 1},
  {"uid": 9003, "img_idx": 1041, "status": "N", "assign_id": 0, "level": 3, "job": 105, "effect": 2, "effect_val": 3, "grade": 1,
   "attack": 18, "defence": 12, "govern": 8, "leadership": 90, "locked_sell": 0},
  {"uid": 9004, "img_idx": 1051, "status": "I", "assign_id": 6101, "level": 8, "job": 301, "effect": 4, "effect_val": 10, "grade": 4,
   "attack": 40, "defence": 40, "govern": 95, "leadership": 180, "locked_sell": 0},
  {"uid": 9005, "img_idx": 1061, "status": "N", "assign_id": 0, "level": 20, "job": 105, "effect": 5, "effect_val": 4, "grade": 5,
   "attack": 1250, "defence": 2400, "govern": 3100, "leadership": 12000, "locked_sell": 1},
  {"uid": 9006, "img_idx": 1071, "status": "N", "assign_id": 0, "level": 5, "job": 208, "effect": 3, "effect_val": 2, "grade": 2,
   "attack": 25, "defence": 35, "govern": 15, "leadership": 120, "locked_sell": 0},
  {"uid": 9007, "img_idx": 1081, "status": "N", "assign_id": 0, "level": 1, "job": 105, "effect": 1, "effect_val": 1, "grade": 1,
   "attack": 12, "defence": 10, "govern": 6, "leadership": 60, "locked_sell": 0},
  {"uid": 9008, "img_idx": 1091, "status": "N", "assign_id": 0, "level": 6, "job": 301, "effect": 4, "effect_val": 2, "grade": 3,
   "attack": 22, "defence": 18, "govern": 40, "leadership": 100, "locked_sell": 0},
  {"uid": 9009, "img_idx": 1021, "status": "F", "assign_id": 8999, "level": 2, "job": 101, "effect": 1, "effect_val": 1, "grade": 2,
   "attack": 20, "defence": 20, "govern": 10, "leadership": 100, "locked_sell": 0}]})";

// What the scene asked of the stand-in panels, in order ("HeroInfoWindow Show").
inline std::vector<std::string>& PanelLog() {
    static std::vector<std::string> log;
    return log;
}

// A manage panel standing in for the window another family builds: its show and close complete
// `kFrames` frames after they were asked, as an animated panel does.
class StandInPanel : public Norvik::BaseBehaviour {
public:
    static constexpr int kFrames = 6;
    std::string name;

    void Init(Action completed) override {
        PanelLog().push_back(name + " Init");
        BaseBehaviour::Init(std::move(completed));
    }
    void Show(Action completed, bool ani) override {
        (void)ani;
        PanelLog().push_back(name + " Show");
        gameObject().SetActive(true);
        m_pending = std::move(completed);
        m_left = kFrames;
        m_closing = false;
    }
    void Close(Action completed, bool ani) override {
        (void)ani;
        PanelLog().push_back(name + " Close");
        m_pending = std::move(completed);
        m_left = kFrames;
        m_closing = true;
    }
    bool IsBusy() const { return m_left > 0; }

protected:
    void Update() override {
        if (m_left <= 0 || --m_left > 0) return;
        auto done = std::move(m_pending);
        m_pending = {};
        if (m_closing) gameObject().SetActive(false);
        if (done) done();
    }

private:
    Action m_pending;
    int m_left = 0;
    bool m_closing = false;
};

// The profile window standing in for the one another family builds: it keeps the entries handed to it.
class StandInProfile : public Norvik::BaseWindow, public Norvik::Hero::IHeroProfilePopup {
public:
    void SetProfile(Norvik::Player::PlayerHeroCollection::InfoPtr entry) override { entries.push_back(std::move(entry)); }
    std::vector<Norvik::Player::PlayerHeroCollection::InfoPtr> entries;
};

class HeroSceneTest : public boottest::StandinWorldTest {
protected:
    void SetUp() override {
        ResetSelection();
        StandinWorldTest::SetUp();
        server.reset();
        StartServer(MakeWorld());
    }
    void TearDown() override {
        StandinWorldTest::TearDown();
        ResetSelection();
        PanelLog().clear();
    }
    // The sort settings and the dismiss flag live for the whole run; every test starts from the defaults.
    static void ResetSelection() {
        using namespace Norvik::Player;
        PlayerSortDataHero::OrderBy = false;
        PlayerSortDataHero::Group1 = SortData::Group1::Day;
        PlayerSortDataHero::GradeFlag = SortData::GradeFlag::All;
        PlayerSortDataHeroCollection::OrderBy = false;
        PlayerSortDataHeroCollection::Group1 = SortData::Group1::Grade;
        PlayerSortDataHeroCollection::GradeFlag = SortData::GradeFlag::All;
        PlayerSelect::Instance().HERO_FIRE_MODE = false;
    }

    // Members that add or replace sample replies of this world.
    virtual std::string ExtraReplies() const { return "{}"; }
    virtual std::string Heroes() const { return kHeroes; }
    virtual int MaxHero() const { return 30; }
    // Below 0 keeps the sample world's diamonds.
    virtual int Credit() const { return -1; }

    fs::path MakeWorld() {
        const fs::path world = m_dir / "world";
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        auto replies = engine::json::Parse(ExtraReplies());
        EXPECT_TRUE(replies.has_value());
        replies->as_object()["HeroInfoList"] = *engine::json::Parse(Heroes());
        engine::fs::WriteAll(world / "replies" / "zz-hero-test.json", engine::json::Serialize(*replies));
        std::string player = engine::fs::ReadAll(world / "player.json").value_or("");
        player = std::regex_replace(player, std::regex(R"("max_hero": *-?[0-9]+)"), "\"max_hero\": " + std::to_string(MaxHero()));
        if (Credit() >= 0) player = std::regex_replace(player, std::regex(R"("credit": *[0-9]+)"), "\"credit\": " + std::to_string(Credit()));
        engine::fs::WriteAll(world / "player.json", player);
        return world;
    }

    // The three manage panels as stand-ins under their addresses, for this test's world only.
    void RegisterStandInPanels() {
        for (const char* address : {"HeroInfoWindow", "HeroDesignWindow", "HeroOwnWindow"}) {
            engine::AssetSystem::Get().RegisterPrefab(address, [address](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
                auto& go = Norvik::Popups::widgets::MakeRect(scene, address, parent, {0, 0, 400, 300});
                go.AddComponent<StandInPanel>().name = address;
                return go;
            });
        }
    }
    void RegisterStandInProfile() {
        engine::AssetSystem::Get().RegisterPrefab(Norvik::Hero::IHeroProfilePopup::kAddress,
                                                  [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
                                                      auto& go = Norvik::Popups::widgets::MakeRect(scene, "HeroProfileWindow", parent, {0, 0, 800, 600});
                                                      go.AddComponent<StandInProfile>();
                                                      return go;
                                                  });
    }

    // Signs in and taps the lobby's hero menu; true once the scene's show routine has shown the roster.
    void EnterHeroScene() {
        SignInToLobby();
        ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
        ASSERT_TRUE(TapHeroMenu());
        ASSERT_TRUE(Pump([&] { return Scene() && Scene()->IsShown() && Settled(); })) << "the hero scene never showed";
    }
    bool TapHeroMenu() {
        auto* menu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        auto* hero = menu ? menu->HeroOne() : nullptr;
        return hero && Press(hero->Button());
    }

    HeroScene* Scene() { return World().FindObjectOfType<HeroScene>(); }
    HeroDashBoardWindow& DashBoard() { return *Scene()->GetDashBoard(); }
    HeroAllWindow& Roster() { return *DashBoard().GetAll(); }
    HeroCollectionWindow& Collection() { return *DashBoard().GetCollection(); }
    HeroManageWindow& Manage() { return *Scene()->GetManage(); }
    Norvik::Hero::HeroAllWindowView& RosterView() { return *Roster().GetView(); }

    // No panel change, scene change or request is under way.
    bool Settled() {
        auto* scene = Scene();
        return scene && !scene->IsChangingMode() && !Norvik::GameController::Instance()->IsChangingScene() &&
               engine::net::Http().ActiveCount() == 0;
    }
    bool PumpSettled() {
        World().Step();
        const bool settled = Pump([&] { return Settled(); });
        PumpFor(0.5);
        return settled && Settled();
    }
    void PumpFor(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        Pump([&, n = 0]() mutable { return n++ >= frames; });
    }
    void PressBack() {
        engine::Input::Get().PressKey(engine::Input::BackKey);
        World().Step();
        engine::Input::Get().ReleaseKey(engine::Input::BackKey);
        PumpFor(0.3);
    }
    bool InLobby() {
        return Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Main) && !Norvik::SceneLoader::IsLoaded(Norvik::SceneKind::Hero) &&
               !Norvik::GameController::Instance()->IsChangingScene();
    }

    static bool Press(engine::Button* button) { return button && engine::testing::Click(*button); }
    static bool Press(Norvik::UIButtonOne* button) { return button && Press(button->Button()); }

    // The roster row of a hero among the rows the grid holds now, or null.
    HeroAllOne* Row(std::int64_t uid) {
        for (auto* one : Roster().GetOneArray())
            if (one->gameObject().activeSelf() && one->IsEqualId(uid)) return one;
        return nullptr;
    }
    bool TapRow(std::int64_t uid) {
        auto* row = Row(uid);
        return row && Press(row->GetButton());
    }
    std::vector<std::int64_t> ListedUids() {
        std::vector<std::int64_t> out;
        if (const auto& list = Roster().GetInfoList())
            for (const auto& info : *list) out.push_back(info ? info->uid : 0);
        return out;
    }
    static std::int64_t SelectedUid() {
        const auto& info = PlayerSelect::Instance().Hero.Value();
        return info ? info->uid : -99;
    }
    static const Norvik::Player::PlayerEmpireInfo& Empire() { return *Norvik::Player::PlayerEmpire::Instance()->GetInfo(); }

    Norvik::DialogConfirm* ConfirmDialog() {
        auto* common = Norvik::GameCommon::Instance();
        auto* dialog = common ? common->GetDlgConfirm().Get<Norvik::DialogConfirm>() : nullptr;
        return dialog && dialog->IsShow() ? dialog : nullptr;
    }
    Norvik::DialogExtendSlot* ExtendSlotDialog() {
        auto* common = Norvik::GameCommon::Instance();
        auto* dialog = common ? common->GetDlgExtendSlot().Get<Norvik::DialogExtendSlot>() : nullptr;
        return dialog && dialog->IsShow() ? dialog : nullptr;
    }
    static std::string Term(const char* key) { return Norvik::TermLookup::GetValue(key); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Shown(const engine::Behaviour* c) { return c && c->gameObject().activeInHierarchy() && c->enabled(); }
    // The sprite an image shows, empty when it shows none.
    static std::string SpriteOf(const engine::Image* image) {
        return image && image->enabled() && image->gameObject().activeInHierarchy() && image->sprite() ? image->sprite()->name : "";
    }
};

} // namespace herotest
