// The raid list over the stand-in server: two raids found by others (one with 61 s left and no total ship
// count) and one of the player's own, listed third by the server.
#include "WarModeFixture.h"

#include "war/WarCampaignTarget.h"
#include "war/WarRaidScene.h"

#include "core/GameCommon.h"
#include "core/ResourceSingle.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/ui/Graphic.h"

namespace wartest {

using namespace Norvik::War;

// Fixture for the filled raid list. Tests reach a cell by going from the scene to its raid window
// and on to m_oneArray, so Cell(i) counts by the order on screen, not by the order of the seed.
class WarRaidSceneTest : public WarModeTest {
protected:
    // Each seeded raid carries its own edge. 601 is an ordinary raid, 602 has 61000 ms left and a
    // total of zero, and 603 belongs to the player, has request time left and a finder name with
    // markup in it.
    std::string Seed() const override {
        return R"({"WarModesSeed": {"raids": [
          {"uid": 601, "raid_id": 7, "finder": "Captain Rook", "remain_time": 7200000, "remain_num": 60, "total_num": 99, "mine": false,
           "request_time": 0, "request": false, "status": "P"},
          {"uid": 602, "raid_id": 7, "finder": "Old Salt", "remain_time": 61000, "remain_num": 5, "total_num": 0, "mine": false,
           "request_time": 0, "request": false, "status": "P"},
          {"uid": 603, "raid_id": 7, "finder": "<color=red>Me</color>", "remain_time": 3600000, "remain_num": 99, "total_num": 99,
           "mine": true, "request_time": 600000, "request": true, "status": "P"}],
          "raid_history": [
          {"hero_img_id": 1, "rank": 1, "name": "Captain Rook", "level": 31, "attack_count": 4, "total_damage": 125000},
          {"hero_img_id": 2, "rank": 2, "name": "Old Salt", "level": 30, "attack_count": 2, "total_damage": 48000}]}})";
    }
    WarRaidScene* Scene() { return World().FindObjectOfType<WarRaidScene>(); }
    // Window() and Cell() dereference without a check, so EnterRaid must have succeeded first.
    // Cell(i) looks the cell up anew at each call: once a raid leaves the list, the same index
    // gives another raid.
    WarRaidApostleWindow& Window() { return *Scene()->GetApostle(); }
    WarRaidApostleOne& Cell(int i) { return *Window().m_oneArray[i].Get(); }
    void EnterRaid() {
        Enter(Norvik::SceneKind::WarRaid);
        ASSERT_TRUE(Pump([&] { return Scene() && Scene()->IsShown(); }));
        World().Step(2);
    }
    static Norvik::DialogConfirm* Dialog() { return Norvik::GameCommon::Instance()->GetDlgConfirm().Get<Norvik::DialogConfirm>(); }
};

// The seed order 601, 602, 603 must come out as 603, 601, 602: the own raid moves to the front and
// the others keep their order.
TEST_F(WarRaidSceneTest, OwnRaidFirstAndTheLastMinuteHolds) {
    EnterRaid();
    ASSERT_EQ(Window().m_oneArray.size(), 3u);
    EXPECT_EQ(Cell(0).m_info->uid, 603);
    EXPECT_EQ(Cell(1).m_info->uid, 601);
    EXPECT_EQ(Cell(2).m_info->uid, 602);
    EXPECT_FALSE(Shown(Window().m_emptyBox));
    // Outside names reach the label escaped.
    EXPECT_NE(TextOf(Cell(0).m_view->m_userName), "<color=red>Me</color>");
    EXPECT_EQ(TextOf(Cell(1).m_view->m_apostleName), "Leviathan");
    EXPECT_TRUE(Cell(0).m_view->m_btnGiveUp->gameObject().activeInHierarchy());
    EXPECT_TRUE(Cell(0).m_view->m_btnRequestHelp->gameObject().activeInHierarchy());
    EXPECT_FALSE(Cell(1).m_view->m_btnGiveUp->gameObject().activeInHierarchy()) << "another player's raid";
    EXPECT_FALSE(Cell(1).m_view->m_btnRequestHelp->gameObject().activeInHierarchy());
    EXPECT_EQ(TextOf(Cell(1).m_view->m_apostleHP), "60/99");
    EXPECT_NEAR(Cell(1).m_view->m_apostleGauge->fillAmount(), 60.0f / 99, 1e-5);
    // The label prints the raw numbers even with a total of zero; the gauge takes 0 instead of
    // dividing by it.
    EXPECT_EQ(TextOf(Cell(2).m_view->m_apostleHP), "5/0");
    EXPECT_EQ(Cell(2).m_view->m_apostleGauge->fillAmount(), 0.0f) << "no total ships: an empty gauge";

    EXPECT_EQ(TextOf(Cell(2).m_view->m_remainTime), "00:01:01");
    // The label still reads 61 seconds while m_leftTime already holds 60000. One second later the
    // label changes to the one-minute text and the field stays where it is.
    EXPECT_EQ(Cell(2).m_leftTime, 60000);
    World().Advance(1.0);
    EXPECT_EQ(TextOf(Cell(2).m_view->m_remainTime), Term("info_raid_1min"));
    World().Advance(3.0);
    EXPECT_EQ(Cell(2).m_leftTime, 60000) << "the local time stays at the last minute";
    EXPECT_EQ(TextOf(Cell(2).m_view->m_remainTime), Term("info_raid_1min"));
    // Four seconds have passed in all, and 02:00:00 has become 01:59:56. The hold at one minute
    // therefore belongs to that cell and is not a stopped clock.
    EXPECT_EQ(TextOf(Cell(1).m_view->m_remainTime), "01:59:56");
}

TEST_F(WarRaidSceneTest, HelpThenGiveUpOfTheOwnRaidAndTheRanking) {
    EnterRaid();
    // The reference is kept for the whole test. After the give-up Cell(0) is another raid, while
    // own still names the cell that slides out.
    auto& own = Cell(0);
    EXPECT_TRUE(Interactable(own.m_view->m_btnRequestHelp));
    EXPECT_NE(TextOf(own.m_view->m_requestLabel).find(Term("button_raid_help")), std::string::npos);
    ASSERT_TRUE(engine::testing::Click(*own.m_view->m_btnRequestHelp.Get()));
    engine::testing::Click(*own.m_view->m_btnRequestHelp.Get());   // a double tap
    EXPECT_TRUE(Toasted(Term("toast_raid_help")));
    EXPECT_EQ(CountMethod("mutation Raid_Request 100"), 1) << "a second tap while pending sends nothing";
    EXPECT_EQ(Arg("Raid_Request", "RaidUID"), "603");
    EXPECT_FALSE(Interactable(own.m_view->m_btnRequestHelp)) << "the help request time is used up";
    EXPECT_EQ(TextOf(own.m_view->m_requestLabel), Term("button_raid_help"));

    // The record is opened from another player's raid; its window hangs on the raid window, not on
    // the cell.
    ASSERT_TRUE(engine::testing::Click(*Cell(1).m_view->m_btnRecord.Get()));
    auto& record = *Window().m_warRaidRecordWindow.Get();
    ASSERT_TRUE(Pump([&] { return record.IsShow(); }));
    World().Step(2);
    ASSERT_EQ(record.m_ones.size(), 2u);
    EXPECT_EQ(TextOf(record.m_ones[0]->m_userName), "Captain Rook");
    EXPECT_EQ(TextOf(record.m_ones[0]->m_totialDamage), "125,000");
    for (auto& one : record.m_ones) {
        ASSERT_NE(one->m_heroImage->sprite(), nullptr) << "each row shows its commander's portrait";
        EXPECT_TRUE(one->m_heroImage->gameObject().activeSelf());
    }
    EXPECT_EQ(TextOf(record.m_title), Term("button_raid_record"));
    ASSERT_TRUE(engine::testing::Click(*record.m_btnClose.Get()));
    ASSERT_TRUE(Pump([&] { return !record.IsShow(); }));

    // The picture must be seen loaded before the give-up, or the later check that it was released
    // would also pass for one that never arrived.
    auto* picture = own.m_view->m_apostleImage.Get();
    ASSERT_TRUE(Pump([&] { return picture->IsLoaded(); })) << "the boss picture comes by its address";
    ASSERT_TRUE(engine::testing::Click(*own.m_view->m_btnGiveUp.Get()));
    ASSERT_TRUE(Pump([&] { return Dialog()->IsShow(); }));
    World().Step(2);
    ASSERT_TRUE(engine::testing::Click(*Dialog()->GetBtnOk()->Button()));
    // The raid leaves m_oneArray before its cell has finished moving, so the cell's object is
    // still active while the checks below follow it.
    ASSERT_TRUE(Pump([&] { return Window().m_oneArray.size() == 2u; }));
    EXPECT_EQ(Arg("Raid_Giveup", "RaidUID"), "603");
    // The content slides down out of the cell's frame, then the frame narrows to nothing.
    auto* frame = own.gameObject().rectTransform();
    // The steps are read at 0.3 s (content below -10, frame still 1600 wide), at 0.6 s (frame
    // narrowing, cell still active) and at 1.6 s (cell inactive).
    World().Advance(0.3);
    EXPECT_LT(own.m_rootRect->anchoredPosition().y, -10.0f);
    EXPECT_FLOAT_EQ(frame->sizeDelta.x, 1600.0f);
    World().Advance(0.3);
    EXPECT_LT(frame->sizeDelta.x, 1600.0f);
    EXPECT_TRUE(own.gameObject().activeSelf());
    World().Advance(1.0);
    EXPECT_FALSE(own.gameObject().activeSelf()) << "the given-up raid slid out";
    EXPECT_FALSE(picture->IsLoaded()) << "the hidden cell gave its boss picture back";
    EXPECT_FALSE(picture->Target()->enabled());
    EXPECT_EQ(Cell(0).m_info->uid, 601);
}

// HpFactor is static and needs no scene. 60 of 99 gives about 0.606, a total of zero gives 0, 120
// of 100 is held at 1 and -3 of 10 at 0.
TEST(WarRaidApostle, HpFactor) {
    struct Case {
        int remain, total;
        float expected;
    } cases[] = {{60, 99, 60.0f / 99}, {5, 0, 0}, {120, 100, 1}, {-3, 10, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_NEAR(WarRaidApostleOne::HpFactor(c.remain, c.total), c.expected, 1e-6);
    }
}

class WarRaidEmptyTest : public WarModeTest {
protected:
    std::string Seed() const override { return R"({"WarModesSeed": {"raids": []}})"; }
};

TEST_F(WarRaidEmptyTest, NoRaidShowsTheEmptyNote) {
    Enter(Norvik::SceneKind::WarRaid);
    auto* scene = World().FindObjectOfType<WarRaidScene>();
    // The scene is looked up once, before the wait, so it has to exist when Enter returns; with a
    // null pointer the condition stays false and the test ends here.
    ASSERT_TRUE(Pump([&] { return scene && scene->IsShown(); }));
    World().Step(2);
    EXPECT_TRUE(Shown(scene->GetApostle()->m_emptyBox));
    EXPECT_EQ(TextOf(scene->GetApostle()->m_emptyLabel), Term("info_raid_nonactive"));
}

} // namespace wartest
