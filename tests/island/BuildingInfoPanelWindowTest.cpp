/*
 * Checks the panels beside the building view: the stock rows with their timers, the scale of the
 * grade frames, the governor panel and the list of islands. The tests put records into the player
 * stores, call the panel's update method by hand and read the labels and colours that result. The
 * governor panel also depends on the selected island, which must be set before its update. Stock
 * amounts are milliseconds of production, so a row's timer is the distance from the current amount
 * to the cap.
 */
#include "popups/PopupFixture.h"

#include "island/BuildingInfoPanelWindow.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroInfo.h"
#include "player/PlayerSelect.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace {

using Norvik::Island::BuildingHeroInfo;
using Norvik::Island::BuildingInfoPanelWindow;
using Norvik::Island::BuildingIslandInfo;
using Norvik::Player::PlayerIsland;
using Norvik::Player::PlayerIslandInfo;
using Norvik::Player::PlayerSelect;

constexpr engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1}, kYellow{1, 0.92f, 0.016f, 1};

struct BuildingInfoPanelWindowTest : popuptest::PopupFixture {
    // Returns the same shared record it hands to the store, so a test can fill in further fields
    // before it updates a panel. The stock fields are left at their defaults, which the test of
    // the uncapped gold stock relies on.
    static std::shared_ptr<PlayerIslandInfo> AddIsland(std::int64_t uid, const char* status, const char* name) {
        auto island = std::make_shared<PlayerIslandInfo>();
        island->uid = uid;
        island->status = status;
        island->name = name;
        island->max_size = 12;
        island->degree = 6;
        PlayerIsland::Instance().AddInfo(island);
        return island;
    }
};

TEST_F(BuildingInfoPanelWindowTest, AStockRowShowsTimeLeftFillAndColours) {
    auto& panel = BuildingInfoPanelWindow::Create(*scene, canvasObject);
    world.Step();
    auto& view = *panel.GetView();
    struct Case {
        const char* name;
        std::int64_t min, max, cur;
        const char* timer;
        engine::Color timerColor;
        float fill;
        engine::Color gage;
    } cases[] = {
        {"filling below the minimum", 60000, 120000, 30000, "00:01:30", kYellow, 0.25f, kYellow},
        {"ready to harvest", 60000, 120000, 60000, "00:01:00", kWhite, 0.5f, kGreen},
        {"full", 60000, 120000, 120000, "FULL", kRed, 1.0f, kRed},
        {"over full", 60000, 120000, 130000, "FULL", kRed, 1.0f, kRed},
        {"no cap", 60000, 0, 30000, "", kWhite, 0.0f, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows are numbered from 1 in this call, so row 4 is index 3 in the view. The cases share
        // that one row, which means each call has to set the text, fill and both colours anew.
        view.SetResItem(4, c.min, c.max, c.cur);
        auto& item = *view.m_resItems[3].Get();
        EXPECT_EQ(item.timer->text(), c.timer);
        EXPECT_EQ(item.timer->color(), c.timerColor);
        EXPECT_FLOAT_EQ(item.gage->fillAmount(), c.fill);
        EXPECT_EQ(item.gage->color(), c.gage);
    }
}

TEST_F(BuildingInfoPanelWindowTest, AnIslandWithoutACapOnItsGoldStockShowsEveryRowEmpty) {
    auto& panel = BuildingInfoPanelWindow::Create(*scene, canvasObject);
    world.Step();
    auto island = AddIsland(5, "N", "Bare");
    // This stock is half full and would show a timer by itself. It stays empty because the cap of
    // the gold stock, b_0_take_max, was not set, and that cap decides for all five rows.
    island->b_1_take_cur = 10000;
    island->b_1_take_max = 20000;
    panel.UpdateIsland(island);
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(panel.GetView()->m_resItems[static_cast<size_t>(row)]->timer->text(), "");
        EXPECT_EQ(panel.GetView()->m_resItems[static_cast<size_t>(row)]->gage->color(), kRed);
    }
}

TEST_F(BuildingInfoPanelWindowTest, GradeFramesScaleByTheirIndex) {
    struct Case {
        int index;
        // Index 5 is the one listed case with different factors for width and height. An index
        // without a scale gives no value rather than a default of 1.
        std::optional<engine::Vector2> expected;
    } cases[] = {{0, engine::Vector2{0.66f, 0.66f}}, {2, engine::Vector2{1.1486f * 0.6f, 1.1486f * 0.6f}}, {5, engine::Vector2{0.6f, 0.66f}},
                 {7, engine::Vector2{0.54f, 0.54f}}, {8, std::nullopt}, {999, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const auto scale = Norvik::Island::GradeFrameScale(c.index);
        // Stops the test on a mismatch, so the expected value can be read below without a check of
        // its own.
        ASSERT_EQ(scale.has_value(), c.expected.has_value());
        if (scale) {
            EXPECT_NEAR(scale->x, c.expected->x, 1e-5);
            EXPECT_NEAR(scale->y, c.expected->y, 1e-5);
        }
    }
}

TEST_F(BuildingInfoPanelWindowTest, TheGovernorPanelFollowsTheIslandsGovernor) {
    auto& hero = BuildingHeroInfo::Create(*scene, canvasObject);
    world.Step();
    auto island = AddIsland(7, "N", "Home");
    PlayerSelect::Instance().Island.SetValue(island);
    hero.InfoUpdate();
    EXPECT_FALSE(hero.gameObject().activeSelf()) << "no governor, no panel";

    auto governor = std::make_shared<Norvik::Player::PlayerHeroInfo>();
    governor->uid = 31;
    governor->img_idx = 4;
    governor->status = std::string(Norvik::Player::PlayerHeroStatus::Island);
    // A hero counts as governor here with the Island status and an assign_id equal to the uid of
    // the selected island, which is 7.
    governor->assign_id = 7;
    governor->level = 8;
    governor->govern = 77;
    Norvik::Player::PlayerHero::Instance().AddInfo(governor);
    hero.InfoUpdate();
    EXPECT_TRUE(hero.gameObject().activeSelf());
    EXPECT_EQ(hero.sHeroImageId, 4);
    EXPECT_EQ(hero.m_HeroLevel->text(), "Lv 8");
    EXPECT_EQ(hero.m_HeroStatusGovValue->text(), "77");
}

TEST_F(BuildingInfoPanelWindowTest, TheIslandListShowsOwnedIslandsOrOnlyTheArrow) {
    auto& info = BuildingIslandInfo::Create(*scene, canvasObject);
    world.Step();
    // Status "F" does not count as owned, so this island adds no cell and the arrow stays. "N" and
    // "O" below do count.
    AddIsland(1, "F", "Found");
    info.SortUpdate();
    EXPECT_TRUE(info.m_IslandArrowIcon->activeSelf());
    EXPECT_EQ(info.m_simpleinfoContents->childCount(), 1u) << "only the template";

    AddIsland(2, "N", "Home");
    AddIsland(3, "O", "Colony");
    info.SortUpdate();
    // Updating twice must not add cells again: the template plus two islands stays at three
    // children.
    info.SortUpdate();
    EXPECT_FALSE(info.m_IslandArrowIcon->activeSelf());
    ASSERT_EQ(info.m_simpleinfoContents->childCount(), 3u) << "cells are reused, one per island";
    // Child 0 is the template, so index 2 is the second owned island.
    auto* second = info.m_simpleinfoContents->GetChild(2)->GetComponent<Norvik::Island::BuildingIslandSimpleInfo>();
    EXPECT_EQ(second->m_IslandTitle->text(), "Colony");
    // The level label shows the island's max_size, set to 12 in AddIsland.
    EXPECT_EQ(second->m_IslandLevel->text(), "12");
    EXPECT_TRUE(second->gameObject().activeSelf());
}

} // namespace
