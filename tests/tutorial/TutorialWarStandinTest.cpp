// The war sequences played against the stand-in with new tutorials: the first campaign battle and the
// race war, each from the lobby through its war screens, the ready room and a real battle to its reward.
// The world is the war tests' (hero 9003 leads the ready preset's fleet, so the ready room can start a
// battle), with the race war in battle.
#include "StandinService.h"
#include "war/WarModeFixture.h"
#include "TutorialPlayHelpers.h"

#include "tutorial/DialogTip.h"
#include "tutorial/TutorialLinkFromScene.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSequencesWar.h"

#include "battle/WarBattleScene.h"
#include "lobby/MainMenu.h"
#include "lobby/MainScene.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerTutorial.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"
#include "war/WarCampaignScene.h"
#include "war/WarCampaignTarget.h"
#include "war/WarRaceScene.h"
#include "war/WarSelectScene.h"
#include "war/WarSituationRoomScene.h"
#include "war/WarTargetEnemyWindow.h"

#include "engine/core/GameObject.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tutorialtest {
namespace {

using namespace Norvik;
using namespace std::chrono_literals;

// Writes down each guide text the overlay's tip panel shows, as the player reads it.
class TipLog final : public engine::Behaviour {
public:
    // Set by StartWith after the component is added. Shown() copes with an empty reference, so
    // frames run before that log nothing.
    engine::Ref<DialogTip> tip;
    // Holds one entry per showing, in order. The tests compare the whole list at the end, so a tip
    // too many fails as surely as one that is missing.
    std::vector<std::string> texts;

    // An empty string means that no tip is up, whether the panel is missing, hidden or without its
    // label. The tests rely on both sides of this: they wait for a certain text, and they check
    // for empty after a page or a sequence has ended.
    std::string Shown() const {
        auto* panel = tip.Get();
        return panel && panel->IsActive() && panel->m_messageLabel ? panel->m_messageLabel->text() : std::string();
    }

protected:
    // Compares with the text of the frame before, so a tip that stays up for 100 frames is logged
    // once.
    void LateUpdate() override {
        const auto now = Shown();
        if (!now.empty() && now != m_last) texts.push_back(now);
        // Stored when nothing is shown too. That resets the memory, so the same text shown again
        // after a gap is logged a second time.
        m_last = now;
    }

private:
    std::string m_last;
};

// Holds the steps both war tests share, used in this order: StartWith, ToTheWarLobbySector,
// StartFromTheReadyRoom, SkipTheBattle, ClaimTheReward. Each leaves the overlay at the point where
// the test goes on. Most of them assert inside and return nothing, so a caller has to wrap them in
// ASSERT_NO_FATAL_FAILURE to stop on a failure; those that return bool report a timeout only
// through that value.
class WarSequenceStandinTest : public wartest::WarModeTest {
protected:
    // The race war is in battle.
    std::string Seed() const override {
        // Status B is what the race sequence needs: under T the rule table expects 1111 not to be
        // playable, and the race test would then never see its title.
        return R"({"War_MapInfoList": {"schedule": {"round": 3, "status": "B", "remain_time": 5400000, "side1_score": 30,
                   "side2_score": 10, "my_score": 4}}})";
    }

    // Calls the set-up of StandinWorldTest by name, passing over any that WarModeTest has, and
    // then replaces the server that it started.
    void SetUp() override {
        boottest::StandinWorldTest::SetUp();
        server.reset();
        // The world is a copy of the sample folder. Copy and seed both come before StartServer, so
        // the new server starts with the race war already in battle.
        wartest::fs::copy(standin::SampleWorldFolder(), World_(), wartest::fs::copy_options::recursive);
        WriteSeed();
        StartServer(World_(), true);
    }

    TutorialManager* Manager() { return TutorialManager::Instance(); }

    // Signs in with `open` the only tutorial left in the client's store, and follows the entry popups
    // to the sequence's title.
    void StartWith(int open, const char* title) {
        SignInToLobby();
        auto* manager = Manager();
        ASSERT_NE(manager, nullptr);
        tips = &manager->gameObject().AddComponent<TipLog>();
        tips->tip = dynamic_cast<DialogTip*>(manager->GetDlgTip());
        // The cast gives null if the manager's tip is some other object. Shown() would then stay
        // empty, and each later wait for a text would run into its limit without saying why.
        ASSERT_TRUE(tips->tip) << "the overlay's own tip panel";
        auto& store = Player::PlayerTutorial::Instance();
        // Changes only the client's store, after sign-in has filled it and before the popups close
        // and the lobby picks a sequence. With the other ids at R, `open` is the one left to pick.
        // The server keeps its own statuses, which is why later steps ask it separately.
        for (const auto id : standin::StandinTutorial::TutorialIds())
            if (auto info = store.GetInfoOrNull(id)) info->status = id == open ? "N" : "R";
        CloseEntryPopups();
        ASSERT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 5s));
        EXPECT_EQ(manager->GetToast()->Message(), title);
        EXPECT_TRUE(TutorialManager::IsActiveId(open));
    }

    // Waits for the arrow (reading the aide's lines through) and for the screen to take taps (no scene
    // change under way), checks that the arrow covers `target` and taps it where the player sees it.
    void TapArrowOn(const char* what, const engine::GameObject* target) {
        SCOPED_TRACE(what);
        auto* arrow = Manager()->GetButtonArrow();
        // The arrow being up is not enough. It can show while a scene change or the click lock of
        // an earlier tap is still running, so all three conditions have to hold in the same look.
        ASSERT_TRUE(Pump([&] {
            ReadTalkLine();
            return arrow->IsActive() && !GameController::Instance()->IsChangingScene() && !engine::ButtonClickLock::IsLocked();
        }, 10s)) << "no arrow for " << what;
        ASSERT_NE(target, nullptr);
        World().Step(2);
        const auto aim = engine::testing::ScreenCenterOf(*target);
        const auto at = engine::testing::ScreenCenterOf(arrow->m_button->gameObject());
        // Adds the horizontal and vertical distances between the two centres: 90 across and 60
        // down gives 150 and passes, 100 and 60 gives 160 and fails. A miss is recorded without
        // leaving the helper, so the tap is still tried.
        EXPECT_LT(std::abs(aim.x - at.x) + std::abs(aim.y - at.y), 160.0f)
            << "the arrow is not on " << what << ": " << aim.x << "," << aim.y << " vs " << at.x << "," << at.y;
        ASSERT_TRUE(tutorialtest::TapWhereTheArrowPoints(World(), *arrow)) << what;
    }

    // Taps the full-screen area whenever it waits for a tap (a talk being tapped through) until `done`.
    bool TapThrough(const std::function<bool()>& done, std::chrono::seconds limit = 20s) {
        auto* full = Manager()->GetButtonFullScreen();
        // The area is tapped before `done` is asked, and the wait ends in the pass where `done`
        // first holds, so no further tap follows. On a timeout this gives false, which the caller
        // has to assert.
        return Pump([&] {
            ReadTalkLine();
            if (full->IsActive()) engine::testing::Tap(World(), full->m_button->gameObject());
            return done();
        }, limit);
    }

    bool SceneReady(SceneKind kind) {
        // A scene can be active while the change to it is still under way, so both are asked
        // before a test looks for the scene's objects.
        return Pump([kind] { return SceneLoader::IsActiveScene(kind) && !GameController::Instance()->IsChangingScene(); }, 20s);
    }

    // The lobby's war button, then the war lobby's sector `sector`.
    void ToTheWarLobbySector(War::WarSelectOne* (War::WarSelectWindow::*sector)() const) {
        auto* lobby = World().FindObjectOfType<Lobby::MainScene>();
        ASSERT_NE(lobby, nullptr);
        auto* battle = lobby->GetMenuMainOwn()->BattleOne();
        ASSERT_NO_FATAL_FAILURE(TapArrowOn("the lobby's war button", &battle->gameObject()));
        ASSERT_TRUE(SceneReady(SceneKind::WarSelect));
        auto* select = World().FindObjectOfType<War::WarSelectScene>();
        ASSERT_NE(select, nullptr);
        // The sector is passed as a member function and not as an object because the war lobby's
        // window exists only once its scene has loaded. The campaign test passes GetCampaign here
        // and the race test GetRace.
        auto* one = (select->GetSelect()->*sector)();
        ASSERT_NE(one, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapArrowOn("the sector", &one->m_button->gameObject()));
    }

    // The ready room's start button under the arrow, with 10 more action points than the room showed.
    void StartFromTheReadyRoom(std::int64_t id) {
        ASSERT_TRUE(SceneReady(SceneKind::WarSituationRoom));
        auto* room = World().FindObjectOfType<War::WarSituationRoomScene>();
        ASSERT_NE(room, nullptr);
        auto* arrow = Manager()->GetButtonArrow();
        // Read before the wait for the arrow, because the sequence adds its points between the
        // room's opening and the arrow on the start button. With 50 points here, 60 are expected
        // below; read after the wait, the number would already contain the ten.
        const int before = Player::PlayerEmpire::Instance()->GetInfo()->a_point;
        ASSERT_TRUE(Pump([&] { return arrow->IsActive(); }, 10s));
        EXPECT_EQ(Player::PlayerEmpire::Instance()->GetInfo()->a_point, before + 10);
        EXPECT_EQ(ServerStatus(id), "S") << "the start is recorded before the battle";
        ASSERT_NO_FATAL_FAILURE(TapArrowOn("the start button", &room->GetReady()->GetView()->m_btnStart->gameObject()));
    }

    // The battle the start changed to, skipped through its own buttons (the overlay lets taps through
    // while a battle plays), and its result windows, until `back` shows.
    void SkipTheBattle(SceneKind back) {
        War::WarBattleScene* battle = nullptr;
        // The battle scene is looked up again on each pass, since it does not exist until the
        // change from the ready room is done. activeInHierarchy is asked because a hidden parent
        // hides the button as well.
        ASSERT_TRUE(Pump([&] {
            battle = World().FindObjectOfType<War::WarBattleScene>();
            return battle && battle->m_btnSkip && battle->m_btnSkip->gameObject().activeInHierarchy();
        }, 20s));
        EXPECT_TRUE(Manager()->IsBattle());
        // Tapped through the screen like a player's finger, so the result also tells whether the
        // overlay lets the tap through to the button.
        ASSERT_TRUE(engine::testing::Tap(World(), battle->m_btnSkip->gameObject())) << "the skip button is covered";
        auto* dialog = GameCommon::Instance()->GetDlgConfirm().Get<DialogConfirm>();
        // Skipping asks for confirmation first; the battle is left only after this dialog's OK.
        ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }));
        ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnOk()->Button()));
        // The result windows need not all be there on the same frame, so their OK buttons are
        // pressed on each pass until the scene behind the battle is ready.
        ASSERT_TRUE(Pump([&] {
            PressResultOks();
            return SceneLoader::IsActiveScene(back) && !GameController::Instance()->IsChangingScene();
        }, 20s));
    }

    // The reward dialog of the sequence's id, claimed on the server, closed by its OK button; then the
    // overlay goes off.
    void ClaimTheReward(int id) {
        auto* manager = Manager();
        auto* reward = manager->GetDlgReward();
        ASSERT_TRUE(Pump([&] { return reward->IsShow(); }, 15s)) << "the reward of " << id;
        // The server is already at R while the dialog is still open. The claim is therefore made
        // before the dialog shows, and the OK button below only closes it.
        EXPECT_EQ(ServerStatus(id), "R");
        World().Step(5);
        ASSERT_TRUE(engine::testing::Click(*reward->GetBtnOk()->Button()));
        ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 15s)) << "the sequence ends with the overlay off";
        EXPECT_FALSE(TutorialManager::IsActiveId(id));
        EXPECT_FALSE(manager->GetButtonArrow()->IsActive());
        EXPECT_FALSE(manager->GetButtonFullScreen()->IsActive());
        // Looks at the panel itself and not at the log, so a last tip left standing after the
        // sequence is caught here.
        EXPECT_TRUE(tips->Shown().empty());
    }

    // Gives a text of its own when nobody is signed in, so that case cannot be taken for an id
    // whose status is empty.
    std::string ServerStatus(int id) {
        const auto& empire = Player::PlayerEmpire::Instance()->GetInfo();
        return empire ? server->Service().Tutorials().StatusOf(empire->uid, id) : "no empire";
    }
    // Looks only at the latest call of the method and compares whole arguments, name and value
    // together: RoundID=10 would not match a call that carried RoundID=101.
    bool Sent(const std::string& method, const std::string& argument) {
        const auto args = server->Service().LastArguments(method);
        return std::find(args.begin(), args.end(), argument) != args.end();
    }

    // A component on the manager's object, set by StartWith. Null before that, so StartWith has to
    // run ahead of any step that reads a tip.
    TipLog* tips = nullptr;
};

TEST_F(WarSequenceStandinTest, TheFirstCampaignBattleIsPlayedToItsReward) {
    ASSERT_NO_FATAL_FAILURE(StartWith(1011, "First battle"));
    ASSERT_NO_FATAL_FAILURE(ToTheWarLobbySector(&War::WarSelectWindow::GetCampaign));
    ASSERT_TRUE(SceneReady(SceneKind::WarCampaign));
    auto* campaign = World().FindObjectOfType<War::WarCampaignScene>();
    ASSERT_NE(campaign, nullptr);

    // The tip is waited for first because the target in the next line is worked out before
    // TapArrowOn begins its own wait, so the chapter list has to be there by then.
    ASSERT_TRUE(Pump([&] { return tips->Shown() == "Choose the first chapter."; }, 10s));
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the first chapter", &campaign->GetChapter()->GetIndex(0)->gameObject()));
    // The new chapter's opening is tapped through before the round tip.
    ASSERT_TRUE(TapThrough([&] { return tips->Shown() == "Choose the first round."; }));
    // The round tip may come only after the chapter's opening has finished, not over it.
    EXPECT_FALSE(campaign->GetChapter()->IsOpenning);
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the first round", &campaign->GetRound()->GetIndex(0)->gameObject()));
    auto* target = campaign->GetTarget();
    // The name is read only once the window is shown, as it belongs to the round that was just
    // tapped.
    ASSERT_TRUE(Pump([&] { return target->IsWindowShown(); }, 10s));
    EXPECT_EQ(target->GetShownName(), "Pirate Vex");
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the battle button", &target->GetBtnBattle()->gameObject()));
    // The round's talk, then the ready room with its two tips.
    ASSERT_TRUE(TapThrough([] { return SceneLoader::IsActiveScene(SceneKind::WarSituationRoom); }));
    ASSERT_NO_FATAL_FAILURE(StartFromTheReadyRoom(1011));
    ASSERT_NO_FATAL_FAILURE(SkipTheBattle(SceneKind::WarCampaign));
    // The campaign's id travels with the battle call itself. The race war differs: its id goes
    // with the enemy search, and a Tutorial_End follows after the battle.
    EXPECT_TRUE(Sent("Campaign_BattleNPC", "Tutorial=1011")) << "the battle call completes the id";
    EXPECT_TRUE(Sent("Campaign_BattleNPC", "RoundID=101"));

    ASSERT_TRUE(Pump([&] { return tips->Shown() == "You won your first battle."; }, 10s));
    ASSERT_NO_FATAL_FAILURE(ClaimTheReward(1011));
    // Three of these are never waited for above: the two of the ready room and the last one. Only
    // the log, which looks at each frame, shows that they appeared and in which place.
    const std::vector<std::string> expected = {"Choose the first chapter.",
                                               "Choose the first round.",
                                               "These are the fleets of your preset.",
                                               "Start the battle.",
                                               "You won your first battle.",
                                               "Campaign rounds give rewards and experience."};
    EXPECT_EQ(tips->texts, expected);
    EXPECT_EQ(Player::PlayerTutorial::Instance().GetInfoOrNull(1011)->status, "R");
}

TEST_F(WarSequenceStandinTest, TheRaceWarIsPlayedToItsReward) {
    ASSERT_NO_FATAL_FAILURE(StartWith(1111, "Race war"));
    ASSERT_NO_FATAL_FAILURE(ToTheWarLobbySector(&War::WarSelectWindow::GetRace));
    ASSERT_TRUE(SceneReady(SceneKind::WarRace));
    auto* race = World().FindObjectOfType<War::WarRaceScene>();
    ASSERT_NE(race, nullptr);
    auto* desc = race->GetDesc();
    auto* full = Manager()->GetButtonFullScreen();

    // The advice pages: each shows its tip and picture until the screen is tapped.
    struct Page {
        const char* tip;
        // Points at a sprite member of the scene's advice window, so the scene must stay loaded
        // while the pages are gone through.
        const engine::Sprite* picture;
    };
    for (const auto& [text, picture] : {Page{"The side with more points at the end of a round takes the tile.", &desc->m_advice01},
                                        Page{"A held tile passes its bonus to the tiles its arrows point at.", &desc->m_advice02},
                                        Page{"Held tiles also bring their side elements.", &desc->m_advice03}}) {
        SCOPED_TRACE(text);
        // The full-screen area marks a page that waits for a tap. Two earlier tips, on the two
        // sides and on won battles, pass without one and are found only in the log, so this wait
        // has to outlast them on the first round.
        ASSERT_TRUE(Pump([&] { return full->IsActive(); }, 15s));
        EXPECT_EQ(tips->Shown(), text);
        EXPECT_TRUE(desc->gameObject().activeInHierarchy());
        EXPECT_TRUE(desc->m_root->activeInHierarchy());
        ASSERT_NE(desc->m_image->sprite(), nullptr);
        // Compared by name, so a different sprite object with the same name passes as well.
        EXPECT_EQ(desc->m_image->sprite()->name, picture->name);
        World().Step(2);
        ASSERT_TRUE(engine::testing::Tap(World(), full->m_button->gameObject()));
        // One frame for the tap to take effect before the page is expected to be gone.
        World().Step(1);
        EXPECT_FALSE(desc->m_root->activeSelf()) << "the tap hides the page";
        EXPECT_TRUE(tips->Shown().empty());
    }
    // After the first two pages only the page root has to be hidden, because the window is needed
    // again. After the third the window itself has to go, which leaves the board free for the next
    // tap.
    ASSERT_TRUE(Pump([&] { return !desc->gameObject().activeInHierarchy(); }, 5s)) << "the last page closes the window";

    // The board sets its tiles over some frames after it shows.
    auto* map = race->getMap();
    ASSERT_TRUE(Pump([&] { return map->GetRandomOneOrNullOnBattleStatus() != nullptr; }, 10s));
    auto* tile = map->GetRandomOneOrNullOnBattleStatus();
    ASSERT_TRUE(Pump([&] { return Manager()->GetButtonArrow()->IsActive(); }, 10s));
    EXPECT_EQ(tips->Shown(), "Tap a tile in battle to look for an enemy there.");
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the battle tile", &tile->m_btnBattle->gameObject()));
    ASSERT_TRUE(Pump([&] { return !server->Service().LastArguments("War_GetEnemyInfoList").empty(); }, 10s));
    EXPECT_EQ(Arg("War_GetEnemyInfoList", "Tutorial"), "1111");
    // Ties the request to the screen: the tile sent to the server has to be the one the arrow
    // pointed at.
    EXPECT_EQ(Arg("War_GetEnemyInfoList", "TileID"), std::to_string(tile->TileId()));

    auto* enemies = map->m_enemyWindow.Get();
    // Counted from 0, so index 1 is the second enemy, the place where the tutorial's own enemy is
    // expected.
    auto* second = enemies->m_enemyArray[1].Get();
    ASSERT_TRUE(Pump([&] { return Manager()->GetButtonArrow()->IsActive(); }, 10s));
    EXPECT_EQ(tips->Shown(), "Choose this enemy.");
    EXPECT_EQ(second->GetEnemyName(), "Tutorial") << "the tutorial's enemy stands second";
    // This is the client's store, and it says C before any battle. The server is still expected at
    // S in the ready room further down.
    EXPECT_EQ(Player::PlayerTutorial::Instance().GetInfoOrNull(1111)->status, "C") << "the enemy list's reply completes the id";
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the second enemy", second->m_backgroundRoot.Get()));
    EXPECT_EQ(map->m_selectedEnemyOne.Get(), second);
    // Choosing an enemy is what makes OK usable, so this is asked between the two taps.
    EXPECT_TRUE(enemies->m_okButton->interactable());
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the OK button", &enemies->m_okButton->gameObject()));

    ASSERT_NO_FATAL_FAILURE(StartFromTheReadyRoom(1111));
    // Asked before the battle is skipped, while the situation set up by the ready room still
    // describes it: a fight for a race tile, not a campaign round.
    EXPECT_EQ(Player::PlayerWarSituation::Instance().GetWarKind(), Player::PlayerWarKind::RaceTile);
    ASSERT_NO_FATAL_FAILURE(SkipTheBattle(SceneKind::WarRace));
    // The server refuses a claim until it has recorded the end, as the status test shows with
    // 1303. The end therefore has to go out before the reward can come.
    ASSERT_TRUE(Pump([&] { return Sent("Tutorial_End", "TutorialID=1111"); }, 10s)) << "the end is sent back in the race war";
    ASSERT_TRUE(Pump([&] { return tips->Shown() == "Well fought. Your side's score has grown."; }, 10s));
    ASSERT_NO_FATAL_FAILURE(ClaimTheReward(1111));
    // The sequence ends where the battle returned to and does not lead the player back to the
    // lobby.
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::WarRace));
    // No ready-room tips stand between the enemy and the closing line, unlike in the campaign, so
    // one that appeared there would fail the comparison.
    const std::vector<std::string> expected = {"In the race war the two sides fight over the tiles of one map.",
                                               "Each won battle adds points for your side on its tile.",
                                               "The side with more points at the end of a round takes the tile.",
                                               "A held tile passes its bonus to the tiles its arrows point at.",
                                               "Held tiles also bring their side elements.",
                                               "Tap a tile in battle to look for an enemy there.",
                                               "Choose this enemy.",
                                               "Well fought. Your side's score has grown."};
    EXPECT_EQ(tips->texts, expected);
}

} // namespace
} // namespace tutorialtest
