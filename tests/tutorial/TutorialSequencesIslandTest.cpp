// The island sequences: when each may be offered, and the governor sequence played through the real
// island screens against the stand-in.
#include "StandinService.h"
#include "TutorialFixture.h"
#include "TutorialPlayHelpers.h"
#include "TutorialStandinFixture.h"

#include "tutorial/TutorialSequencesIsland.h"

#include "core/GameCommon.h"
#include "core/SceneLoader.h"
#include "data/TutorialTables.h"
#include "island/BuildingScene.h"
#include "island/BuildingUpgradeWindow.h"
#include "island/IslandCompareWindow.h"
#include "island/IslandDevelopeWindow.h"
#include "island/IslandDiscoverWindow.h"
#include "island/IslandInfoWindow.h"
#include "island/IslandScene.h"
#include "hero/HeroEquipOne.h"
#include "hero/HeroEquipWindow.h"
#include "island/IslandWorldWindow.h"
#include "network/actions/HttpActionTutorial.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "player/PlayerIsland.h"
#include "player/PlayerTutorial.h"
#include "tutorial/IDialogTip.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"
#include "ui/IslandDiscoverButton.h"
#include "ui/UIEquipSlot.h"

#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"

#include <cmath>
#include <functional>

namespace tutorialtest {
namespace {

using namespace Norvik;

// Checks the offering rules without scenes or a server. The helpers write straight into the player
// stores, which outlive a single case, so the tests with several cases clear the stores they fill.
struct IslandRuleTest : TutorialFixture {
    // Gives the first sequence in the manager's list that is of type T, or null when there is
    // none. The placing test checks for null; the other tests use the result directly and depend
    // on the sequence being registered.
    template <class T>
    T* Find() const {
        for (const auto& seq : manager->GetSeqList())
            if (auto* found = dynamic_cast<T*>(seq.get())) return found;
        return nullptr;
    }
    static void Island(std::int64_t uid, const char* status) {
        auto info = std::make_shared<Player::PlayerIsland::Info>();
        info->uid = uid;
        info->status = status;
        Player::PlayerIsland::Instance().AddInfo(info);
    }
    // A hero governing `islandUid`, or free with 0.
    static void Hero(std::int64_t uid, std::int64_t islandUid) {
        // Status and assign id have to agree: Hero(8, 1) is an "I" hero on island 1, and Hero(9,
        // 0) an "N" hero without an island.
        auto hero = std::make_shared<Player::PlayerHero::Info>();
        hero->uid = uid;
        hero->status = islandUid ? "I" : "N";
        hero->assign_id = islandUid;
        Player::PlayerHero::Instance().AddInfo(hero);
    }
    // Works on a copy of the current empire, so the level set before it is kept. It reads the
    // existing info, which means Empire() has to run first, as it does in the test that uses this.
    static void MaxPlanet(int max) {
        auto info = std::make_shared<Player::PlayerEmpire::Info>(*Player::PlayerEmpire::Instance()->GetInfo());
        info->max_planet = max;
        Player::PlayerEmpire::Instance()->UpdateInfo(info, true);
    }
};

// Two ids are shared: 1002 is the second half of the governor sequence and the whole of the city
// hall one, and 1212 stands in the same way between exploration and colonisation. The second
// sequence of each pair covers a player for whom the first is not on offer.
TEST_F(IslandRuleTest, EachSequenceSitsAtItsPlaceWithItsIds) {
    struct Row {
        TutorialSequence* seq;
        int position;
        std::vector<std::int64_t> ids;
        int level;
    };
    const std::vector<Row> rows = {{Find<TutorialSequenceIslandHero>(), 2, {1001, 1002}, 0},
                                   {Find<TutorialSequenceIslandBuilding>(), 3, {1002}, 0},
                                   {Find<TutorialSequenceIslandFind>(), 17, {1211, 1212}, 20},
                                   {Find<TutorialSequenceIslandDevelop>(), 18, {1212}, 20}};
    for (const auto& row : rows) {
        ASSERT_NE(row.seq, nullptr);
        EXPECT_EQ(Position(row.seq), row.position);
        EXPECT_EQ(row.seq->GetIds(), row.ids);
        EXPECT_EQ(row.seq->GetMinimumLevel(), row.level);
    }
}

// The governor sequence depends on its first id being open, on an island of status "N" that no
// hero governs, and on a hero who is free. With islands 1 and 2 and hero 8 on island 1, island 2
// is still open, so a free hero 9 makes it playable; take hero 9 away and it is not.
TEST_F(IslandRuleTest, TheGovernorNeedsAnUngovernedIslandAndAFreeHero) {
    struct Case {
        const char* name;
        std::map<int, std::string> records;
        std::function<void()> world;
        bool playable;
    };
    const std::vector<Case> cases = {
        {"an island without governor and a free hero", {{1001, "N"}, {1002, "N"}}, [] { Island(1, "N"); Hero(9, 0); }, true},
        {"the first id open, the second done", {{1001, "S"}, {1002, "C"}}, [] { Island(1, "N"); Hero(9, 0); }, true},
        {"the first id done", {{1001, "C"}, {1002, "N"}}, [] { Island(1, "N"); Hero(9, 0); }, false},
        {"the first id rewarded", {{1001, "R"}, {1002, "N"}}, [] { Island(1, "N"); Hero(9, 0); }, false},
        {"no records", {}, [] { Island(1, "N"); Hero(9, 0); }, false},
        {"every island governed", {{1001, "N"}, {1002, "N"}}, [] { Island(1, "N"); Hero(8, 1); Hero(9, 0); }, false},
        {"a governed and an ungoverned island", {{1001, "N"}, {1002, "N"}}, [] { Island(1, "N"); Island(2, "N"); Hero(8, 1); Hero(9, 0); }, true},
        {"only an island being colonised", {{1001, "N"}, {1002, "N"}}, [] { Island(1, "O"); Hero(9, 0); }, false},
        {"no free hero", {{1001, "N"}, {1002, "N"}}, [] { Island(1, "N"); Island(2, "N"); Hero(8, 1); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Left in place, hero 8 of an earlier case would go on governing island 1 and turn a later
        // case around.
        Player::PlayerIsland::Instance().Clear();
        Player::PlayerHero::Instance().Clear();
        Records(c.records);
        Empire(1);
        c.world();
        // The sequence as a whole must give the same answer as the check of its first id, even
        // when the second id is already done.
        EXPECT_EQ(Find<TutorialSequenceIslandHero>()->IsPlayable(), c.playable);
        EXPECT_EQ(Find<TutorialSequenceIslandHero>()->IsPlayable_1001(1001), c.playable);
    }
}

// The limits are inclusive: 10 action points, 10000 gold and 5000 minerals are just enough, and
// one less of any of them refuses. A started record ("S") may be played again, while "C" and "R"
// close it.
TEST_F(IslandRuleTest, TheCityHallNeedsItsResources) {
    struct Case {
        std::string status;
        int aPoint, gold, mineral;
        bool playable;
    };
    const std::vector<Case> cases = {
        {"N", 10, 10000, 5000, true}, {"S", 99, 99999, 99999, true}, {"N", 9, 10000, 5000, false}, {"N", 10, 9999, 5000, false},
        {"N", 10, 10000, 4999, false}, {"C", 10, 10000, 5000, false}, {"R", 10, 10000, 5000, false}, {"", 10, 10000, 5000, false},
    };
    auto* building = Find<TutorialSequenceIslandBuilding>();
    auto* hero = Find<TutorialSequenceIslandHero>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status + " " + std::to_string(c.aPoint) + " " + std::to_string(c.gold) + " " + std::to_string(c.mineral));
        Records(c.status.empty() ? std::map<int, std::string>{} : std::map<int, std::string>{{1002, c.status}});
        // The level is 0 here, so the outcome rests on the resources and the record and not on a
        // minimum level.
        Empire(0, 1, c.aPoint, c.gold, c.mineral);
        EXPECT_EQ(building->IsPlayable(), c.playable);
        EXPECT_EQ(hero->IsPlayable_1002(1002), c.playable) << "the governor sequence's second half";
    }
}

// The two sequences exclude each other. Exploring needs level 20, no island in status "O" and
// fewer islands than the maximum; colonising needs the same level and an island in "O". Islands in
// "F" or "E" are left out of the count, so {"N", "N", "F", "E"} counts as 2 of 3 and still leaves
// room.
TEST_F(IslandRuleTest, ExplorationAndColonisationFollowTheIslands) {
    struct Case {
        const char* name;
        int level;
        std::vector<const char*> islands;
        int maxPlanet;
        bool find, develop;
    };
    const std::vector<Case> cases = {
        {"room for another island", 20, {"N", "N"}, 3, true, false},
        {"below the level", 19, {"N", "N"}, 3, false, false},
        {"as many islands as allowed", 20, {"N", "N", "N"}, 3, false, false},
        {"a found island does not count", 20, {"N", "N", "F", "E"}, 3, true, false},
        {"an island being colonised", 20, {"N", "O"}, 3, false, true},
        {"one being colonised below the level", 19, {"N", "O"}, 3, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player::PlayerIsland::Instance().Clear();
        Records({{1211, "N"}, {1212, "N"}});
        Empire(c.level);
        // Comes after Empire() because it copies the empire that call has just set.
        MaxPlanet(c.maxPlanet);
        std::int64_t uid = 1;
        for (const char* status : c.islands) Island(uid++, status);
        EXPECT_EQ(Find<TutorialSequenceIslandFind>()->IsPlayable(), c.find);
        EXPECT_EQ(Find<TutorialSequenceIslandDevelop>()->IsPlayable(), c.develop);
    }
    // The islands of the last case, one "N" and one "O", are still in the store. Raising the level
    // to 20 makes the colonisation playable again, which shows that it does not wait for 1211 to
    // be open.
    Records({{1211, "C"}, {1212, "N"}});
    Empire(20);
    MaxPlanet(3);
    EXPECT_FALSE(Find<TutorialSequenceIslandFind>()->IsPlayable()) << "the exploration done";
    EXPECT_TRUE(Find<TutorialSequenceIslandDevelop>()->IsPlayable()) << "the colonisation still open";
}

// The tip panel as the player reads it: each guide text it is given, with its height.
class RecordingTip final : public engine::Behaviour, public IDialogTip {
public:
    // Each entry is the position number, a space and the text, as in "5 Choose the city hall.".
    // Tests compare the whole list, so an extra, missing or moved tip fails them.
    std::vector<std::string> tips;
    void SetTip(std::int64_t tipId) override {
        // An id without a row in the guide table is recorded as "tip", so it shows up in the
        // comparison and does not crash the recorder.
        const auto* row = TutorialGuideTable::Instance().GetInfoById(tipId);
        m_text = row ? row->text : "tip";
    }
    void SetPosition(PositionKind kind) override { m_position = static_cast<int>(kind); }
    bool IsActive() const override { return m_active; }
    // A tip is read when it shows, and again when a shown panel takes another tip.
    void IsActive(bool active) override {
        const std::string entry = std::to_string(m_position) + " " + m_text;
        // Showing the same text at the same position twice in a row adds one entry. A new text or
        // a new position on a shown panel adds another, and so does hiding the panel and showing
        // it again. Text and position must be set before this call, since the entry is built from
        // them here.
        if (active && (!m_active || tips.empty() || tips.back() != entry)) tips.push_back(entry);
        m_active = active;
    }
    // Empty while the panel is hidden, so a wait for a certain text cannot be satisfied by one
    // that is no longer on screen.
    std::string Shown() const { return m_active ? m_text : std::string(); }

private:
    std::string m_text;
    // Stays at -1 until a position is given, so a tip shown without one stands out in the list.
    int m_position = -1;
    bool m_active = false;
};

// Plays the sequences through the real scenes. Each test signs in, follows the arrow from button
// to button and compares the server's calls, the player stores and the recorded tips with what the
// run should leave.
struct IslandStandinTest : TutorialStandinTest {
    // Points at the component added to the manager's game object. It is null until one of the
    // lobby helpers has run, so those come first in each test.
    RecordingTip* tip = nullptr;

    // The lobby with the captain sequence done and claimed, the overlay's talk and tip recorded.
    void LobbyAfterTheCaptain() {
        SignInToLobby();
        auto* manager = Manager();
        talk = &manager->gameObject().AddComponent<RecordingTalk>();
        tip = &manager->gameObject().AddComponent<RecordingTip>();
        // The recorders go in before tutorial 1000 is closed, because closing it clears the way
        // for the next sequence, and its first talk and tip have to be in the lists that the tests
        // compare.
        manager->SetDlgTalk(talk);
        manager->SetDlgTip(tip);
        // The end has to be accepted before the reward is asked for. The asserts stop the setup at
        // the first refused call, and the tests wrap this helper so that they stop as well.
        ASSERT_EQ(Send(std::make_shared<Network::HttpAction_Tutorial_End>(Owner(), 1000)), 100);
        ASSERT_EQ(Send(std::make_shared<Network::HttpAction_Tutorial_GetReward>(Owner(), 1000)), 100);
        CloseEntryPopups();
    }
    // Waits for the arrow, checks that it covers `target` and taps it.
    void TapArrowOn(const char* what, engine::GameObject* target) {
        SCOPED_TRACE(what);
        auto* arrow = Manager()->GetButtonArrow();
        ASSERT_TRUE(Pump([&] { return arrow->IsActive(); }, 10s)) << "no arrow for " << what;
        ASSERT_NE(target, nullptr);
        // Gives the arrow two steps to settle on its target before its place is compared.
        World().Step(2);
        // A wrong target is reported but does not end the method. The tap below goes where the
        // arrow points and not to `target`, so the run follows the guidance a player would see.
        EXPECT_TRUE(ArrowOn(arrow->m_button->gameObject(), target)) << what;
        ASSERT_TRUE(tutorialtest::TapWhereTheArrowPoints(World(), *arrow)) << what;
    }
};

// Plays the city hall sequence alone, from the lobby over the island map to the building scene.
// The tap on the upgrade button sends the real upgrade call with the tutorial id attached, and
// that call completes 1002.
TEST_F(IslandStandinTest, TheCityHallIsUpgradedThroughTheRealScreens) {
    ASSERT_NO_FATAL_FAILURE(LobbyAfterTheCaptain());
    auto* manager = Manager();
    // The guest's island has its governor already, so the city hall alone is offered.
    ASSERT_TRUE(Pump([&] { return TutorialManager::IsActiveId(1002); }, 10s));
    EXPECT_TRUE(manager->IsActive());
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's island button"));
    // Waits for the old scene to be unloaded as well as for the new one to be active, so that the
    // links and buttons used next belong to the island scene. The other scene changes wait in the
    // same way.
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Island) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
    auto* island = TutorialLinkFromScene::GetLinkOrNull(SceneKind::Island);
    ASSERT_NE(island, nullptr);
    auto* islandScene = island->GetIsland();
    ASSERT_NE(islandScene, nullptr);

    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the first island", &islandScene->GetWorld()->GetIslandOneFirst()->gameObject()));
    auto* visit = islandScene->GetManage()->GetInfoPanel()->GetView()->BtnVisitOne();
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the visit button", &visit->gameObject()));
    EXPECT_EQ(islandScene->ViewMode(), Island::ViewModeKind::Manage);
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::IslandBuilding) && !SceneLoader::IsLoaded(SceneKind::Island); }, 20s));
    auto* building = TutorialLinkFromScene::GetLinkOrNull(SceneKind::IslandBuilding)->GetBuilding();
    ASSERT_NE(building, nullptr);

    // The scene first explains the buildings with another tip. Waiting for this text makes sure
    // the arrow that follows is the one for the city hall.
    ASSERT_TRUE(Pump([&] { return tip->Shown() == "Choose the city hall."; }, 10s));
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the city hall", &building->GetOwn()->GetCityHall()->gameObject()));
    auto* upgrade = building->GetUpgrade();
    ASSERT_TRUE(Pump([&] { return upgrade->gameObject().activeInHierarchy(); }, 10s)) << "the upgrade window opens on the quote";
    EXPECT_EQ(tip->Shown(), "Upgrade the city hall.");
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the upgrade button", &upgrade->GetView()->BtnOk()->gameObject()));
    // The claim follows completion at once, so a poll can find the record already at "R" without
    // having seen "C". Waiting for "C" alone could time out on a good run.
    ASSERT_TRUE(Pump([&] { return Status(1002) == "C" || Status(1002) == "R"; }, 10s));
    const auto args = server->Service().LastArguments("Island_UpgradeBuilding");
    EXPECT_NE(std::find(args.begin(), args.end(), "Tutorial=1002"), args.end()) << "the upgrade carries the tutorial id";

    auto* reward = manager->GetDlgReward();
    ASSERT_TRUE(Pump([&] { return reward->IsShow(); }, 10s)) << "the reward dialog of tutorial 1002";
    // The record is already rewarded while the dialog is still open, so the claim does not depend
    // on the OK tapped below; that closes the dialog and lets the sequence go on to its end.
    EXPECT_EQ(Status(1002), "R");
    World().Step(5);
    ASSERT_TRUE(engine::testing::Click(*reward->GetBtnOk()->Button()));
    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 10s)) << "the sequence ends on the building scene";
    EXPECT_FALSE(manager->GetButtonArrow()->IsActive());
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::IslandBuilding));
    // The whole run in order. The tips in the building view stand at position 5, and from the
    // upgrade window on they stand at 2.
    const std::vector<std::string> expected = {"5 These are the island's buildings.", "5 Choose the city hall.", "2 Upgrade the city hall.",
                                               "2 The upgrade has started.", "2 Higher buildings produce more."};
    EXPECT_EQ(tip->tips, expected);
    EXPECT_TRUE(talk->lines.empty()) << "the city hall alone has no talk";
}

// The sample world with the test's own replies over it; the server gives new empires every tutorial.
struct SeededIslandStandinTest : IslandStandinTest {
    // Calls StandinWorldTest::SetUp by name, past any setup of the fixtures in between. The
    // running server is dropped before another is started over a folder that joins the sample
    // world with Replies().
    void SetUp() override {
        boottest::StandinWorldTest::SetUp();
        server.reset();
        StartServer(SeedWorld(standin::SampleWorldFolder(), m_dir / "world", Replies()), true);
    }
    // Maps the name of a reply to its full content; replies not named here come from the sample.
    // It is called from SetUp and not from a constructor, so the version of the derived test is
    // the one that runs.
    virtual boost::json::object Replies() const = 0;
    // The sample's hero list with `edit` applied to each hero.
    static boost::json::value Heroes(const std::function<void(boost::json::object&)>& edit) {
        // The edits go into a value loaded for this call, and the sample itself stays as it is for
        // the other tests.
        auto heroes = SampleMember(standin::SampleWorldFolder(), "HeroInfoList");
        for (auto& hero : heroes.as_object()["hero"].as_array()) edit(hero.as_object());
        return heroes;
    }
    // Waits for the reward dialog, checks that it belongs to the right tutorial by its subtitle,
    // and closes it. The record must read "R" before the click, since the claim precedes the
    // dialog. Sequences with a second id go on after this, so the next wait belongs after the
    // call.
    void ClaimReward(std::int64_t id, const char* subtitle) {
        SCOPED_TRACE(id);
        auto* reward = Manager()->GetDlgReward();
        ASSERT_TRUE(Pump([&] { return reward->IsShow(); }, 10s)) << "the reward dialog of tutorial " << id;
        EXPECT_EQ(reward->GetSubTitleLabel()->text(), subtitle);
        EXPECT_EQ(Status(id), "R");
        World().Step(5);
        ASSERT_TRUE(engine::testing::Click(*reward->GetBtnOk()->Button()));
    }
    // Looks at the last call of the method, so it has to be asked before a later step calls the
    // same method again. The whole "name=value" text must match: "Tutorial=1002" is not found in a
    // longer number.
    bool Carries(const std::string& method, const std::string& argument) const {
        const auto args = server->Service().LastArguments(method);
        return std::find(args.begin(), args.end(), argument) != args.end();
    }
    // The lobby with only the tutorials `open` left to play, the overlay's talk and tip recorded.
    void LobbyWithOnlyOpen(const std::vector<std::int64_t>& open) {
        SignInToLobby();
        auto* manager = Manager();
        talk = &manager->gameObject().AddComponent<RecordingTalk>();
        tip = &manager->gameObject().AddComponent<RecordingTip>();
        manager->SetDlgTalk(talk);
        manager->SetDlgTip(tip);
        LeaveOnlyOpen(open);
        CloseEntryPopups();
    }
    // The overlay is off and the island screen takes the player's own taps again.
    void ExpectIslandScreenUsable(Island::IslandScene& scene) {
        EXPECT_FALSE(Manager()->GetTouchblock()->activeInHierarchy());
        EXPECT_FALSE(engine::ButtonClickLock::IsLocked());
        auto* info = scene.GetManage()->GetInfoPanel();
        // The exploration run can leave the discovery window open, while the run that only
        // colonises never opens it. Closing it when it is open lets the last check see it open
        // anew.
        if (auto* open = dynamic_cast<Island::IslandDiscoverWindow*>(info->GetDiscoverWindow()); open && open->gameObject().activeInHierarchy()) {
            ASSERT_TRUE(engine::testing::Click(*open->GetViewDefault()->m_btnClose->Button()));
        }
        // The map shows its discover button, the panel of a selected island its own.
        auto shownDiscover = [&]() -> engine::GameObject* {
            // Takes the first of the two buttons that is active in its hierarchy, or null when
            // neither is, which makes the wait below go on.
            for (auto* button : {scene.BtnDiscover(), info->GetView()->BtnDiscover()})
                if (button && button->gameObject().activeInHierarchy()) return &button->gameObject();
            return nullptr;
        };
        // A visible button is not enough: a scene still busy with a function could ignore the tap,
        // so the scene must be idle too.
        ASSERT_TRUE(Pump([&] { return shownDiscover() && IsIslandSceneIdle(scene); }, 5s));
        World().Step(2);
        ASSERT_TRUE(engine::testing::Tap(World(), *shownDiscover())) << "a tap reaches the discover button";
        EXPECT_TRUE(Pump([&] {
            auto* discover = info->GetDiscoverWindow();
            return discover && discover->gameObject().activeInHierarchy();
        }, 5s)) << "and opens the discovery window";
    }
    static bool IsIslandSceneIdle(const Island::IslandScene& scene) { return scene.IsShown() && !scene.IsDoingFunction(); }
    // From the arrow on the world slot of the island being colonised (`colony`) to the claimed reward of
    // 1212: the develop button, the development window's OK and the tutorial development call.
    void DevelopTheColony(Island::IslandScene& scene, std::int64_t colony) {
        auto* info = scene.GetManage()->GetInfoPanel();
        Island::IslandWorldOne* slot = nullptr;
        ASSERT_TRUE(Pump([&] {
            // The governor run uses the same lookup for an island without a governor, so the slot
            // it gives need not be the colony. Comparing the uid keeps the wait going until the
            // right slot is there.
            slot = scene.GetWorld()->GetOneNotAssignedHero();
            return slot && slot->Info() && slot->Info()->uid == colony;
        }, 10s)) << "the world slot of the island being colonised";
        ASSERT_NO_FATAL_FAILURE(TapArrowOn("the island being colonised", &slot->gameObject()));
        ASSERT_TRUE(Pump([&] { return tip->Shown() == "Develop the island."; }, 10s));
        ASSERT_NO_FATAL_FAILURE(TapArrowOn("the develop button", &info->GetView()->BtnDevelopeUpOne()->gameObject()));
        Island::IslandDevelopeWindow* develop = nullptr;
        ASSERT_TRUE(Pump([&] {
            // Looked up again in each poll because the window may not exist before the tap. The
            // cast of a null pointer gives null, so the poll simply goes on.
            develop = dynamic_cast<Island::IslandDevelopeWindow*>(info->GetDevelopeWindow());
            return develop && develop->gameObject().activeInHierarchy();
        }, 10s)) << "the development window opens on the cost";
        ASSERT_TRUE(Pump([&] { return tip->Shown() == "Confirm the development."; }, 10s));
        ASSERT_NO_FATAL_FAILURE(TapArrowOn("the development's OK", &develop->GetView()->m_btnOk->gameObject()));
        // The development call itself completes the tutorial. The two checks after it make sure
        // that it named both the tutorial and this colony.
        ASSERT_TRUE(Pump([&] { return Status(1212) == "C" || Status(1212) == "R"; }, 10s));
        EXPECT_TRUE(Carries("Tutorial_IslandDevelopComplete", "TutorialID=1212"));
        EXPECT_TRUE(Carries("Tutorial_IslandDevelopComplete", "IslandID=" + std::to_string(colony)));
        // The island has gone from "O" to normal in the client's store too, so the map needs no
        // new sign-in to show it as owned.
        EXPECT_EQ(Player::PlayerIsland::Instance().GetInfoOrNull(colony)->status, Player::PlayerIslandStatus::Normal) << "colonised";
        ASSERT_NO_FATAL_FAILURE(ClaimReward(1212, "Develop an island complete"));
        ASSERT_TRUE(Pump([&] { return !Manager()->IsActive(); }, 10s)) << "the sequence ends on the island scene";
        EXPECT_FALSE(Manager()->GetButtonArrow()->IsActive());
        EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::Island));
        ASSERT_NO_FATAL_FAILURE(ExpectIslandScreenUsable(scene));
    }
    // The sample empire at `level`.
    static boost::json::value EmpireAtLevel(int level) {
        auto empire = SampleMember(standin::SampleWorldFolder(), "EmpireInfo");
        empire.as_object()["empire"].as_object()["level"] = level;
        return empire;
    }
};

// The home island's governor is free again: the lobby offers the governor, then the city hall.
struct GovernorStandinTest : SeededIslandStandinTest {
    // The sample hero who governs the home island. Freeing him leaves the island without a
    // governor and also makes sure that there is a free hero to send.
    static constexpr std::int64_t kGovernor = 9004;
    boost::json::object Replies() const override {
        return {{"HeroInfoList", Heroes([](boost::json::object& hero) {
                     if (hero["uid"].to_number<std::int64_t>() != kGovernor) return;
                     // Both fields have to change together: a hero with status "N" but an island
                     // in assign_id would still count as belonging to it.
                     hero["status"] = "N";
                     hero["assign_id"] = 0;
                 })}};
    }
};

// Plays both halves of the governor sequence in one run: 1001 on the island map, then 1002 in the
// building scene. The uids of the island and the hero are noted before each tap, so the call and
// the store can be compared with what was really chosen.
TEST_F(GovernorStandinTest, AnUngovernedIslandGetsAFreeHeroThenItsCityHallIsUpgraded) {
    ASSERT_NO_FATAL_FAILURE(LobbyAfterTheCaptain());
    auto* manager = Manager();
    // Checks the seeding first. If the island still had a governor, the lobby would offer the city
    // hall alone and the failure would show up much later.
    ASSERT_TRUE(Player::PlayerIsland::Instance().IsEmptyAssign()) << "the seeded island has no governor";
    ASSERT_TRUE(Pump([&] { return TutorialManager::IsActiveId(1001); }, 10s));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's island button"));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Island) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
    auto* islandScene = TutorialLinkFromScene::GetLinkOrNull(SceneKind::Island)->GetIsland();
    ASSERT_NE(islandScene, nullptr);

    ASSERT_TRUE(Pump([&] { return tip->Shown() == "Choose an island without a governor."; }, 10s));
    auto* slot = islandScene->GetWorld()->GetOneNotAssignedHero();
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->Info());
    const auto islandUid = slot->Info()->uid;
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the island without a governor", &slot->gameObject()));
    auto* info = islandScene->GetManage()->GetInfoPanel();
    ASSERT_TRUE(Pump([&] { return tip->Shown() == "Tap the governor slot."; }, 10s));
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the governor slot", &info->GetEquipSlot()->gameObject()));
    auto* popup = dynamic_cast<Hero::HeroEquipWindow*>(info->GetHeroEquipPopup());
    ASSERT_NE(popup, nullptr);
    // The popup object exists before it opens, so a non-null pointer says little. The wait is for
    // the window to be active and for its list to hold a free hero.
    ASSERT_TRUE(Pump([&] { return popup->gameObject().activeInHierarchy() && popup->GetOneOrNullWithNotAssign(); }, 10s));
    auto* cell = popup->GetOneOrNullWithNotAssign();
    ASSERT_TRUE(cell->Info());
    const auto heroUid = cell->Info()->uid;
    EXPECT_EQ(cell->Info()->assign_id, 0);
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the first free hero", &cell->gameObject()));
    // Choosing the hero sends nothing yet; the deploy button does, and that call carries the
    // tutorial id.
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the deploy button", &popup->GetView()->DeployButtonOne()->gameObject()));
    ASSERT_TRUE(Pump([&] { return Status(1001) == "C" || Status(1001) == "R"; }, 10s));
    EXPECT_TRUE(Carries("Island_AssignHero", "Tutorial=1001"));
    EXPECT_TRUE(Carries("Island_AssignHero", "IslandID=" + std::to_string(islandUid)));
    const auto governor = Player::PlayerIsland::Instance().FindGovernor(islandUid);
    ASSERT_TRUE(governor) << "the island has its governor in the store";
    // The governor found in the store must be the hero of the tapped cell and not just any hero.
    EXPECT_EQ(governor->uid, heroUid);
    ASSERT_NO_FATAL_FAILURE(ClaimReward(1001, "Island governor complete"));

    // The empire can pay for the city hall, so the same run goes on with it.
    ASSERT_TRUE(Pump([&] { return TutorialManager::IsActiveId(1002); }, 10s));
    auto* visit = info->GetView()->BtnVisitOne();
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the visit button", &visit->gameObject()));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::IslandBuilding) && !SceneLoader::IsLoaded(SceneKind::Island); }, 20s));
    auto* building = TutorialLinkFromScene::GetLinkOrNull(SceneKind::IslandBuilding)->GetBuilding();
    ASSERT_NE(building, nullptr);
    ASSERT_TRUE(Pump([&] { return tip->Shown() == "Choose the city hall."; }, 10s));
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the city hall", &building->GetOwn()->GetCityHall()->gameObject()));
    auto* upgrade = building->GetUpgrade();
    ASSERT_TRUE(Pump([&] { return upgrade->gameObject().activeInHierarchy(); }, 10s));
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the upgrade button", &upgrade->GetView()->BtnOk()->gameObject()));
    ASSERT_TRUE(Pump([&] { return Status(1002) == "C" || Status(1002) == "R"; }, 10s));
    EXPECT_TRUE(Carries("Island_UpgradeBuilding", "Tutorial=1002"));
    ASSERT_NO_FATAL_FAILURE(ClaimReward(1002, "City hall upgrade complete"));

    // Ending the run has to release the arrow, the tip, the touch block and the click lock; one
    // left behind would keep the player from using the building scene.
    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 10s)) << "the sequence ends on the building scene";
    EXPECT_FALSE(manager->GetButtonArrow()->IsActive());
    EXPECT_FALSE(tip->IsActive());
    EXPECT_FALSE(manager->GetTouchblock()->activeInHierarchy());
    EXPECT_FALSE(engine::ButtonClickLock::IsLocked());
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::IslandBuilding));
    const std::vector<std::string> tips = {"5 Choose an island without a governor.", "2 Tap the governor slot.",  "5 These are the island's buildings.",
                                           "5 Choose the city hall.",                "2 Upgrade the city hall.", "2 The upgrade has started.",
                                           "2 Higher buildings produce more."};
    EXPECT_EQ(tip->tips, tips);
    ASSERT_EQ(talk->lines.size(), 2u);
    // Searches for the id and text within the line, so whatever stands before them is left open.
    // The leading space keeps the id from matching the tail of a longer number.
    EXPECT_NE(talk->lines[0].find(" 701604 Let us look after your islands."), std::string::npos) << talk->lines[0];
    EXPECT_NE(talk->lines[1].find(" 701603 Islands work best with a governor."), std::string::npos) << talk->lines[1];
}

// A commander of level 20 with room for more islands: a quick exploration with a telescope, then the
// colonisation of the island it finds.
struct ExplorationStandinTest : SeededIslandStandinTest {
    // Level 20 is the lowest at which exploration is offered, so this run also stands on the edge
    // of that rule.
    boost::json::object Replies() const override { return {{"EmpireInfo", EmpireAtLevel(20)}}; }
};

// Follows one island through its states: the telescope finds it ("F"), the colonisation button
// turns it to "O" and the development makes it normal. The uid read after the find ties the later
// steps to that same island.
TEST_F(ExplorationStandinTest, ATelescopeFindsAnIslandThatIsThenColonised) {
    ASSERT_NO_FATAL_FAILURE(LobbyWithOnlyOpen({1211, 1212}));
    auto* manager = Manager();
    auto& inventory = Player::PlayerInventory::Instance();
    // Read before the run starts, because the sample may already hold telescopes. The grant is
    // then measured as one more than this number.
    const int telescopes = inventory.GetNumberById(Island::IslandDiscoverWindow::QUICK_ITEM_TELESCOPE_ID);
    ASSERT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 5s));
    EXPECT_EQ(manager->GetToast()->Message(), "Find an island");
    EXPECT_TRUE(TutorialManager::IsActiveId(1211));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's island button"));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Island) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
    auto* islandScene = TutorialLinkFromScene::GetLinkOrNull(SceneKind::Island)->GetIsland();
    ASSERT_NE(islandScene, nullptr);
    auto* info = islandScene->GetManage()->GetInfoPanel();

    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the discover button", &islandScene->BtnDiscover()->gameObject()));
    auto* discover = dynamic_cast<Island::IslandDiscoverWindow*>(info->GetDiscoverWindow());
    ASSERT_NE(discover, nullptr);
    ASSERT_TRUE(Pump([&] { return discover->gameObject().activeInHierarchy(); }, 5s)) << "the discovery window opens";
    ASSERT_TRUE(Pump([&] { return tip->Shown() == "Explore quickly with a telescope."; }, 10s));
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the quick exploration", &discover->GetViewDefault()->m_btnExploreQuick->gameObject()));
    // Counted right after the tap and before the telescope is used, since using it could bring the
    // number down again.
    EXPECT_EQ(inventory.GetNumberById(Island::IslandDiscoverWindow::QUICK_ITEM_TELESCOPE_ID), telescopes + 1) << "a telescope is granted";
    auto* telescope = discover->GetViewQuick()->m_ones[1].Get();
    ASSERT_TRUE(Pump([&] { return telescope->gameObject().activeInHierarchy(); }, 5s)) << "the quick panel opens";
    EXPECT_EQ(telescope->m_exploreKind, Network::IslandExploreKind::ITEM1);
    // Asks the server's record and not the client's. The start must have arrived before the
    // telescope is tapped, for the exploration call that follows completes the same tutorial.
    ASSERT_TRUE(Pump([&] { return ServerStatus(1211) == "S"; }, 5s)) << "started before the telescope is offered";
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the telescope", &telescope->m_button->gameObject()));
    ASSERT_TRUE(Pump([&] { return Status(1211) == "C" || Status(1211) == "R"; }, 10s));
    EXPECT_TRUE(Carries("Tutorial_Island_StartExploration", "TutorialID=1211"));
    // The tutorial has an exploration call of its own. Sending the ordinary one as well would
    // explore twice, so its count has to stay at 0.
    EXPECT_EQ(CountMethod("mutation Island_StartExploration 100"), 0) << "not the ordinary exploration";
    const auto found = Player::PlayerIsland::Instance().GetInfosByStatus({Player::PlayerIslandStatus::Find});
    // Exactly one is needed: with two, front() would not tell which island this run found.
    ASSERT_EQ(found.size(), 1u) << "the telescope found one island";
    const auto foundUid = found.front()->uid;
    ASSERT_NO_FATAL_FAILURE(ClaimReward(1211, "Find an island complete"));

    ASSERT_TRUE(Pump([&] { return TutorialManager::IsActiveId(1212); }, 10s));
    ASSERT_TRUE(Pump([&] { return tip->Shown() == "Start colonising the island you found."; }, 10s));
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the colonisation button", &discover->BtnDevelopStart()->gameObject()));
    ASSERT_TRUE(Pump([&] {
        // The island is fetched anew in each poll, as the store may replace its entry; a missing
        // entry counts as not yet.
        const auto island = Player::PlayerIsland::Instance().GetInfoOrNull(foundUid);
        return island && island->status == Player::PlayerIslandStatus::Occupy;
    }, 10s)) << "the found island is being colonised";
    ASSERT_NO_FATAL_FAILURE(DevelopTheColony(*islandScene, foundUid));
    // The text on developing stands at position 2 and the confirmation at 0, which sets this run
    // apart from the one that begins with a colony.
    const std::vector<std::string> tips = {"2 Explore quickly with a telescope.", "1 Start colonising the island you found.", "2 Develop the island.",
                                           "0 Confirm the development.", "2 The island grows with every step."};
    EXPECT_EQ(tip->tips, tips);
    ASSERT_EQ(talk->lines.size(), 1u);
    EXPECT_NE(talk->lines[0].find(" 701618 There are more islands out there."), std::string::npos) << talk->lines[0];
}

// An island half colonised: the colonisation alone is offered, and it goes from the island's world slot
// straight to the develop button.
struct ColonisationStandinTest : SeededIslandStandinTest {
    // The uid of the island added to the sample's list, used again in the test to recognise its
    // slot and its development call.
    static constexpr std::int64_t kColony = 6190;
    boost::json::object Replies() const override {
        auto islands = SampleMember(standin::SampleWorldFolder(), "IslandInfoList");
        // Status "O" is what matters: it closes the exploration and opens the colonisation. The
        // island is appended, so those of the sample keep their order.
        islands.as_object()["island"].as_array().push_back(boost::json::object{
            {"uid", kColony}, {"name", "Amber Atoll"}, {"status", "O"}, {"slot_index", 1}, {"max_size", 20}, {"cur_size", 4}, {"env", 2},
            {"env_rate", 15}, {"degree", 3}, {"remain_time", 0}, {"b_0", 0}, {"b_1", 0}, {"b_2", 0}, {"b_3", 0}, {"b_4", 0}, {"b_5", 0}});
        return {{"EmpireInfo", EmpireAtLevel(20)}, {"IslandInfoList", islands}};
    }
};

// Both ids are open, yet the run starts at 1212, because an island in status "O" rules the
// exploration out. It therefore has no telescope, no reward for 1211 and no colonisation button.
TEST_F(ColonisationStandinTest, TheIslandBeingColonisedIsDevelopedToTheEnd) {
    ASSERT_NO_FATAL_FAILURE(LobbyWithOnlyOpen({1211, 1212}));
    auto* manager = Manager();
    ASSERT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 5s));
    EXPECT_EQ(manager->GetToast()->Message(), "Develop an island") << "not the exploration while an island is colonised";
    EXPECT_TRUE(TutorialManager::IsActiveId(1212));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's island button"));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Island) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
    auto* islandScene = TutorialLinkFromScene::GetLinkOrNull(SceneKind::Island)->GetIsland();
    ASSERT_NE(islandScene, nullptr);
    ASSERT_NO_FATAL_FAILURE(DevelopTheColony(*islandScene, kColony));
    // Holds for the whole run, as the count is taken after the sequence has ended.
    EXPECT_EQ(CountMethod("mutation Tutorial_Start 100"), 0) << "the colonisation sends no start";
    // The first two texts also occur in the telescope run, but there they stand at 2 and 0 and
    // here both stand at 1.
    const std::vector<std::string> tips = {"1 Develop the island.", "1 Confirm the development.", "2 The island grows with every step."};
    EXPECT_EQ(tip->tips, tips);
    EXPECT_TRUE(talk->lines.empty()) << "the colonisation alone has no talk";
}

// An island found before: the telescope's find would replace it, so the player is asked first, and the
// exploration that answer sends is the ordinary one, 1212 being the active id by then.
struct ExplorationOverAFoundIslandTest : SeededIslandStandinTest {
    // The uid of an island that is already in status "F". Found islands do not count towards the
    // maximum, so the exploration is still offered.
    static constexpr std::int64_t kFound = 6190;
    boost::json::object Replies() const override {
        auto islands = SampleMember(standin::SampleWorldFolder(), "IslandInfoList");
        islands.as_object()["island"].as_array().push_back(boost::json::object{
            {"uid", kFound}, {"name", "Frost Key"}, {"status", "F"}, {"slot_index", 0}, {"max_size", 12}, {"cur_size", 0}, {"env", 3},
            {"env_rate", 5}, {"degree", 1}, {"remain_time", 0}, {"b_0", 0}, {"b_1", 0}, {"b_2", 0}, {"b_3", 0}, {"b_4", 0}, {"b_5", 0}});
        return {{"EmpireInfo", EmpireAtLevel(20)}, {"IslandInfoList", islands}};
    }
};

// Covers the branch in which the telescope tap opens a question and sends nothing. The sequence
// moves on to 1212 while the question is open, so the answer sends the ordinary exploration, and
// 1211 stays open although an island is found. The player then settles which of two found islands
// to keep and colonises that one.
TEST_F(ExplorationOverAFoundIslandTest, TheOverwriteQuestionIsAnsweredAndTheFindIsNotTheTutorials) {
    ASSERT_NO_FATAL_FAILURE(LobbyWithOnlyOpen({1211, 1212}));
    auto* manager = Manager();
    ASSERT_TRUE(Pump([&] { return TutorialManager::IsActiveId(1211); }, 10s));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's island button"));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Island) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
    auto* islandScene = TutorialLinkFromScene::GetLinkOrNull(SceneKind::Island)->GetIsland();
    auto* info = islandScene->GetManage()->GetInfoPanel();
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the discover button", &islandScene->BtnDiscover()->gameObject()));
    Island::IslandDiscoverWindow* discover = nullptr;
    ASSERT_TRUE(Pump([&] {
        discover = dynamic_cast<Island::IslandDiscoverWindow*>(info->GetDiscoverWindow());
        return discover && discover->gameObject().activeInHierarchy();
    }, 5s));
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the quick exploration", &discover->GetViewDefault()->m_btnExploreQuick->gameObject()));
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the telescope", &discover->GetViewQuick()->m_ones[1]->m_button->gameObject()));
    auto* dialog = GameCommon::Instance()->GetDlgConfirm().Get<DialogConfirm>();
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }, 5s)) << "the overwrite question";
    EXPECT_EQ(CountMethod("mutation Tutorial_Island_StartExploration 100"), 0) << "nothing is sent before the answer";
    // Has to be reached before OK is tapped: the active id at the time of the answer decides which
    // of the two exploration calls is sent.
    ASSERT_TRUE(Pump([&] { return TutorialManager::IsActiveId(1212); }, 10s));
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the question's OK", &dialog->GetBtnOk()->gameObject()));
    ASSERT_TRUE(Pump([&] { return CountMethod("mutation Island_StartExploration 100") == 1; }, 10s)) << "the ordinary exploration";
    EXPECT_EQ(CountMethod("mutation Tutorial_Island_StartExploration 100"), 0);
    // Read after the ordinary exploration has gone out, to show that it does not count as the
    // tutorial's. The reward dialog must stay closed for the same reason.
    EXPECT_EQ(Status(1211), "N") << "this run does not complete the exploration";
    EXPECT_FALSE(manager->GetDlgReward()->IsShow());
    // Two islands found: the comparison asks which to keep, and its Yes is pointed at.
    auto* compare = discover->GetCompareWindow();
    ASSERT_TRUE(Pump([&] {
        // Fetched again in each poll, since the window may be created only once the second island
        // has been found.
        compare = discover->GetCompareWindow();
        return compare && compare->gameObject().activeInHierarchy();
    }, 5s)) << "the comparison of the two found islands";
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the comparison's Yes", &compare->GetView()->YesButtonOne()->gameObject()));
    // The store goes from two found islands back to one, which shows that the choice took effect
    // before the colonisation begins.
    ASSERT_TRUE(Pump([&] { return Player::PlayerIsland::Instance().FindCountByStatus(Player::PlayerIslandStatus::Find) == 1; }, 10s))
        << "one found island is kept";
    ASSERT_TRUE(Pump([&] { return tip->Shown() == "Start colonising the island you found."; }, 10s));
    ASSERT_NO_FATAL_FAILURE(TapArrowOn("the colonisation button", &discover->BtnDevelopStart()->gameObject()));
    Player::PlayerIsland::InfoPtr colony;
    // Either island may have been kept, so the colony is looked up by its status and its uid is
    // not assumed to be kFound. The pointer is checked as well because it is used right below.
    ASSERT_TRUE(Pump([&] { return Player::PlayerIsland::Instance().FindInfoByStatus(Player::PlayerIslandStatus::Occupy, colony) && colony; }, 10s));
    ASSERT_NO_FATAL_FAILURE(DevelopTheColony(*islandScene, colony->uid));
    // Still true after 1212 has been finished and claimed: completing the second id does not close
    // the first.
    EXPECT_EQ(Status(1211), "N") << "left for a later run";
}

} // namespace
} // namespace tutorialtest
