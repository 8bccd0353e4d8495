#pragma once
// The war-mode scenes over the stand-in server: signed in to the lobby, then moved to a war scene. A test
// that goes on past the target window starts the fight in the ready room and skips the battle, which then
// returns to the scene of the war kind.
#include "support/SampleRoster.h"
#include "support/StandinWorld.h"

#include "core/BaseScene.h"
#include "core/GameController.h"
#include "core/SceneLoader.h"
#include "core/TermLookup.h"
#include "lobby/MainScene.h"
#include "battle/WarBattleScene.h"
#include "core/GameCommon.h"
#include "player/PlayerWarSituation.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"
#include "war/WarBattleExp.h"
#include "war/WarBattleRandomReward.h"
#include "war/WarBattleReward.h"
#include "war/WarSituationRoomScene.h"

#include "engine/core/Scene.h"
#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <boost/json.hpp>

#include <filesystem>
#include <string>

namespace wartest {

namespace fs = std::filesystem;

class WarModeTest : public boottest::StandinWorldTest {
protected:
    virtual std::string Seed() const { return "{}"; }

    void SetUp() override {
        boottest::StandinWorldTest::SetUp();
        server.reset();
        fs::copy(standin::SampleWorldFolder(), World_(), fs::copy_options::recursive);
        WriteSeed();
        StartServer(World_());
    }

    fs::path World_() const { return m_dir / "world"; }
    // The test's replies over the sample world, with its roster of free captains (fleet 8004 has none) and
    // the free hero 9003 leading fleet 8002 of the ready preset.
    void WriteSeed() {
        auto replies = engine::json::Parse(Seed()).value();
        auto heroes = boottest::RosterWithFreeCaptains();
        for (auto& hero : heroes.as_object()["hero"].as_array())
            if (hero.as_object()["uid"].to_number<std::int64_t>() == 9003) {
                hero.as_object()["status"] = "F";
                hero.as_object()["assign_id"] = 8002;
            }
        replies.as_object()["HeroInfoList"] = heroes;
        engine::fs::WriteAll(World_() / "replies" / "zz-war-test.json", boost::json::serialize(replies));
    }

    // From the ready room: the start, then the battle it changes to, skipped through its own buttons;
    // true once the battle has left for `back`.
    bool StartAndSkipTheBattle(Norvik::SceneKind back) {
        auto* controller = Norvik::GameController::Instance();
        Norvik::War::WarSituationRoomScene* room = nullptr;
        if (!Pump([&] {
                room = World().FindObjectOfType<Norvik::War::WarSituationRoomScene>();
                return room && room->IsShown() && !controller->IsChangingScene();
            }))
            return false;
        if (!engine::testing::Click(*room->GetReady()->GetView()->m_btnStart.Get())) return false;
        Norvik::War::WarBattleScene* battle = nullptr;
        if (!Pump([&] {
                battle = World().FindObjectOfType<Norvik::War::WarBattleScene>();
                return battle && battle->m_btnSkip && battle->m_btnSkip->gameObject().activeInHierarchy();
            }))
            return false;
        if (!engine::testing::Click(*battle->m_btnSkip.Get())) return false;
        auto* dialog = Norvik::GameCommon::Instance()->GetDlgConfirm().Get<Norvik::DialogConfirm>();
        if (!Pump([&] { return dialog->IsShow(); }) || !engine::testing::Click(*dialog->GetBtnOk()->Button())) return false;
        return Pump([&] {
            PressResultOks();
            return Norvik::SceneLoader::IsActiveScene(back) && !controller->IsChangingScene();
        });
    }

    // Presses the battle result window's OK buttons as its panels show (each waits for the player).
    void PressResultOks() {
        using namespace Norvik::War;
        auto shown = [](const auto& button) { return button && button->gameObject().activeInHierarchy() && button->interactable(); };
        if (auto* exp = World().FindObjectOfType<WarResultExpWindow>(); exp && shown(exp->m_btnOkOne)) engine::testing::Click(*exp->m_btnOkOne.Get());
        if (auto* own = World().FindObjectOfType<WarResultRewardOwn>(); own && shown(own->m_okButton)) engine::testing::Click(*own->m_okButton.Get());
        // A campaign's extra reward waits for a card to be picked, then for OK.
        if (auto* random = World().FindObjectOfType<WarResultRandomWindow>(); random && random->gameObject().activeInHierarchy()) {
            if (!random->IsSelectedOne()) {
                for (const auto& one : random->m_oneArray)
                    if (one && one->m_view && shown(one->m_view->m_button)) {
                        engine::testing::Click(*one->m_view->m_button.Get());
                        break;
                    }
            } else if (shown(random->m_okButton)) {
                engine::testing::Click(*random->m_okButton.Get());
            }
        }
    }

    void Enter(Norvik::SceneKind kind) {
        SignInToLobby();
        ASSERT_TRUE(Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); }));
        auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(Norvik::GameController::Instance()->ChangeSceneAsync(*lobby, kind));
        ASSERT_TRUE(Pump([kind] { return Norvik::SceneLoader::IsActiveScene(kind) && !Norvik::GameController::Instance()->IsChangingScene(); }));
    }

    static std::string Term(const char* key) { return Norvik::TermLookup::GetValue(key); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static bool Interactable(const engine::Ref<engine::Button>& b) { return b && b->interactable(); }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); }
    // The name of the sprite an image shows ("" without one).
    static std::string SpriteOf(const engine::Ref<engine::Image>& i) { return i && i->sprite() ? i->sprite()->name : std::string(); }
    std::string Arg(const std::string& method, const std::string& key) {
        for (const auto& a : server->Service().LastArguments(method))
            if (a.starts_with(key + "=")) return a.substr(key.size() + 1);
        return {};
    }
};

} // namespace wartest
