/*
 * Runs the building scene as a player would meet it, against a test server that replies from a
 * sample world. EnterBuildingScene signs in, selects the home island, changes the scene and waits
 * until input is accepted; a test then taps buildings and presses buttons. A tap on a building
 * first asks the server for the cost, and the upgrade window opens after that reply. Tests count
 * the calls in the server's log by kind, name and status, where 100 is a call that succeeded and
 * 2500 one that was refused, and compare them with the player's island record and the texts on
 * screen.
 */
#include "IslandWorld.h"

#include "core/FakeScene.h"
#include "core/GameController.h"
#include "island/BuildingInfoPanelWindow.h"
#include "island/BuildingScene.h"
#include "island/BuildingUpgradeWindow.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerSelect.h"
#include "popups/LevelUpUserPanel.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/input/Camera.h"

namespace islandtest {
namespace {

using Norvik::Island::BuildingOne;
using Norvik::Island::BuildingScene;
using Norvik::Player::PlayerSelect;

// One colonised island in the sample world: a volcano island with its buildings at levels 9, 0, 29, 1,
// 10 and 2 and a gold stock a quarter full.
constexpr const char* kHomeIsland = R"({"IslandInfoList": {"island": [
  {"uid": 777, "name": "Home", "status": "N", "max_size": 15, "cur_size": 10, "env": 4, "env_rate": 20, "degree": 3,
   "b_0": 9, "b_1": 0, "b_2": 29, "b_3": 1, "b_4": 10, "b_5": 2,
   "b_0_take_cur": 30000, "b_0_take_min": 60000, "b_0_take_max": 120000}]}})";

// Adds the way into the building scene and the tap on a building to the shared island world. The
// server is started inside EnterBuildingScene, because the replies and the methods to refuse
// differ from test to test.
class BuildingSceneTest : public IslandWorldTest {
protected:
    // Signs in to the world with the home island, selects it and changes to the building scene the way
    // the island detail window does.
    BuildingScene* EnterBuildingScene(std::initializer_list<const char*> removed = {}, const std::string& upgradeReply = {}) {
        std::string replies = kHomeIsland;
        // Drops the last character of the home island JSON, its outer closing brace, adds the
        // upgrade reply as another member and closes the object again. That constant must
        // therefore end in the brace, without trailing whitespace.
        if (!upgradeReply.empty()) replies = replies.substr(0, replies.size() - 1) + R"(, "Island_UpgradeBuilding": )" + upgradeReply + "}";
        StartServer(WorldWith(removed, replies));
        SignIn();
        auto home = Norvik::Player::PlayerIsland::Instance().GetInfoOrNull(777);
        if (!home) {
            // ASSERT macros cannot be used in a function that returns a value, so the failure is
            // recorded and null returned. Callers check for null before they go on.
            ADD_FAILURE() << "the sample island did not arrive";
            return nullptr;
        }
        // The selection must be in place before the scene changes, because the building scene
        // shows whatever island is selected.
        PlayerSelect::Instance().Island.SetValue(home);
        // Lets the scene change started by signing in finish first, since the controller can
        // refuse a new one.
        Pump([] { return !Norvik::GameController::Instance()->IsChangingScene(); });
        auto* lobby = Norvik::SceneLoader::GetSceneByEnum(Norvik::SceneKind::Main);
        auto& from = lobby->CreateObject("IslandSceneStandIn").AddComponent<Norvik::FakeScene>(Norvik::SceneKind::Main);
        if (!Norvik::GameController::Instance()->ChangeSceneAsync(from, Norvik::SceneKind::IslandBuilding)) {
            ADD_FAILURE() << "the scene change was refused";
            return nullptr;
        }
        BuildingScene* scene = nullptr;
        Pump([&] {
            scene = World().FindObjectOfType<BuildingScene>();
            // Finding the scene object is not enough. It must also be the active scene with its
            // own root switched on, the click lock must be released and the back button usable, or
            // the first tap of a test could come too early.
            return scene && Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::IslandBuilding) && scene->GetOwn()->gameObject().activeSelf() &&
                   !engine::ButtonClickLock::IsLocked() && Norvik::GameController::Instance()->UseBackButton();
        });
        Settle();
        return scene;
    }

    // A tap on the screen where the building stands.
    void TapBuilding(BuildingScene& scene, BuildingOne& one) {
        auto* camera = scene.GetOwn()->m_camera.Get();
        // Buildings stand in the world and not on the canvas, so the tap point is the building's
        // position projected through the scene's camera.
        const auto screen = camera->WorldToScreenPoint(one.transform().position());
        engine::testing::TapAt(World(), {screen.x, screen.y});
    }
    static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string("<none>"); }
};

TEST_F(BuildingSceneTest, PicturesFollowTheLevelAndTheRefineryLoadsItsOwn) {
    // Choosing a picture depends on the four names and the level alone, so a bare object without a
    // scene is enough.
    BuildingOne one;
    one.m_zero = "zero";
    one.m_1st = "first";
    one.m_2nd = "second";
    one.m_3rd = "third";
    struct Case {
        int level;
        const char* expected;
    } cases[] = {{-1, "zero"}, {0, "zero"}, {1, "first"}, {9, "first"}, {10, "second"}, {29, "second"}, {30, "third"}, {99, "third"}};
    // The picture changes at levels 1, 10 and 30. Both sides of each step are listed, and a
    // negative level is treated like 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(one.PictureOf(c.level), c.expected);
    }
    // The number is padded to two digits, so 2 becomes 02 and 12 stays as it is.
    EXPECT_EQ(BuildingOne::RefinerySpriteId(2), "island/island_refinery_02");
    EXPECT_EQ(BuildingOne::RefinerySpriteId(12), "island/island_refinery_12");
}

TEST_F(BuildingSceneTest, TheSceneScalesToTheScreenWithinItsBounds) {
    struct Case {
        const char* name;
        // The scale is the screen width over the background width, kept between 1.0 and 1.2: 1000
        // over 500 would be 2 and becomes 1.2, while 800 over 1000 is raised to 1.0. A background
        // width of 0 returns 0 without dividing.
        float screen, background, expected;
    } cases[] = {{"twice as wide", 1000, 500, 1.2f}, {"narrower", 800, 1000, 1.0f}, {"between", 1100, 1000, 1.1f}, {"no background", 1000, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(Norvik::Island::BuildingScale::ScaleFor(c.screen, c.background), c.expected);
    }
}

TEST_F(BuildingSceneTest, ShowsTheSelectedIslandAndUpgradesATappedBuilding) {
    auto* scene = EnterBuildingScene();
    ASSERT_NE(scene, nullptr);
    auto& view = *scene->GetView();
    auto& cityHall = *view.m_cityHall.Get();
    EXPECT_EQ(Text(cityHall.m_view->m_level), "Lv 9");
    EXPECT_EQ(cityHall.m_view->m_building->sprite, cityHall.m_1st);
    EXPECT_EQ(view.m_mine->m_view->m_building->sprite, view.m_mine->m_zero);
    // Level 29 is the last level with the second picture, and the shipyard's level 10 is the
    // first.
    EXPECT_EQ(view.m_powerCore->m_view->m_building->sprite, view.m_powerCore->m_2nd);
    EXPECT_EQ(view.m_shipYard->m_view->m_building->sprite, view.m_shipYard->m_2nd);
    // Exactly the volcano background may be on, so the others are checked to be off as well.
    for (const auto& bg : view.m_bgDatas) {
        SCOPED_TRACE(static_cast<int>(bg.kind));
        EXPECT_EQ(bg.bg->activeSelf(), bg.kind == Norvik::IslandEnvironment::Kind::Volcano);
    }
    auto* upgrade = scene->GetUpgrade();
    EXPECT_FALSE(upgrade->IsShow());

    TapBuilding(*scene, cityHall);
    // The window waits for the cost reply, so the test has to let the request finish before it
    // reads any text.
    ASSERT_TRUE(Settle([&] { return upgrade->IsShow(); }));
    EXPECT_EQ(CountMethod("query IslandCost_UpgradeBuilding 100"), 1);
    auto& up = *upgrade->GetView();
    EXPECT_EQ(Text(up.m_title), "City hall btn_upgrade");
    EXPECT_EQ(Text(up.m_curLevel), "popup_info_lv9");
    EXPECT_EQ(Text(up.m_nextLevel), "popup_info_lv10");
    EXPECT_EQ(Text(up.m_costGold.number), "1,005");
    EXPECT_EQ(Text(up.m_costMineral.number), "600");
    EXPECT_EQ(Text(up.m_costAp.number), "3");
    EXPECT_TRUE(up.BtnOk()->Button()->interactable());

    ASSERT_TRUE(Press(up.BtnOk()));
    // Waits for the player's island record and not for a label, because the texts and pictures
    // checked next are drawn from it.
    ASSERT_TRUE(Settle([] { return Norvik::Player::PlayerIsland::Instance().GetInfoOrNull(777)->b_0 == 10; }));
    EXPECT_EQ(Text(cityHall.m_view->m_level), "Lv 10");
    // Going from 9 to 10 crosses a picture step, so this one upgrade covers the new level text and
    // the new picture together.
    EXPECT_EQ(cityHall.m_view->m_building->sprite, cityHall.m_2nd);
    EXPECT_TRUE(cityHall.Fx()->gameObject().activeSelf()) << "level 10 plays the upgrade effect";
    EXPECT_TRUE(Toasted("toast_result_upgrade"));
    // The window stays with the following level and the cost the reply named.
    EXPECT_TRUE(upgrade->IsShow());
    EXPECT_EQ(Text(up.m_curLevel), "popup_info_lv10");
    EXPECT_EQ(Text(up.m_costGold.number), "1,500");
    EXPECT_EQ(CountMethod("mutation Island_UpgradeBuilding 100"), 1);

    // Cancel closes it.
    ASSERT_TRUE(Press(up.BtnCancel()));
    // Closing is not immediate, so the test keeps the world running until the window reports that
    // it is hidden.
    EXPECT_TRUE(Pump([&] { return !upgrade->IsShow(); }));
}

TEST_F(BuildingSceneTest, ATapOnAPanelDoesNotSelectTheBuildingBehindIt) {
    auto* scene = EnterBuildingScene();
    ASSERT_NE(scene, nullptr);
    auto& cityHall = *scene->GetView()->m_cityHall.Get();
    // Lay the info panel over the city hall, then tap there.
    auto* camera = scene->GetOwn()->m_camera.Get();
    const auto screen = camera->WorldToScreenPoint(cityHall.transform().position());
    auto* panel = scene->GetInfo()->gameObject().rectTransform();
    const auto here = engine::testing::ScreenCenterOf(scene->GetInfo()->gameObject());
    // Moves the panel by the distance between its screen centre and the building's screen point,
    // which puts its centre over the city hall. The sum mixes screen pixels with canvas units, so
    // it depends on the two being equal in this world.
    panel->SetAnchoredPosition(panel->anchoredPosition() + engine::Vector2{screen.x - here.x, screen.y - here.y});
    // One step lets the moved panel take effect before the tap is aimed at it.
    World().Step();
    TapBuilding(*scene, cityHall);
    Settle();
    // Without a cost query the building was not selected at all; checking the window alone would
    // miss a request that was sent but not yet answered.
    EXPECT_EQ(CountMethod("query IslandCost_UpgradeBuilding 100"), 0);
    EXPECT_FALSE(scene->GetUpgrade()->IsShow());
}

TEST_F(BuildingSceneTest, ARefusedCostQueryOpensTheWindowWithZeroCostsWhoseOkOnlyCloses) {
    // The named method is taken out of the server's world, so the cost query is refused with
    // status 2500.
    auto* scene = EnterBuildingScene({"IslandCost_UpgradeBuilding"});
    ASSERT_NE(scene, nullptr);
    auto* upgrade = scene->GetUpgrade();
    // The mine is at level 0, so the window speaks of constructing instead of upgrading and has no
    // current picture to show.
    TapBuilding(*scene, *scene->GetView()->m_mine.Get());
    ASSERT_TRUE(Settle([&] { return upgrade->IsShow(); }));
    auto& up = *upgrade->GetView();
    EXPECT_EQ(Text(up.m_title), "info_building_construct");
    EXPECT_EQ(Text(up.m_costGold.number), "0");
    EXPECT_FALSE(up.m_curIcon->gameObject().activeSelf()) << "level 0 has no current picture";
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(Norvik::Network::ToStatus(2500))));
    // With no cost known, OK must send nothing; it closes the window and the mine stays at level
    // 0.
    ASSERT_TRUE(Press(up.BtnOk()));
    EXPECT_TRUE(Pump([&] { return !upgrade->IsShow(); }));
    Settle();
    EXPECT_EQ(CountMethod("mutation Island_UpgradeBuilding 100"), 0);
    EXPECT_EQ(Norvik::Player::PlayerIsland::Instance().GetInfoOrNull(777)->b_1, 0);
}

TEST_F(BuildingSceneTest, ARefusedUpgradeLeavesTheLevelAndTellsTwice) {
    // Here the cost query still succeeds and the mutation alone is refused, so the window opens
    // normally and the failure comes after OK.
    auto* scene = EnterBuildingScene({"Island_UpgradeBuilding"});
    ASSERT_NE(scene, nullptr);
    auto* upgrade = scene->GetUpgrade();
    TapBuilding(*scene, *scene->GetView()->m_cityHall.Get());
    ASSERT_TRUE(Settle([&] { return upgrade->IsShow(); }));
    ASSERT_TRUE(Press(upgrade->GetView()->BtnOk()));
    ASSERT_TRUE(Settle([&] { return CountMethod("mutation Island_UpgradeBuilding 2500") == 1; }));
    EXPECT_EQ(Norvik::Player::PlayerIsland::Instance().GetInfoOrNull(777)->b_0, 9);
    EXPECT_TRUE(upgrade->IsShow());
    // The two messages are the text of the refused status and a separate one about missing
    // resources. The window stays open under them.
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(Norvik::Network::ToStatus(2500))));
    EXPECT_TRUE(Toasted("popup_msg_notenough_resource"));
}

TEST_F(BuildingSceneTest, ARiseOfTheEmpireLevelClosesTheWindowForTheLevelUpPanel) {
    struct Case {
        const char* name;
        const char* reply;
        bool celebrates;
    } cases[] = {{"with a next cost", R"({"next_cost": {"gold": 1, "mineral": 1, "a_point": 1}, "empire": {"level": 6}})", true},
                 {"without a next cost", R"({"empire": {"level": 6}})", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh server with its own reply. Googletest has already run SetUp once
        // and will run TearDown at the end, so tearing down first keeps the calls in pairs.
        TearDown();
        SetUp();
        auto* scene = EnterBuildingScene({}, c.reply);
        ASSERT_NE(scene, nullptr);
        // Set after the scene is entered and before the upgrade, so that the reply's level 6
        // counts as a rise from 5.
        Norvik::Player::PlayerSelect::Instance().EmpireLevel = 5;
        auto* upgrade = scene->GetUpgrade();
        TapBuilding(*scene, *scene->GetView()->m_cityHall.Get());
        ASSERT_TRUE(Settle([&] { return upgrade->IsShow(); }));
        ASSERT_TRUE(Press(upgrade->GetView()->BtnOk()));
        ASSERT_TRUE(Settle([] { return Norvik::Player::PlayerIsland::Instance().GetInfoOrNull(777)->b_0 == 10; }));
        World().Step(5);
        EXPECT_FALSE(upgrade->IsShow());
        auto* panel = Norvik::GameCommon::Instance()->GetLevelPanel().Get<Norvik::Popups::LevelUpUserPanel>();
        ASSERT_NE(panel, nullptr);
        // The window closes in both cases, but the level-up panel appears only when the reply also
        // carries a next cost.
        EXPECT_EQ(panel->Background()->activeSelf(), c.celebrates);
    }
}

TEST_F(BuildingSceneTest, HarvestAsksFirstThenEmptiesTheStocks) {
    auto* scene = EnterBuildingScene();
    ASSERT_NE(scene, nullptr);
    auto& panel = *scene->GetInfo()->GetView();
    // Row index 3 is the gold stock: 120000 minus 30000 leaves 90 seconds.
    EXPECT_EQ(Text(panel.m_resItems[3]->timer), "00:01:30");
    ASSERT_TRUE(Press(panel.HarvestButton()));
    World().Step(3);
    auto* dialog = Dialog();
    ASSERT_NE(dialog, nullptr) << "an island without a governor goes to the confirmation";
    // Opening the dialog must not send the harvest yet; the request belongs to its OK button.
    EXPECT_EQ(CountMethod("mutation Island_TakeResourceAll 100"), 0);
    ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnOk()->Button()));
    ASSERT_TRUE(Settle([&] { return CountMethod("mutation Island_TakeResourceAll 100") == 1; }));
    EXPECT_EQ(Norvik::Player::PlayerIsland::Instance().GetInfoOrNull(777)->b_0_take_cur, 0);
    // With the stock back at 0 the whole 120000 is still to come, which reads as two minutes.
    EXPECT_EQ(Text(panel.m_resItems[3]->timer), "00:02:00");
    EXPECT_TRUE(Toasted("toast_msg_pickupall"));
}

} // namespace
} // namespace islandtest
