// The war lobby and the ready room over the stand-in server: signed in, the empire level set on the
// client, the lobby's battle menu opens the war lobby; the ready room is entered the way the choosing
// screens enter it, with a prepared fight in the war-situation store. The tests check what the ready room
// hands over to the battle scene: the stored battle record, the scene change, the war music and the Cutoff
// transition.
// A plain scene stands in for the race war, which a refused revenge goes to: these tests only need the
// change to it, and the real race scene (tested in WarRaceSceneTest) starts its map requests and keeps
// its entry running while the sequence here already moves on to the next ready room.
#include "support/SampleRoster.h"
#include "support/StandinWorld.h"

#include "battle/WarBattleScene.h"
#include "war/SupportEffectWindow.h"
#include "war/WarSelectScene.h"
#include "war/WarSituationRoomScene.h"
#include "war/WarTargetEnemyWindow.h"

#include "core/FakeScene.h"
#include "core/GameController.h"
#include "core/HelperColor.h"
#include "core/ResourceAtlas.h"
#include "core/ResourceSingle.h"
#include "core/SceneLoader.h"
#include "core/ScreenTransition.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "fleet/FleetFormationDots.h"
#include "fleet/ProduceAllWindow.h"
#include "hero/HeroSingleHolder.h"
#include "lobby/MainMenu.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerBounty.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerWarBattle.h"
#include "player/PlayerWarRace.h"
#include "player/PlayerWarSituation.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"
#include "ui/UIFxSpineGraphic.h"
#include "ui/UIMover.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "engine/text/Format.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <boost/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>

namespace wartest {

namespace fs = std::filesystem;
using namespace Norvik::War;
using Norvik::SceneKind;
using Norvik::Player::PlayerWarKind;
using Norvik::Player::PlayerWarSituation;
using Norvik::Player::PlayerWarSituationHeader;

// Expected texts are looked up by their term key instead of being written out, so the tests
// compare keys and not the wording of one language.
std::string T(const char* key) { return Norvik::InfoTermTable::GetValue(key); }

// The presets of these tests: 0 ready with the fleet that has a commander, 1 with both fleets, 2 empty.
constexpr const char* kReplies = R"({
  "PresetInfoList": {"preset_list": [
    {"index": 0, "name": "Vanguard", "formation": 6001, "list": [8001, -1, -1, -1, -1], "upkeep": 84},
    {"index": 1, "name": "Raiders<b>", "formation": 6004, "list": [8001, 8002, -1, -1, -1], "upkeep": 300},
    {"index": 2, "name": "Reserve", "formation": 6001, "list": [-1, -1, -1, -1, -1], "upkeep": 0}]}
})";

// Fixture for the lobby, target window and ready room tests. A test calls SignIn, then
// EnterWarLobby with a level and, where it needs the ready room, EnterReady with a header. The
// player stores are singletons which the tests also change directly, so a value set there stays in
// force for the steps that follow.
class WarSceneTest : public boottest::StandinWorldTest {
protected:
    void SetUp() override {
        boottest::StandinWorldTest::SetUp();
        // The server is dropped before its world folder is built and started again by StartServer
        // at the end, so it comes up with the finished set of replies.
        server.reset();
        const fs::path world = m_dir / "world";
        // Each test works on its own copy, which keeps the shared sample folder free of the reply
        // file written below.
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        // The sample inventory and two great attack boosters.
        auto replies = engine::json::Parse(kReplies).value();
        auto items = engine::json::Parse(engine::fs::ReadAll(world / "replies" / "gremlins.json").value_or("{}")).value();
        // The list is a reference into items, so the booster appended next is part of the
        // inventory copied into replies after it. Taking a copy here would lose the booster.
        auto& list = items.as_object()["InventoryItemList"].as_object()["item"].as_array();
        // Item 142 is the great attack booster with two pieces in hand; the booster window test
        // uses one and expects the count to fall from 2 to 1.
        list.push_back(boost::json::object{{"item_id", 142}, {"item_cnt", 2}, {"updatedAt", "2026-12-01T00:00:00"}});
        replies.as_object()["InventoryItemList"] = items.as_object()["InventoryItemList"];
        // Fleets 8002 and 8004 without captains: the ready room's checks are tried on them.
        replies.as_object()["HeroInfoList"] = boottest::RosterWithFreeCaptains();
        // The file carries the whole inventory and not just the added booster, because it answers
        // under the same InventoryItemList key as the sample's own file.
        engine::fs::WriteAll(world / "replies" / "zz-war-test.json", boost::json::serialize(replies));
        StartServer(world);
    }
    // The scene registry is shared by the whole process, so the builder that SignIn registers for
    // the race war would otherwise outlive this test. It is taken out before the base class tears
    // down the rest.
    void TearDown() override {
        engine::SceneRegistry::Unregister(Norvik::SceneKindUtil::ToName(SceneKind::WarRace));
        boottest::StandinWorldTest::TearDown();
    }

    static void SetLevel(int level) {
        auto* empire = Norvik::Player::PlayerEmpire::Instance();
        // The record is copied and a new pointer published, so observers of RxInfo are given a new
        // record, while whoever holds the previous pointer still sees the old level.
        auto info = std::make_shared<Norvik::Player::PlayerEmpire::Info>(*empire->GetInfo());
        info->level = level;
        empire->RxInfo().SetValue(info);
    }

    // Idle is also true before a change has begun, and a scene can be the active one while its
    // change is still running. Waits for a new scene therefore test Idle together with the active
    // scene or its shown state.
    bool Idle() { return !Norvik::GameController::Instance()->IsChangingScene(); }
    // Lobby() and Room() search the world at each call and may return null. Nothing is cached,
    // since the tests change scenes and a kept pointer could belong to a scene already left.
    WarSelectScene* Lobby() { return World().FindObjectOfType<WarSelectScene>(); }
    WarSituationRoomScene* Room() { return World().FindObjectOfType<WarSituationRoomScene>(); }
    // Ready() and View() go through Room() without a null check, so call them only once the ready
    // room exists, as it does after EnterReady.
    WarBattleReadyWindow& Ready() { return *Room()->GetReady(); }
    WarBattleReadyWindowView& View() { return *Ready().GetView(); }

    void SignIn() {
        SignInToLobby();
        // The lobby may still be inside its own scene change at this point; the registration below
        // waits until that is over.
        ASSERT_TRUE(Pump([&] { return Idle(); }));
        // The plain race war stand-in (see the top of this file).
        Norvik::SceneLoader::RegisterScene(SceneKind::WarRace, [](engine::Scene& scene) {
            scene.CreateObject("Stand-in").AddComponent<Norvik::FakeScene>(SceneKind::WarRace);
        });
        ASSERT_TRUE(Pump([&] { return Idle(); }));
    }

    // From the lobby through its battle menu.
    void EnterWarLobby(int level) {
        // The level is published before the click, so the war lobby opens with it already in force
        // and builds its tiles for that level.
        SetLevel(level);
        // The menu belongs to the main lobby. A test that calls this more than once has to change
        // back to SceneKind::Main first, as the tile test does at the end of each round.
        auto* menu = World().FindObjectOfType<Norvik::Lobby::MainMenuMainOwn>();
        ASSERT_TRUE(menu && menu->BattleOne());
        ASSERT_TRUE(engine::testing::Click(*menu->BattleOne()->Button()));
        ASSERT_TRUE(Pump([&] { return Lobby() && Lobby()->IsShown() && Idle(); })) << "the war lobby never showed";
        World().Step(2);
    }

    // Changes from whichever scene is active, so callers need not know where the last step left
    // them. The change is asked of the scene being left, which is why that scene is searched for
    // first; other BaseScene objects in the world are passed over by comparing kinds.
    void Change(SceneKind kind) {
        Norvik::BaseScene* active = nullptr;
        for (auto* scene : World().FindObjectsOfType<Norvik::BaseScene>())
            if (scene->GetSceneKind() == Norvik::SceneLoader::GetActive().second) active = scene;
        ASSERT_NE(active, nullptr);
        // ChangeSceneAsync only starts the change and can refuse it. The wait after it needs both
        // the end of the change and the wanted kind, as either could hold alone too early.
        ASSERT_TRUE(Norvik::GameController::Instance()->ChangeSceneAsync(*active, kind));
        ASSERT_TRUE(Pump([&] { return Idle() && Norvik::SceneLoader::IsActiveScene(kind); })) << "no change to " << static_cast<int>(kind) << " active " << static_cast<int>(Norvik::SceneLoader::GetActive().second) << " from " << static_cast<int>(active->GetSceneKind()) << " changing " << !Idle();
    }

    // Fills the war situation the way a choosing screen does and changes to the ready room.
    void EnterReady(PlayerWarSituationHeader header) {
        // The store is filled before the change because the room takes its fight from it. The
        // enemy is NPC 8001 whatever the header says, so the war kind decides the request that is
        // sent and not the fleets that are shown.
        auto& situation = PlayerWarSituation::Instance();
        situation.SetHeader(header);
        situation.SetMy(std::make_shared<Norvik::Player::PlayerWarSituationMy>());
        situation.SetEnemy(std::make_shared<Norvik::Player::PlayerWarSituationEnemyBounty>(8001));
        // Clears the buff of an earlier fight; tests that enter the room several times would
        // otherwise carry it along. A test that wants a buff must set it after this call.
        situation.SetBuff(std::nullopt);
        Change(SceneKind::WarSituationRoom);
        ASSERT_TRUE(Pump([&] { return Room() && Room()->IsShown(); })) << "the ready room never showed";
        World().Step(2);
    }

    // No bounty record (so no free start) and `credit` diamonds: the bounty tile asks for the 20-diamond start.
    void AskBountyByDiamonds(int credit, Norvik::DialogConfirm*& dialog) {
        // Two things are forced: no bounty record, which rules out the free start, and the exact
        // number of diamonds. The handler is called directly because the bounty tile itself cannot
        // be pressed.
        Norvik::Player::PlayerBounty::Instance().BountyInfo = nullptr;
        Norvik::Player::PlayerEmpire::Instance()->GetInfo()->credit = credit;
        Lobby()->GetSelect()->OnClick_Bounty();
        // The dialog appears some frames later, so each pass of the wait searches again and writes
        // the result into the caller's pointer. When the wait succeeds the pointer is set and the
        // dialog is open.
        ASSERT_TRUE(Pump([&] {
            dialog = World().FindObjectOfType<Norvik::DialogConfirm>();
            return dialog && dialog->IsShow();
        }));
        EXPECT_EQ(dialog->GetNoteLabel()->text(), engine::text::Format(T("msg_bounty_start_diamond"), 20));
    }

    // Asserts that the click lands, so it can only be used while the start button is enabled. A
    // tap that is expected to be refused goes through Click directly.
    void TapStart() { ASSERT_TRUE(engine::testing::Click(*View().m_btnStart.Get())); }
    bool StartEnabled() { return View().m_btnStart->interactable(); }
    // Returns the arguments of the latest call to the method as "Name=value" texts in the order
    // sent. Earlier calls in the same test do not show up here; CountMethod is the way to count
    // them.
    std::vector<std::string> Args(const std::string& method) const { return server->Service().LastArguments(method); }
    // Returns false instead of failing when the battle does not come up, so that the caller
    // asserts and the failure is reported at the caller's line.
    bool BattleShown() { return Pump([&] { return Idle() && Norvik::SceneLoader::IsActiveScene(SceneKind::WarBattle); }); }
};

// The position markers a formation mini-map shows: slot index and anchored position of each active one.
std::vector<std::pair<size_t, engine::Vector2>> Markers(const Norvik::Fleet::FleetFormationDots& dots) {
    std::vector<std::pair<size_t, engine::Vector2>> shown;
    // The slot index is kept beside the position, so a gap in the formation shows up in a
    // comparison: markers at slots 0 and 2 differ from markers at 0 and 1.
    for (size_t i = 0; i < dots.m_slotNums.size(); ++i)
        if (dots.m_slotNums[i]->gameObject().activeSelf()) shown.emplace_back(i, dots.m_slotNums[i]->anchoredPosition());
    return shown;
}

// ---- war lobby ----

TEST_F(WarSceneTest, TheLobbyTilesOpenByEmpireLevel) {
    // Walks over both sides of each level limit: 9 and 10 for the race war, 29 and 30 for the
    // raid, 39 and 40 for the bounty. Each round enters the lobby anew, so the tiles are built for
    // that level and not carried over from the round before.
    SignIn();
    struct Case {
        int level;
        bool race, raid, bounty;
    } cases[] = {{9, false, false, false}, {10, true, false, false}, {29, true, false, false},
                 {30, true, true, false},  {39, true, true, false},  {40, true, true, true}};
    const auto lockedRed = Norvik::HelperColor::Make("#FF4927", 1.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EnterWarLobby(c.level);
        auto& window = *Lobby()->GetSelect();
        // Title, lock and title colour have to agree. For an open tile the colour check asks only
        // that the title is not the locked red, so any other colour passes.
        auto check = [&](WarSelectOne& one, bool open, const char* title) {
            EXPECT_EQ(one.m_title->text(), T(title));
            EXPECT_EQ(one.m_lockRoot->activeSelf(), !open);
            EXPECT_EQ(one.m_title->color() == lockedRed, !open);
        };
        // The campaign tile has no level in the table and must be open in all six rounds, down to
        // level 9.
        check(*window.GetCampaign(), true, "info_campaign");
        check(*window.GetRace(), c.race, "info_war");
        check(*window.GetRaid(), c.raid, "button_raid");
        check(*window.GetBounty(), c.bounty, "button_bounty");
        EXPECT_TRUE(window.GetCampaign()->GetButton()->interactable());
        EXPECT_EQ(window.GetRace()->GetButton()->interactable(), c.race);
        EXPECT_EQ(window.GetRaid()->GetButton()->interactable(), c.raid);
        // The bounty tile is never pressable from the lobby.
        EXPECT_FALSE(window.GetBounty()->GetButton()->interactable());
        // The bounty badge follows the level limit: at 39 the tile is locked without the badge, at
        // 40 it is unlocked but shows the badge and still cannot be pressed.
        EXPECT_EQ(window.GetBounty()->m_ceasefireRoot->activeSelf(), c.bounty);
        if (c.bounty) { EXPECT_EQ(window.GetBounty()->m_ceasefireLabel->text(), T("info_close_raid")); }
        // The limit text is compared in every round, also when the lock is open, so the label is
        // filled whether or not it can be seen.
        EXPECT_EQ(window.GetRace()->m_lockDesc->text(), engine::text::Format(T("info_level_limit"), 10));
        if (c.raid) {
            EXPECT_TRUE(window.GetRaid()->m_freeTickeRoot->activeSelf());
            // The sample world's two raids (one found by another commander, one of the player's own).
            EXPECT_EQ(window.GetRaid()->m_freeTicketLabel->text(), engine::text::Format(T("info_raid_apostleactive"), 2));
        }
        // The sample schedule is a battle phase: no truce badge, the time left on the race tile.
        EXPECT_FALSE(window.GetRace()->m_ceasefireRoot->activeSelf());
        // The locked race tile refuses through its handler too (the tutorial's way in).
        if (!c.race) {
            // The button is not interactable here, so a click would be turned away before the
            // tile's own check ran. Calling the handler reaches that check and its toast.
            window.OnClick_Race();
            EXPECT_TRUE(Toasted(T("error097")));
        }
        if (!c.raid) {
            window.OnClick_Raid();
            EXPECT_TRUE(Toasted(T("toast_raid_level_error")));
        } else {
            // With raids under way the tile enters the raid list.
            ASSERT_TRUE(engine::testing::Click(*window.GetRaid()->GetButton()));
            ASSERT_TRUE(Pump([&] { return Idle() && Norvik::SceneLoader::IsActiveScene(SceneKind::WarRaid); }));
        }
        // Below level 30 this leaves from the war lobby, from 30 on from the raid list. Change
        // finds the active scene itself, so both ways end at the main lobby that EnterWarLobby
        // needs.
        Change(SceneKind::Main);
        ASSERT_TRUE(Pump([&] { return LobbyActive(); }));
    }
    // Six rounds open the lobby six times, and each opening asks for fresh bounty and raid data.
    // The check is a lower bound, so further queries of the same kind do no harm.
    EXPECT_GE(CountMethod("query BountyInfo 100"), 6);
    EXPECT_GE(CountMethod("query RaidInfoList 100"), 6);
}

// The schedule is replaced in the store before the lobby opens, and level 10 is the lowest at
// which the race tile is unlocked, so the lock does not get in the way of the badge.
TEST_F(WarSceneTest, InATruceTheRaceTileShowsItsBadgeAndTheTimeLeft) {
    SignIn();
    auto schedule = std::make_shared<Norvik::Player::PlayerWarRace::InfoSchedule>();
    schedule->status = "T";
    schedule->remain_time = 3723000;   // 1 h 2 min 3 s
    Norvik::Player::PlayerWarRace::Instance().RxInfoSchedule().SetValue(schedule);
    EnterWarLobby(10);
    auto& race = *Lobby()->GetSelect()->GetRace();
    EXPECT_TRUE(race.m_ceasefireRoot->activeSelf());
    EXPECT_EQ(race.m_ceasefireLabel->text(), T("popup_info_skystone_prepare"));
    ASSERT_TRUE(Pump([&] { return race.m_ceasefireTimer->gameObject().activeSelf(); }));
    // The game timer counts the schedule down while the lobby shows it.
    const std::string shown = race.m_ceasefireTimer->text();
    // A second may pass between the timer appearing and this reading, so 01:02:03 and 01:02:02 are
    // both accepted.
    EXPECT_TRUE(shown == "01:02:03 " + T("time_left") || shown == "01:02:02 " + T("time_left")) << shown;
    // Reaching 01:02:00 takes at least two more ticks, which shows that the label keeps running
    // after its first text.
    ASSERT_TRUE(Pump([&] { return race.m_ceasefireTimer->text() == "01:02:00 " + T("time_left"); }));
}

// Covers the free start from the label to the request. The seeded bounty record still has both of
// its free starts, shown as 2/2, and the dialog then asks with the free text instead of the
// diamond price.
TEST_F(WarSceneTest, TheBountyTileStartsOnceWithAFreeTicketAndThenByDiamonds) {
    SignIn();
    EnterWarLobby(40);
    auto& window = *Lobby()->GetSelect();
    auto& bounty = *window.GetBounty();
    // The tile's status is refreshed by hand for this check, so it does not depend on when the
    // lobby last drew the tile.
    window.RefreshBountyStatus(bounty);
    EXPECT_TRUE(bounty.m_freeTickeRoot->activeSelf());
    EXPECT_EQ(bounty.m_freeTicketLabel->text(), T("info_bounty_free") + "   2/2");
    // The tutorial presses the tile for the player.
    window.OnClick_Bounty();
    Norvik::DialogConfirm* dialog = nullptr;
    ASSERT_TRUE(Pump([&] {
        dialog = World().FindObjectOfType<Norvik::DialogConfirm>();
        return dialog && dialog->IsShow();
    }));
    EXPECT_EQ(dialog->GetNoteLabel()->text(), T("msg_bounty_start_free"));
    ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnOk()->Button()));
    EXPECT_TRUE(Toasted(T("msg_bounty_start_ticket")));
    EXPECT_EQ(CountMethod("mutation Bounty_Start 100"), 1);
    // Calling the handler without arguments counts as an ordinary start: the request carries
    // Tutorial=0.
    EXPECT_EQ(Args("Bounty_Start"), std::vector<std::string>{"Tutorial=0"});
}

// With 19 diamonds the player is one short of the price of 20. The dialog opens all the same; the
// shortage is found after OK, which gives an error toast and sends no request.
TEST_F(WarSceneTest, WithoutABountyRecordTheBountyCountsAsNotStartedAndCostsDiamonds) {
    SignIn();
    EnterWarLobby(40);
    Norvik::DialogConfirm* dialog = nullptr;
    // The helper's own assertions end just the helper. This macro also ends the test, so the null
    // dialog pointer is not used after a failed wait.
    ASSERT_NO_FATAL_FAILURE(AskBountyByDiamonds(19, dialog));
    ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnOk()->Button()));
    EXPECT_TRUE(Toasted(T("error011")));
    EXPECT_EQ(CountMethod("mutation Bounty_Start 100"), 0);
}

// Together with the test before it this fixes the limit: 19 is refused and 20 is enough, so the
// price is compared inclusively.
TEST_F(WarSceneTest, ExactlyTwentyDiamondsStartTheBountyWithoutAFreeStart) {
    SignIn();
    EnterWarLobby(40);
    Norvik::DialogConfirm* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(AskBountyByDiamonds(20, dialog));
    ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnOk()->Button()));
    EXPECT_TRUE(Toasted(engine::text::Format(T("msg_bounty_start_diamond"), 20)));
    // The success toast has been seen by now, so the absence of the error toast is a real result
    // and not a matter of reading too early.
    EXPECT_FALSE(Toasted(T("error011")));
    EXPECT_EQ(CountMethod("mutation Bounty_Start 100"), 1);
    EXPECT_EQ(Args("Bounty_Start"), std::vector<std::string>{"Tutorial=0"});
    EXPECT_TRUE(Pump([&] { return Idle() && Norvik::SceneLoader::IsActiveScene(SceneKind::WarBounty); })) << "the bounty scene follows the start";
}

// ---- target window ----

TEST(WarTargetDifficulty, MarksFollowTheEnemyAgainstTenShips) {
    // Of() judges the enemy's ships in proportion to the player's. Against 10 ships, 7 (0.7) still
    // gives one mark and 8 gives two; 11 gives three and 12 gives four. The colour is green up to
    // three marks, yellow at four and red at five.
    struct Case {
        float enemy;
        int marks;
        const char* colour;
    } cases[] = {{6, 1, "#00FF65"}, {7, 1, "#00FF65"}, {8, 2, "#00FF65"}, {10, 3, "#00FF65"}, {11, 3, "#00FF65"},
                 {12, 4, "#FFDD00"}, {13, 4, "#FFDD00"}, {14, 5, "#FF3700"}, {0, 1, "#00FF65"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enemy);
        const auto gauge = WarTargetDifficulty::Of(c.enemy, 10);
        EXPECT_EQ(gauge.marks, c.marks);
        EXPECT_EQ(gauge.color, Norvik::HelperColor::Make(c.colour, 1.0f));
    }
    // With no ships of one's own there is nothing to divide by; the result is the full five marks,
    // even against a single enemy ship.
    EXPECT_EQ(WarTargetDifficulty::Of(1, 0).marks, 5);
}

// The window is built by hand under the lobby's selection window and given its opponent directly,
// so no choosing screen takes part. The test goes through what is drawn, then the marks, then the
// name effect, and last the order of the callbacks.
TEST_F(WarSceneTest, TheTargetWindowShowsTheOpponentAndStartsOnlyFromItsBattleButton) {
    SignIn();
    EnterWarLobby(40);
    auto& window = WarTargetEnemyWindow::Build(*Lobby()->gameObject().scene(), Lobby()->GetSelect()->gameObject());
    World().Step(2);
    // The opponent is set before the window is shown, so the first frames already draw NPC 8001.
    window.SetInfo(WarTargetEnemyInfo::CreateByBountyNpc(8001));
    window.Show({}, false);
    World().Step(2);
    auto& view = *window.m_view.Get();
    EXPECT_EQ(view.m_name->text(), "Dread Corsair");
    EXPECT_EQ(view.m_memo->text(), "Come closer.");
    EXPECT_EQ(view.m_battleLabel->text(), T("button_confirm"));
    EXPECT_EQ(view.m_sectionTitles[0]->text(), T("info_enemy_info"));
    // The ready preset holds 12 ships; the corsair's strength is 2.
    EXPECT_EQ(window.ShownMarks(), 1);
    // Weapons and ships are drawn from their atlases, the skills by their icons, never as names.
    const auto& shown = window.GetInfo();
    // The two assertions guard the [0] accesses below: without an id there would be no expected
    // picture name to build.
    ASSERT_FALSE(shown.WeaponImageIds.empty());
    ASSERT_FALSE(shown.ShipImageIds.empty());
    ASSERT_NE(view.m_weapons[0]->sprite(), nullptr);
    // The id is put straight behind the prefix, so weapon 1 would be drawn as icon_stat_121. The
    // ships follow the same pattern with fleet_.
    EXPECT_EQ(view.m_weapons[0]->sprite()->name, engine::text::Format("icon_stat_12{0}", shown.WeaponImageIds[0]));
    ASSERT_NE(view.m_ships[0]->sprite(), nullptr);
    EXPECT_EQ(view.m_ships[0]->sprite()->name, engine::text::Format("fleet_{0}", shown.ShipImageIds[0]));
    EXPECT_FALSE(view.m_weapons.back()->gameObject().activeSelf()) << "a slot without an id shows nothing";
    ASSERT_NE(view.m_skills[0].skill->sprite(), nullptr);
    EXPECT_EQ(view.m_skills[0].skill->sprite()->name, "skill_01");
    // The commander stands in the figure box as a pooled figure.
    ASSERT_TRUE(Pump([&] { return window.m_heroSingle->Figure() != nullptr; })) << "no commander figure";
    EXPECT_EQ(window.m_heroSingle->Figure()->GetId(), 851);
    // Against the same 12 ships.
    for (auto [scale, marks] : {std::pair{8, 1}, {10, 2}, {13, 3}, {15, 4}, {16, 5}}) {
        // A copy is changed and handed back through SetInfo, because the marks are redrawn from
        // there and not from a change made to the window's own record.
        auto info = window.GetInfo();
        info.ShipScale = scale;
        window.SetInfo(info);
        EXPECT_EQ(window.ShownMarks(), marks) << scale;
    }
    // The name's effect loops while the window is shown and stops once it has closed.
    auto* nameFx = window.m_uiFxEnemyName.Get();
    ASSERT_NE(nameFx, nullptr);
    auto* nameFxGraphic = nameFx->gameObject().GetComponent<engine::SkeletonGraphic>();
    ASSERT_NE(nameFxGraphic, nullptr);
    // The checks run from the outside in: an inactive object or an invalid skeleton has no
    // animation state worth reading, and a track with nothing on it gives a null entry. Only after
    // that are the name and the loop flag compared.
    auto nameFxLooping = [&] {
        if (!nameFx->gameObject().activeInHierarchy() || !nameFxGraphic->IsValid()) return false;
        const auto* entry = nameFxGraphic->AnimationState().GetCurrent(0);
        return entry && entry->Animation().Name == WarTargetEnemyWindow::kNameFxAnimation && entry->Loop;
    };
    EXPECT_TRUE(Pump(nameFxLooping)) << "the name effect is not playing";
    // Both callbacks write into one list, so the test sees their order as well as whether they
    // ran.
    std::vector<std::string> order;
    window.OnClose = [&] { order.push_back("close"); };
    window.OnBattle = [&] { order.push_back("battle"); };
    // Closing directly must report the close and nothing else; a "battle" entry here would start a
    // fight the player had not chosen.
    window.Close({}, false);
    ASSERT_TRUE(Pump([&] { return !window.IsShow(); }));
    EXPECT_EQ(order, std::vector<std::string>{"close"});
    EXPECT_FALSE(nameFx->gameObject().activeSelf()) << "the name effect outlives the close";
    order.clear();
    window.Show({}, false);
    World().Step(2);
    EXPECT_TRUE(nameFxLooping()) << "a second showing plays the name effect again";
    ASSERT_TRUE(engine::testing::Click(*window.GetBtnBattle()));
    // The battle button also closes the window, so two entries are awaited, and the close has to
    // be reported before the battle.
    ASSERT_TRUE(Pump([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"close", "battle"}));
}

// CreateByBounty returns three cards however many targets can be resolved, so a screen can rely on
// the count and has to look at NpcId to find an empty card.
TEST_F(WarSceneTest, BountyCardsComeFromTheRecordsTargetsAndAMissingTargetIsEmpty) {
    SignIn();
    EnterWarLobby(40);
    Norvik::Player::PlayerBountyInfo bounty;
    bounty.target_id1 = 8001;
    bounty.target_id2 = 9999;
    const auto infos = WarTargetEnemyOneInfo::CreateByBounty(bounty);
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].NpcId, 8001);
    EXPECT_EQ(infos[0].ShipScale, 2);
    EXPECT_EQ(infos[0].NpcName, "Dread Corsair");
    // The two empty cards have different causes: id 9999 has no NPC behind it, and the third
    // target was left at its default. Both must come out as the same zeroed record.
    for (int i : {1, 2}) {
        EXPECT_EQ(infos[i].NpcId, 0);
        EXPECT_EQ(infos[i].ShipScale, 0);
        EXPECT_EQ(infos[i].SingleImageId, 0);
        EXPECT_TRUE(infos[i].NpcName.empty());
    }
    auto& card = WarTargetEnemyOne::Build(*Lobby()->gameObject().scene(), Lobby()->GetSelect()->gameObject(), {0, 0, 300, 400});
    card.Show();
    World().Step(2);
    EXPECT_EQ(card.m_contributionTitle->text(), T("popup_info_booster_contribution"));
    card.SetInfo(infos[0]);
    EXPECT_EQ(card.GetEnemyName(), "Dread Corsair");
    // The corsair's image 851 is a computer-run commander: its portrait comes from the NPC atlas.
    ASSERT_NE(card.m_portrait->sprite(), nullptr);
    EXPECT_EQ(card.m_portrait->sprite()->name, "npc_851");
    // The marks are switched by their enabled flag; one enabled mark fits a strength of 2, the
    // same result as in the target window.
    EXPECT_EQ(std::count_if(card.m_difficults.begin(), card.m_difficults.end(), [](auto& m) { return m->enabled(); }), 1);
    card.ContributionScore(10, 40);
    EXPECT_EQ(card.m_contributionScore->text(), "10~40");
    int picked = 0;
    // Counts only when the card handed over is the one for NPC 8001, so both a callback with the
    // wrong card and a second callback for one click would miss the expected 1.
    card.OnSelected = [&](WarTargetEnemyOne& one) { picked += one.Info.NpcId == 8001; };
    ASSERT_TRUE(engine::testing::Click(*card.m_btnClick.Get()));
    EXPECT_EQ(picked, 1);
    // The card is used again with an empty record. The portrait and the name of the corsair must
    // go, since a card that merely skipped missing values would keep showing the last opponent.
    card.SetInfo(infos[1]);
    EXPECT_FALSE(card.m_portrait->gameObject().activeSelf());
    EXPECT_EQ(card.GetEnemyName(), "");
}

// Every picture the war screens ask for by a fixed name is in the sample pack, so none of them falls
// back to an empty picture.
TEST_F(WarSceneTest, TheSamplePackHoldsEveryNamedWarPicture) {
    // Each atlas picture is paired with the getter that serves it, so a picture lying in the wrong
    // atlas fails here just like a missing one.
    SignIn();
    auto* atlas = Norvik::ResourceAtlas::Instance();
    ASSERT_NE(atlas, nullptr);
    using Getter = std::optional<engine::Sprite> (Norvik::ResourceAtlas::*)(const std::string&) const;
    const struct {
        Getter get;
        const char* name;
    } sprites[] = {
        {&Norvik::ResourceAtlas::GetCommon, "icon_common_arvon"},  {&Norvik::ResourceAtlas::GetCommon, "icon_common_tessal"},
        {&Norvik::ResourceAtlas::GetCommon, "icon_arrow_up"},      {&Norvik::ResourceAtlas::GetCommon, "icon_arrow_down"},
        {&Norvik::ResourceAtlas::GetCommon, "grade_04_00"},        {&Norvik::ResourceAtlas::GetCommon, "grade_04_01"},
        {&Norvik::ResourceAtlas::GetCommon, "icon_stat_121"},     {&Norvik::ResourceAtlas::GetCommonSmall, "icon_item_06"},
        {&Norvik::ResourceAtlas::GetCommonSmall, "icon_item_08"},  {&Norvik::ResourceAtlas::GetCommonSmall, "icon_war_02"},
        {&Norvik::ResourceAtlas::GetCommonSmall, "icon_war_06"},   {&Norvik::ResourceAtlas::GetWar, "marker_war_arvon"},
        {&Norvik::ResourceAtlas::GetWar, "marker_war_tessal"},     {&Norvik::ResourceAtlas::GetWar, "thm_arvon"},
        {&Norvik::ResourceAtlas::GetWar, "thm_tessal"},            {&Norvik::ResourceAtlas::GetNpcWar, "reward_101_round"},
        {&Norvik::ResourceAtlas::GetNpcWar, "fleet_3"},           {&Norvik::ResourceAtlas::GetNpcHero, "npc_851"},
        {&Norvik::ResourceAtlas::GetItem, "item_0603"},            {&Norvik::ResourceAtlas::GetItem, "item_0606"},
    };
    for (const auto& c : sprites) {
        SCOPED_TRACE(c.name);
        // The inner parentheses are needed: the call binds more tightly than ->*, so without them
        // the line would not compile.
        EXPECT_TRUE((atlas->*c.get)(c.name).has_value());
    }
    // The single pictures loaded by address: the first chapter's (the fallback) and the sample bosses'.
    for (const char* address : {"img/img_chapter_01", "npc/npc_801", "npc/npc_851", "npc/npc_901"}) {
        SCOPED_TRACE(address);
        // done is kept apart from got so that a callback bringing a null picture ends the wait
        // too. The failure is then reported as a missing picture and not as a timeout.
        bool done = false;
        const engine::Sprite* got = nullptr;
        Norvik::ResourceSingle::Instance().LoadAsync(Norvik::GameController::Instance(), address, [&](const engine::Sprite* sprite) {
            done = true;
            got = sprite;
        });
        ASSERT_TRUE(Pump([&] { return done; }));
        EXPECT_NE(got, nullptr);
    }
}

// ---- ready room ----

TEST_F(WarSceneTest, TheReadyRoomShowsBothSidesAndStartsTheCampaignBattle) {
    // Goes through the ready room from its labels to the battle scene. The fight is campaign round
    // 101, and the same number has to come back in the request as RoundID.
    SignIn();
    EnterWarLobby(10);
    EnterReady(PlayerWarSituationHeader::CreateForCampaign(101));
    auto& view = View();
    EXPECT_EQ(view.m_startLabel->text(), T("msg_battle_start"));
    EXPECT_EQ(view.m_shipLabel->text(), T("button_supplyship"));
    EXPECT_EQ(view.m_attack.title->text(), T("info_hero_attack"));
    // EnterReady has cleared the buff, so both bonus labels must read +0% and not stay empty.
    EXPECT_EQ(view.m_attack.number->text(), "+0%");
    EXPECT_EQ(view.m_leader.number->text(), "+0%");
    EXPECT_EQ(view.m_ReservedApLabel->text(), "10");
    auto& my = *Ready().m_myOwn.Get();
    // Preset 0: fleet 8001 (12 of 20 ships, commander image 1021) in its first slot, the rest empty.
    EXPECT_TRUE(my.m_oneArray[0]->m_view->m_heroRoot->activeSelf());
    // Hero image ids of 10000 or less draw the enemy commander (the corsair's 851).
    EXPECT_EQ(my.m_oneArray[0]->ShownImageId(), 851);
    ASSERT_NE(my.m_oneArray[0]->m_view->m_hero->sprite(), nullptr) << "the row draws the commander's portrait";
    EXPECT_EQ(my.m_oneArray[0]->m_view->m_hero->sprite()->name, "npc_851");
    const int side = Norvik::Player::PlayerEmpire::Instance()->GetInfo()->side;
    // The expected emblem below is chosen by comparing with 1, so a side outside 1 and 2 would
    // quietly be taken for the second one; this check rules that out.
    ASSERT_TRUE(side == 1 || side == 2);
    ASSERT_NE(view.m_sideEmblem->sprite(), nullptr);
    EXPECT_EQ(view.m_sideEmblem->sprite()->name, side == 1 ? "icon_common_arvon" : "icon_common_tessal");
    EXPECT_FLOAT_EQ(my.m_oneArray[0]->ShipGaugeFill(), 12.0f / 20.0f);
    EXPECT_FALSE(my.m_oneArray[1]->m_view->m_heroRoot->activeSelf());
    // An empty row draws no grade badge (a badge without its picture would be a blank white square).
    for (int row = 1; row < 5; ++row) EXPECT_FALSE(my.m_oneArray[row]->m_view->m_grade->enabled()) << "row " << row;
    auto& enemy = *Ready().m_enemyOwn.Get();
    EXPECT_TRUE(enemy.m_oneArray[0]->m_view->m_heroRoot->activeSelf());
    EXPECT_EQ(Ready().m_presetBaloon->m_presetName->text(), "Vanguard");
    // The mini-maps: preset 0's one fleet on formation 6001 in the player's colours; the enemy's fleets
    // on its formation, mirrored, in the enemy side's colours.
    using Dots = Norvik::Fleet::FleetFormationDots;
    auto& myDots = *Ready().m_myFormationDot.Get();
    using Marks = std::vector<std::pair<size_t, engine::Vector2>>;
    // One fleet in slot 0 gives one marker, at the first position of formation 6001. The -1
    // entries of the preset must leave no marker behind.
    EXPECT_EQ(Markers(myDots), (Marks{{0, Dots::GetMyAnchoredPositions(6001)[0]}}));
    EXPECT_EQ(myDots.m_imageFrame->color(), Dots::GetColor(side).first);
    auto& situation = PlayerWarSituation::Instance();
    auto& enemyDots = *Ready().m_enemyFormationDot.Get();
    Marks enemyMarks;
    const auto enemyIds = situation.GetEnemyFleetIdList();
    const auto mirrored = Dots::GetOtherAnchoredPositions(situation.GetEnemyPresetFormation());
    // Builds the expected enemy markers the way the map does: at most five slots, ids above zero
    // only, and the slot index kept so that an empty slot does not shift the ones after it.
    for (size_t i = 0; i < enemyIds.size() && i < 5; ++i)
        if (enemyIds[i] > 0) enemyMarks.emplace_back(i, mirrored[i]);
    // Without this check two empty lists would compare as equal and the map could draw nothing and
    // still pass.
    ASSERT_FALSE(enemyMarks.empty()) << "the bounty enemy brings fleets";
    EXPECT_EQ(Markers(enemyDots), enemyMarks);
    EXPECT_EQ(enemyDots.m_imageFrame->color(), Dots::GetColor(static_cast<int>(situation.GetEnemySideKind())).first);
    EXPECT_FALSE(Ready().IsShowing());
    // The layout has no music; these clips stand in for it.
    Norvik::BgmManager::Instance()->Setup({{Norvik::BgmKind::bgm_menu, engine::AudioClip::Create("menu", 30), engine::AudioClip::Create("menu", 30)},
                                           {Norvik::BgmKind::bgm_war, engine::AudioClip::Create("war", 30), engine::AudioClip::Create("war", 30)}});

    TapStart();
    // A second tap while the request is out finds the start disabled.
    EXPECT_FALSE(engine::testing::Click(*View().m_btnStart.Get()));
    ASSERT_TRUE(BattleShown()) << "no change to the battle";
    EXPECT_NE(World().FindObjectOfType<WarBattleScene>(), nullptr) << "the battle scene replays the stored record";
    EXPECT_EQ(CountMethod("mutation Campaign_BattleNPC 100"), 1);
    EXPECT_EQ(Args("Campaign_BattleNPC"), std::vector<std::string>{"RoundID=101"});
    // The battle scene replays what the reply left in this store, so an empty turn list would mean
    // the change happened without a record to show.
    EXPECT_FALSE(Norvik::Player::PlayerWarBattle::Instance().TurnDataList().empty());
    EXPECT_TRUE(Norvik::BgmManager::IsPlaying(Norvik::BgmKind::bgm_war));
    auto* transition = Norvik::ScreenTransition::Instance();
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->SelectedEffect(), transition->GetEffect(Norvik::ScreenTransition::EffectMode::Cutoff));
}

// The header alone picks the request and its arguments. 4242, 4343 with tile 17, 8001 and 777 are
// all different, so an id taken from the wrong field or from the round before would be noticed.
TEST_F(WarSceneTest, EachWarKindSendsItsOwnBattleCall) {
    SignIn();
    EnterWarLobby(10);
    struct Case {
        PlayerWarSituationHeader header;
        const char* method;
        std::vector<std::string> args;
    } cases[] = {
        {PlayerWarSituationHeader::CreateForRace(PlayerWarKind::RaceRevenge, 4242, 0), "War_RevengeBattle", {"EnemyEID=4242", "ItemIDList=[]"}},
        {PlayerWarSituationHeader::CreateForRace(PlayerWarKind::RaceTile, 4343, 17), "War_BattleEnemy", {"EnemyEID=4343", "TileID=17"}},
        {PlayerWarSituationHeader::CreateForBounty(8001), "Bounty_BattleNPC", {"NPCNumber=8001"}},
        {PlayerWarSituationHeader::CreateForRaid(777), "Raid_BattleNPC", {"RaidUID=777"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // From the second round on this leaves from the battle scene of the round before;
        // EnterReady fills the store again and Change starts from whatever is active.
        EnterReady(c.header);
        TapStart();
        ASSERT_TRUE(BattleShown());
        EXPECT_EQ(Args(c.method), c.args);
    }
}

// The checks run in a fixed order: missing commander, then power, then ships. The first two stop
// the start and leave the button enabled, while the third only warns and the battle goes on.
TEST_F(WarSceneTest, TheFleetCheckStopsWithoutAHeroOrPowerAndOnlyWarnsWithoutShips) {
    SignIn();
    EnterWarLobby(10);
    auto& presets = Norvik::Player::PlayerFleetPreset::Instance();
    auto& fleets = Norvik::Player::PlayerFleet::Instance();
    auto* empire = Norvik::Player::PlayerEmpire::Instance();
    // Fleet 8002 has no commander; the power limit is also too low: the hero is reported.
    PlayerWarSituation::Instance().ReloadMy();
    presets.GetInfoOrNullById(0)->list = {8001, 8002};
    EnterReady(PlayerWarSituationHeader::CreateForCampaign(101));
    // Now two conditions fail at once, so the toast tells which of them is looked at first.
    empire->GetInfo()->max_energy = 0;
    TapStart();
    EXPECT_TRUE(Toasted(T("toast_fleet_no_hero")));
    EXPECT_TRUE(StartEnabled());
    presets.GetInfoOrNullById(0)->list = {8001};
    // The list was changed while the room is open, so the stored line-up has to be loaded again
    // before the next tap can judge the new one.
    PlayerWarSituation::Instance().ReloadMy();
    TapStart();
    EXPECT_TRUE(Toasted(T("toast_power_notenough")));
    EXPECT_TRUE(StartEnabled());
    // Neither of the two stopped starts may have reached the server.
    EXPECT_EQ(CountMethod("mutation Campaign_BattleNPC 100"), 0);
    empire->GetInfo()->max_energy = 300;
    // The commander and the power limit are in order again, so having no ships is the one
    // condition left; the toast comes and the battle request is still sent.
    fleets.GetInfoOrNullById(8001)->number = 0;
    TapStart();
    EXPECT_TRUE(Toasted(T("toast_fleet_no_ship")));
    ASSERT_TRUE(BattleShown());
    EXPECT_EQ(CountMethod("mutation Campaign_BattleNPC 100"), 1);
}

// Three refusals with three outcomes: an ended raid asks for an OK and returns to the war lobby, a
// gone revenge toasts and moves on to the race war by itself, and any other code leaves the player
// in the room.
TEST_F(WarSceneTest, AnEndedRaidGoesBackAndAGoneRevengeGoesToTheRaceWar) {
    SignIn();
    EnterWarLobby(30);
    EnterReady(PlayerWarSituationHeader::CreateForRaid(777));
    // The background is tinted by the kind of war: this colour for a raid, plain white for the
    // revenge further down.
    EXPECT_EQ(Room()->m_background->color(), Norvik::HelperColor::Make("#FF5D78", 1.0f));
    // The refusal is set up before the tap and applies to the next call of that method, so each
    // part of the test has to arm its own.
    server->Service().RefuseNext("Raid_BattleNPC", WarBattleReadyWindow::kRaidAlreadyEnd);
    TapStart();
    Norvik::DialogConfirm* dialog = nullptr;
    ASSERT_TRUE(Pump([&] {
        dialog = World().FindObjectOfType<Norvik::DialogConfirm>();
        return dialog && dialog->IsShow();
    }));
    EXPECT_EQ(dialog->GetNoteLabel()->text(), T("raid_already_end"));
    // The start stays disabled while the dialog is open, as the raid it would ask for is already
    // over.
    EXPECT_FALSE(StartEnabled());
    ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnOk()->Button()));
    ASSERT_TRUE(Pump([&] { return Idle() && Norvik::SceneLoader::IsActiveScene(SceneKind::WarSelect); }));

    EnterReady(PlayerWarSituationHeader::CreateForRace(PlayerWarKind::RaceRevenge, 4242, 0));
    EXPECT_EQ(Room()->m_background->color(), (engine::Color{1, 1, 1, 1}));
    server->Service().RefuseNext("War_RevengeBattle", WarBattleReadyWindow::kRevengeGone);
    TapStart();
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(1007))));
    // SignIn registered a plain scene for this kind, so the arrival is complete as soon as the
    // change has ended.
    ASSERT_TRUE(Pump([&] { return Idle() && Norvik::SceneLoader::IsActiveScene(SceneKind::WarRace); }));

    // Any other refusal leaves the player in the room to try again.
    EnterReady(PlayerWarSituationHeader::CreateForBounty(8001));
    server->Service().RefuseNext("Bounty_BattleNPC", 151);
    TapStart();
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(151))));
    // The start is enabled again only once the refusal has been handled, hence the wait; the scene
    // check after it shows that no change was begun.
    ASSERT_TRUE(Pump([&] { return StartEnabled(); }));
    EXPECT_TRUE(Norvik::SceneLoader::IsActiveScene(SceneKind::WarSituationRoom));
}

// The support is a single choice that can be taken back. Normal followed by Special sends only
// 622, so the later tap replaces the earlier one, and a second tap on Special clears the choice
// and sends an empty list.
TEST_F(WarSceneTest, TheRevengeSupportChoiceGoesWithTheRevengeBattle) {
    SignIn();
    EnterWarLobby(10);
    struct Case {
        std::vector<const char*> taps;
        const char* list;
    } cases[] = {{{}, "ItemIDList=[]"}, {{"Normal", "Special"}, "ItemIDList=[622]"}, {{"Special", "Special"}, "ItemIDList=[]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // The room is entered anew for each case, so the choice of the case before must not be
        // found in this one's request.
        EnterReady(PlayerWarSituationHeader::CreateForRace(PlayerWarKind::RaceRevenge, 4242, 0));
        ASSERT_TRUE(engine::testing::Click(*View().m_btnEffect.Get()));
        auto& support = *Ready().m_supportEffectPopUp.Get();
        ASSERT_TRUE(Pump([&] { return support.IsShow(); }));
        World().Step(2);
        EXPECT_EQ(support.m_title->text(), T("popup_title_support_list"));
        EXPECT_EQ(support.m_oneArray[0]->m_title->text(), T("info_unit_atk"));
        EXPECT_EQ(support.m_oneArray[0]->m_boostCur->text(), "+0%");
        ASSERT_TRUE(support.m_revengeButton->gameObject().activeSelf());
        ASSERT_TRUE(engine::testing::Click(*support.m_revengeButton.Get()));
        // The revenge window sits inside the support window, so each is waited for before
        // something in it is pressed.
        auto& revenge = *support.m_revengeWindow.Get();
        ASSERT_TRUE(Pump([&] { return revenge.IsShow(); }));
        World().Step(2);
        // Preset 0's upkeep is 12 (its commanded fleet 8001: 12 ships at 1 power).
        EXPECT_EQ(revenge.m_oneArray[0]->m_gold->text(), "1200");
        EXPECT_EQ(revenge.m_oneArray[1]->m_mineral->text(), "600");
        EXPECT_EQ(revenge.m_oneArray[1]->m_title->text(), T("button_ctsupport_special"));
        for (const char* tap : c.taps)
            ASSERT_TRUE(engine::testing::Click(*revenge.m_oneArray[std::string(tap) == "Special" ? 1 : 0]->m_oneButton.Get()));
        // The start is tapped with both windows still open, so the choice counts as soon as it is
        // made and does not wait for a window to close.
        TapStart();
        ASSERT_TRUE(BattleShown());
        EXPECT_EQ(Args("War_RevengeBattle"), (std::vector<std::string>{"EnemyEID=4242", c.list}));
    }
}

// Follows one booster from the window to the request. The row has to pick the item that is really
// held, ask for confirmation, block further taps while the request is out and then show the new
// count.
TEST_F(WarSceneTest, TheBoosterWindowUsesTheFirstHeldItemOfEachKind) {
    SignIn();
    EnterWarLobby(10);
    EnterReady(PlayerWarSituationHeader::CreateForBounty(8001));
    ASSERT_TRUE(engine::testing::Click(*View().m_btnEffect.Get()));
    auto& support = *Ready().m_supportEffectPopUp.Get();
    ASSERT_TRUE(Pump([&] { return support.IsShow(); }));
    World().Step(2);
    ASSERT_TRUE(engine::testing::Click(*support.m_boosterButton.Get()));
    auto& booster = *support.m_boosterWindow.Get();
    ASSERT_TRUE(Pump([&] { return booster.IsShow(); }));
    World().Step(2);
    EXPECT_EQ(booster.m_title->text(), T("popup_sub_booster"));
    auto& attack = *booster.m_oneArray[0];
    auto& durability = *booster.m_oneArray[1];
    // Only the second attack booster is held: it is the one shown and used.
    EXPECT_EQ(attack.m_boosterName->text(), "Great attack booster");
    EXPECT_EQ(attack.m_itemCount->text(), "2");
    EXPECT_EQ(attack.m_time->text(), "00:00:00");
    EXPECT_TRUE(attack.m_oneButton->interactable());
    // None held: the first item, greyed, not pressable.
    EXPECT_EQ(durability.m_boosterName->text(), "Durability booster");
    EXPECT_EQ(durability.m_itemCount->text(), "0");
    EXPECT_TRUE(durability.IsGrey());
    EXPECT_FALSE(durability.m_oneButton->interactable());

    ASSERT_TRUE(engine::testing::Click(*attack.m_oneButton.Get()));
    Norvik::DialogConfirm* dialog = nullptr;
    ASSERT_TRUE(Pump([&] {
        dialog = World().FindObjectOfType<Norvik::DialogConfirm>();
        return dialog && dialog->IsShow();
    }));
    EXPECT_EQ(dialog->GetNoteLabel()->text(), T("popup_msg_use_booster"));
    ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnOk()->Button()));
    // IsUsing marks the time between the OK and the reply; the tap below has to fall inside it to
    // show that the button is blocked.
    ASSERT_TRUE(Pump([&] { return attack.IsUsing(); }));
    // A second tap while the item is being used sends nothing.
    EXPECT_FALSE(engine::testing::Click(*attack.m_oneButton.Get()));
    // Both conditions are awaited together: the request has ended and the label has gone from 2 to
    // 1.
    ASSERT_TRUE(Pump([&] { return !attack.IsUsing() && attack.m_itemCount->text() == "1"; }));
    EXPECT_EQ(CountMethod("mutation Inventory_UseItem 100"), 1);
    EXPECT_EQ(Args("Inventory_UseItem"), (std::vector<std::string>{"ItemID=142", "ItemCnt=1"}));
}

// Each row writes its fight part and its booster part only into the lines it
// has, in their own colours.
TEST_F(WarSceneTest, TheSupportRowsColourTheirFightAndBoosterLines) {
    // Attack has both a fight and a booster line, aim has only the fight line and kind 114 only
    // the booster line. With attack at 7 and aim at 3 a value written into the wrong row cannot go
    // unnoticed.
    SignIn();
    EnterWarLobby(10);
    EnterReady(PlayerWarSituationHeader::CreateForBounty(8001));
    Norvik::Player::ResponseWarPreview::Buff buff;
    buff.attack = 7;
    buff.aim = 3;
    // Has to come after EnterReady, which clears the buff, and before the support window is
    // opened, which fills its rows from it.
    PlayerWarSituation::Instance().SetBuff(buff);
    ASSERT_TRUE(engine::testing::Click(*View().m_btnEffect.Get()));
    auto& support = *Ready().m_supportEffectPopUp.Get();
    ASSERT_TRUE(Pump([&] { return support.IsShow(); }));
    const auto colour = [](const char* hex) { return Norvik::HelperColor::Make(hex, 1.0f); };
    struct Case {
        int kind;
        const char* fight;     // nullptr: the row has no fight line
        const char* booster;   // nullptr: the row has no booster line
    } cases[] = {{101, "+7%", "+0%"}, {103, "+3%", nullptr}, {114, nullptr, "+0%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::size_t row = 0;
        while (row < support.m_oneArray.size() && support.m_oneArray[row]->m_boosterKind != c.kind) ++row;
        // Rows are found by their booster kind and not by position. The check stops the test when
        // no row has the kind, before the index is used on the other two arrays.
        ASSERT_LT(row, support.m_oneArray.size());
        // The three arrays run in parallel: the same index gives the row, its fight line and its
        // booster line. A null entry stands for a line the row does not have.
        auto* fight = support.m_oneBaseArray[row].Get();
        auto* booster = support.m_oneBoosterArray[row].Get();
        // Presence is compared first, and the test ends on a mismatch. After this a line that
        // exists also has an expected text, so the comparisons below work on valid pointers.
        ASSERT_EQ(fight != nullptr, c.fight != nullptr);
        ASSERT_EQ(booster != nullptr, c.booster != nullptr);
        if (fight) {
            EXPECT_EQ(fight->m_Effect->text(), c.fight);
            EXPECT_EQ(fight->m_Effect->color(), colour("#03492c"));
            EXPECT_EQ(fight->m_BackGround->color(), colour("#76d77e"));
        }
        if (booster) {
            EXPECT_EQ(booster->m_Effect->text(), c.booster);
            EXPECT_EQ(booster->m_Effect->color(), colour("#5a0606"));
            EXPECT_EQ(booster->m_BackGround->color(), colour("#ea78a1"));
        }
    }
}

// The direct grant sends the booster's kind, ratio and length, and a refusal
// only toasts.
TEST_F(WarSceneTest, TheDirectBoosterGrantSendsItsValuesAndToastsARefusal) {
    // The grant is called on a row directly, without opening the booster window, so only the
    // request and its handling are under test and not the confirmation in front of them.
    SignIn();
    EnterWarLobby(10);
    EnterReady(PlayerWarSituationHeader::CreateForBounty(8001));
    ASSERT_TRUE(engine::testing::Click(*View().m_btnEffect.Get()));
    auto& support = *Ready().m_supportEffectPopUp.Get();
    ASSERT_TRUE(Pump([&] { return support.IsShow(); }));
    auto& row = *support.m_boosterWindow->m_oneArray[0];
    int notified = 0;
    Norvik::Player::PlayerEmpire::Instance()->RxInfo().Subscribe([&](const auto&) { ++notified; }).AddTo(row);
    // Subscribing may already deliver the current record once, so the count is taken afterwards
    // and only a later notification counts as a new publication.
    const int before = notified;
    row.Request_Empire_AddBuff(101, 15, 7200000);
    ASSERT_TRUE(Pump([&] { return CountMethod("mutation Empire_AddBuff 100") == 1; }));
    EXPECT_EQ(Args("Empire_AddBuff"), (std::vector<std::string>{"eBuffType=101", "Ratio=15", "AddTime=7200000"}));
    EXPECT_TRUE(Pump([&] { return notified > before; })) << "the empire record is published again";

    server->Service().RefuseNext("Empire_AddBuff", 1004);
    row.Request_Empire_AddBuff(101, 15, 7200000);
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(1004))));
    for (const auto& [hours, sprite] :
         std::vector<std::pair<int, std::string>>{{2, "grade_04_00"}, {12, "grade_04_01"}, {168, "grade_04_02"}, {24, ""}})
        EXPECT_EQ(Norvik::War::BoosterEffectOne::TimeGradeSprite(hours), sprite) << hours;
}

// The counterpart of the revenge test: with a bounty header the support window opens in the same
// way, but its way into the revenge support must be hidden.
TEST_F(WarSceneTest, TheSupportEffectsHideTheRevengeButtonOutsideARevenge) {
    SignIn();
    EnterWarLobby(10);
    EnterReady(PlayerWarSituationHeader::CreateForBounty(8001));
    ASSERT_TRUE(engine::testing::Click(*View().m_btnEffect.Get()));
    auto& support = *Ready().m_supportEffectPopUp.Get();
    ASSERT_TRUE(Pump([&] { return support.IsShow(); }));
    EXPECT_FALSE(support.m_revengeButton->gameObject().activeSelf());
}

// Tries the preset change twice, refused first and then accepted, and checks that slot, line-up,
// balloon and mini-map move only with the accepted one.
TEST_F(WarSceneTest, ThePresetBalloonOffersOnlyOtherPresetsWithFleetsAndChangesTheLineUp) {
    SignIn();
    EnterWarLobby(10);
    EnterReady(PlayerWarSituationHeader::CreateForCampaign(101));
    auto& baloon = *Ready().m_presetBaloon.Get();
    ASSERT_TRUE(engine::testing::Click(*baloon.m_btnBaloon.Get()));
    World().Step(2);   // the rows bind their buttons on their first frame
    EXPECT_TRUE(baloon.m_listBackground->activeSelf());
    std::vector<std::string> offered;
    for (auto& one : baloon.m_oneArray)
        if (one->gameObject().activeSelf()) offered.push_back(one->m_name->text());
    // The current preset and the empty one are not offered; the name's markup is shown as text.
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_NE(offered[0].find("Raiders"), std::string::npos);
    // The name must still begin with Raiders but differ from the raw text, which shows that the
    // <b> was escaped and not passed to the label as markup.
    EXPECT_NE(offered[0], "Raiders<b>");
    // The server's upkeep of both fleets (12 ships at 1 power, 8 at 5), 52 of 400.
    auto& row = *baloon.m_oneArray[1];
    EXPECT_FLOAT_EQ(row.m_power->value(), 52);
    EXPECT_FLOAT_EQ(row.m_power->maxValue(), 400);
    EXPECT_EQ(row.m_powerFill->color(), Norvik::HelperColor::Make("#83DDFF", 1.0f));

    server->Service().RefuseNext("War_ChangePreset", 125);
    ASSERT_TRUE(engine::testing::Click(*row.m_button.Get()));
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(125))));
    // The slot is still 0 after the refusal, so the change is not written into the empire record
    // ahead of the server's answer.
    EXPECT_EQ(Norvik::Player::PlayerEmpire::Instance()->GetInfo()->preset_slot, 0);
    // A new change is possible only when the last one is finished; tapping before this would fall
    // into the refused one.
    ASSERT_TRUE(Pump([&] { return !Ready().IsChangingPreset(); }));

    ASSERT_TRUE(engine::testing::Click(*row.m_button.Get()));
    EXPECT_TRUE(Toasted(T("toast_preset_change")));
    EXPECT_EQ(Args("War_ChangePreset"), std::vector<std::string>{"Slot=1"});
    ASSERT_TRUE(Pump([&] { return Ready().GetMyPresetInfo() && Ready().GetMyPresetInfo()->index == 1; }));
    World().Step(3);
    EXPECT_EQ(Norvik::Player::PlayerEmpire::Instance()->GetInfo()->preset_slot, 1);
    auto& my = *Ready().m_myOwn.Get();
    EXPECT_TRUE(my.m_oneArray[0]->m_view->m_heroRoot->activeSelf());
    // Fleet 8002 has no commander, so the fight leaves it out: its slot shows an empty row.
    EXPECT_FALSE(my.m_oneArray[1]->m_view->m_heroRoot->activeSelf());
    EXPECT_FLOAT_EQ(my.m_oneArray[1]->ShipGaugeFill(), 0.0f);
    EXPECT_FALSE(baloon.IsOpen());
    // A result of 0 means that the text starts with the name, whatever form the escaped markup
    // after it takes.
    EXPECT_EQ(baloon.m_presetName->text().find("Raiders"), 0u);
    // The player's mini-map follows: both fleets of preset 1 on formation 6004.
    const auto positions = Norvik::Fleet::FleetFormationDots::GetMyAnchoredPositions(6004);
    EXPECT_EQ(Markers(*Ready().m_myFormationDot.Get()),
              (std::vector<std::pair<size_t, engine::Vector2>>{{0, positions[0]}, {1, positions[1]}}));
    // The formation panel pops back to full size and the line-up slides back into its place.
    auto* mover = my.GetComponent<Norvik::UIMover>();
    // The line-up is moved by its UIMover; its position is compared only when the mover has
    // stopped, as on the way it would lie somewhere between its start and the origin.
    ASSERT_TRUE(Pump([&] { return !mover->IsPlaying(); }));
    World().Step(30);
    EXPECT_FLOAT_EQ(Ready().m_myFormation->transform().localScale().x, 1.0f);
    EXPECT_EQ(my.gameObject().rectTransform()->anchoredPosition(), mover->Origin());
}

TEST_F(WarSceneTest, ThePresetBalloonHeaderWithoutAPresetShowsNothing) {
    SignIn();
    EnterWarLobby(10);
    EnterReady(PlayerWarSituationHeader::CreateForCampaign(101));
    auto& baloon = *Ready().m_presetBaloon.Get();
    // Seen enabled first, so that the disabled icon at the end is a change made by Init and not
    // its starting state.
    ASSERT_TRUE(baloon.m_formationIcon->enabled()) << "the shown preset's formation has its icon";
    // A ready slot outside the preset list publishes no preset.
    Norvik::Player::PlayerEmpire::Instance()->GetInfo()->preset_slot = 40;
    // The slot was changed in place, which publishes nothing, so Init is called to draw the header
    // again for a slot that matches none of the listed presets.
    baloon.Init(PlayerWarSituation::Instance().GetMyPresetInfoList());
    EXPECT_EQ(baloon.m_presetName->text(), "");
    EXPECT_EQ(baloon.m_formationNote->text(), "");
    EXPECT_FALSE(baloon.m_formationIcon->enabled()) << "no formation icon, not an empty picture";
}

// The panels a mover carries, in the order the close sends them out.
std::vector<engine::GameObject*> MovedPanels(WarBattleReadyWindow& ready) {
    // Eight panels, each of which carries a UIMover. The entrance and the exit are checked on the
    // same list, so a panel added to the movement belongs in here as well.
    auto& view = *ready.GetView();
    return {ready.m_info.Get(), ready.m_battleStart.Get(), ready.m_myFormation.Get(), ready.m_enemyFormation.Get(), view.m_myHero.Get(),
            view.m_enemyHero.Get(), &ready.m_myOwn->gameObject(), &ready.m_enemyOwn->gameObject()};
}

// The fight is set up by hand instead of through EnterReady, which returns only when the room has
// been shown; by then the "into" animation that this test wants to see would be over.
TEST_F(WarSceneTest, TheSidesSlideInAfterTheVsAndTheCloseWaitsForEveryExit) {
    SignIn();
    EnterWarLobby(10);
    auto& situation = PlayerWarSituation::Instance();
    situation.SetHeader(PlayerWarSituationHeader::CreateForCampaign(101));
    situation.SetMy(std::make_shared<Norvik::Player::PlayerWarSituationMy>());
    situation.SetEnemy(std::make_shared<Norvik::Player::PlayerWarSituationEnemyBounty>(8001));
    Change(SceneKind::WarSituationRoom);
    auto& ready = Ready();
    auto* vs = ready.m_vsAni.Get();
    ASSERT_TRUE(vs && vs->IsValid()) << "the VS animation has its placeholder skeleton";
    // While the VS plays its "into", the sides wait off screen.
    ASSERT_TRUE(Pump([&] { return vs->AnimationState().GetCurrent(0) != nullptr; }));
    EXPECT_EQ(vs->AnimationState().GetCurrent(0)->Animation().Name, "into");
    EXPECT_TRUE(ready.IsShowing());
    EXPECT_FALSE(ready.m_myOwn->gameObject().activeSelf());
    // The room counts as shown when the entrance has run, and by then the VS has gone over from
    // "into" to "loop".
    ASSERT_TRUE(Pump([&] { return Room()->IsShown(); }));
    EXPECT_EQ(vs->AnimationState().GetCurrent(0)->Animation().Name, "loop");
    for (auto* panel : MovedPanels(ready)) {
        SCOPED_TRACE(panel->GetName());
        auto* mover = panel->GetComponent<Norvik::UIMover>();
        ASSERT_NE(mover, nullptr);
        ASSERT_TRUE(Pump([&] { return !mover->IsPlaying(); }));
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(panel->rectTransform()->anchoredPosition(), mover->Origin());
        // The exit place has to differ from the origin; otherwise the position check after the
        // close would also pass for a panel that had not moved.
        EXPECT_NE(mover->ExitDestination(), mover->Origin());
    }

    // The close: every panel leaves to its exit place before the window reports the end; the VS goes.
    bool closed = false;
    ready.Close([&] { closed = true; });
    // The callback is the only signal awaited. Every panel must already be at its exit when it
    // comes, so the loop below reads the positions without a further wait.
    ASSERT_TRUE(Pump([&] { return closed; }));
    for (auto* panel : MovedPanels(ready)) {
        SCOPED_TRACE(panel->GetName());
        EXPECT_EQ(panel->rectTransform()->anchoredPosition(), panel->GetComponent<Norvik::UIMover>()->ExitDestination());
    }
    EXPECT_FALSE(vs->gameObject().activeSelf());
    // The close also empties the chosen support items, so none is left for the next fight.
    EXPECT_TRUE(ready.ItemIdList().empty());
}

// EnterReady has shown the room once already; calling Show again runs the sequence a second time,
// now with a callback the test can watch.
TEST_F(WarSceneTest, TheReadyRoomReportsItsShowOnlyOnceTheWindowHasShown) {
    SignIn();
    EnterWarLobby(10);
    EnterReady(PlayerWarSituationHeader::CreateForCampaign(101));
    int reported = 0;
    // Starts as true, so the last check passes only if the callback ran and found the window's
    // sequence finished.
    bool windowWasShowing = true;
    Room()->Show([&] {
        ++reported;
        windowWasShowing = Ready().IsShowing();
    });
    // Read before any frame has run: a report that came straight out of Show would already be
    // counted here.
    EXPECT_EQ(reported, 0) << "the window's show sequence has only begun";
    EXPECT_TRUE(Ready().IsShowing());
    ASSERT_TRUE(Pump([&] { return reported > 0; }));
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(windowWasShowing);
}

// Both taps land, yet only one quote is asked for, so the second tap must not open production
// again.
TEST_F(WarSceneTest, TheSupplyButtonOpensProductionAndRefreshesTheShipGauges) {
    SignIn();
    EnterWarLobby(10);
    EnterReady(PlayerWarSituationHeader::CreateForCampaign(101));
    ASSERT_TRUE(engine::testing::Click(*View().m_btnShip.Get()));
    ASSERT_TRUE(engine::testing::Click(*View().m_btnShip.Get()));
    auto* produce = Ready().m_produceAllWindow.Get();
    ASSERT_NE(produce, nullptr);
    ASSERT_TRUE(Pump([&] { return produce->IsShow(); }));
    EXPECT_EQ(CountMethod("query PresetCost_CreateShipToMax 100"), 1);
    World().Step(2);
    // More ships in the fleet store, as a production reply leaves them; the window's callback redraws.
    Norvik::Player::PlayerFleet::Instance().GetInfoOrNullById(8001)->number = 20;
    ASSERT_TRUE(produce->onChangedShipCur);
    produce->onChangedShipCur();
    EXPECT_FLOAT_EQ(Ready().m_myOwn->m_oneArray[0]->ShipGaugeFill(), 1.0f);
}

// The quote decides whether the fill is asked for at all: only an empire that
// can pay the quoted ships fills them.
TEST_F(WarSceneTest, TheQuotedFillRunsOnlyWhenTheEmpireCanPay) {
    // Fleet 8001 lacks 8 of its 20 ships, so the quote is 800 gold: 799 must not send the fill and
    // 800 must. The refused case has plenty of gold, which leaves the refusal as the only reason
    // for not filling.
    SignIn();
    EnterWarLobby(10);
    EnterReady(PlayerWarSituationHeader::CreateForCampaign(101));
    auto setGold = [](std::int64_t gold) {
        auto* empire = Norvik::Player::PlayerEmpire::Instance();
        auto info = std::make_shared<Norvik::Player::PlayerEmpire::Info>(*empire->GetInfo());
        info->gold = gold;
        empire->RxInfo().SetValue(info);
    };
    // Only the end of a toast is compared, so text in front of the message does not matter. The
    // length is tested first because the subtraction is unsigned and would wrap for a toast
    // shorter than the tail.
    auto toastEndingWith = [&](const std::string& tail) {
        return Pump([&] {
            for (const auto& t : Toasts())
                if (t.size() >= tail.size() && t.compare(t.size() - tail.size(), tail.size(), tail) == 0) return true;
            return false;
        });
    };
    struct Case {
        const char* name;
        std::int64_t gold;
        int refuseQuote;
        std::string toastTail;
        int fills;
    } cases[] = {
        // Eight ships of fleet 8001 at 100 gold each.
        {"too little gold", 799, 0, T("popup_msg_notenough_resource"), 0},
        {"quote refused", 1000000, 1004, Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(1004)), 0},
        {"enough gold", 800, 0, T("popup_msg_slot_max_preset"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setGold(c.gold);
        if (c.refuseQuote) server->Service().RefuseNext("PresetCost_CreateShipToMax", c.refuseQuote);
        // Counts by the start of the call, so the number that follows the method name does not
        // matter here. The space at the end of the prefix keeps methods with a longer name out.
        auto asked = [&](const char* call) {
            const auto methods = GraphQLMethods();
            return std::count_if(methods.begin(), methods.end(), [&](const std::string& m) { return m.starts_with(call); });
        };
        // The counts are taken before the request and compared as differences, since the calls of
        // the earlier cases are still in the server's record.
        const auto quotes = asked("query PresetCost_CreateShipToMax ");
        const int fills = CountMethod("mutation Preset_CreateShipToMax 100");
        Ready().Request_FleetPreset_GetMaxCreatingResources(0);
        ASSERT_TRUE(Pump([&] { return asked("query PresetCost_CreateShipToMax ") == quotes + 1; }));
        EXPECT_TRUE(toastEndingWith(c.toastTail));
        // A fill that should not happen can only be ruled out after it has had time to be sent, so
        // some frames run and the open calls are answered before the count is read.
        World().Step(5);
        ASSERT_TRUE(Pump(CallsAnswered));   // a fill sent meanwhile has reached the server
        EXPECT_EQ(CountMethod("mutation Preset_CreateShipToMax 100") - fills, c.fills);
        EXPECT_EQ(Args("PresetCost_CreateShipToMax"), std::vector<std::string>{"Slot=0"});
    }
}

// SetPowerBar needs only a slider, its fill and two numbers; the row lends the first two. The bar
// turns red when the limit is reached, not just when it is passed: 99 of 100 is blue, 100 is red,
// and 250 is red with the value held at 100. A limit of zero gives an empty blue bar.
TEST_F(WarSceneTest, PowerBarsTurnRedAtTheLimitOnlyInTheRows) {
    SignIn();
    EnterWarLobby(10);
    EnterReady(PlayerWarSituationHeader::CreateForCampaign(101));
    auto& row = *Ready().m_presetBaloon->m_oneArray[0];
    const auto blue = Norvik::HelperColor::Make("#83DDFF", 1.0f);
    const engine::Color red{1, 0, 0, 1};
    struct Case {
        int upkeep, max;
        float value;
        engine::Color colour;
    } cases[] = {{50, 100, 50, blue}, {99, 100, 99, blue}, {100, 100, 100, red}, {250, 100, 100, red}, {10, 0, 0, blue}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.upkeep) + "/" + std::to_string(c.max));
        WarSituationRoomPresetBaloon::SetPowerBar(row.m_power.Get(), row.m_powerFill.Get(), c.upkeep, c.max);
        EXPECT_FLOAT_EQ(row.m_power->value(), c.value);
        EXPECT_EQ(row.m_powerFill->color(), c.colour);
    }
}

} // namespace wartest
