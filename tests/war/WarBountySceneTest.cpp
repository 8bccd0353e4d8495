// The bounty hunt over the stand-in server: each test starts the stand-in's run in a given state and enters
// the scene the way the war lobby does once a hunt is under way.
#include "WarModeFixture.h"

#include "war/WarBountyScene.h"
#include "war/WarCampaignTarget.h"

#include "core/GameCommon.h"
#include "core/HelperColor.h"
#include "player/PlayerBounty.h"
#include "player/PlayerHero.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/ui/Graphic.h"

#include <cmath>

namespace wartest {

using namespace Norvik::War;
using Norvik::Player::PlayerBounty;

// Starts the server with a chosen hunt, enters the bounty scene and checks what the hunt's status
// makes it do. Run stores the hunt, restarts the server on it and enters the scene; the tests then
// pump frames until the scene shows before touching its windows. Status P leaves the hunt waiting
// for a choice of target, W moves it on with Bounty_Next and L closes it with Bounty_End. Results
// are read in three places that have to agree: the calls the server counted, the player singletons
// and the windows' own widgets.
class WarBountySceneTest : public WarModeTest {
protected:
    // The hunt as JSON text. Seed splices it in unquoted, so it has to be a complete object; while
    // it is empty the seed is a bare {}.
    std::string m_bounty;
    std::string Seed() const override { return m_bounty.empty() ? "{}" : R"({"WarModesSeed": {"bounty": )" + m_bounty + "}}"; }
    // The order matters: Seed reads m_bounty, so it is set first, and the running server is
    // dropped before the seed is written and a new one started. The call returns before the scene
    // is ready, so callers pump on SceneShown.
    void Run(const std::string& bounty) {
        m_bounty = bounty;
        server.reset();
        WriteSeed();
        StartServer(World_());
        Enter(Norvik::SceneKind::WarBounty);
    }
    WarBountyScene* Scene() { return World().FindObjectOfType<WarBountyScene>(); }
    // Scene() gives null until the scene exists, so it is tested first; this makes the check
    // usable as a pump condition from the first frame.
    bool SceneShown() { return Scene() && Scene()->IsShown(); }
    // Dereferences the scene without a check, so it is called only after SceneShown has held.
    WarBountyProgressWindow& Progress() { return *Scene()->m_progressWindow.Get(); }
    int ShownPoints() {
        int n = 0;
        for (auto& p : Progress().m_points) n += Shown(p) ? 1 : 0;
        return n;
    }
    static Norvik::DialogConfirm* Dialog() {
        return Norvik::GameCommon::Instance()->GetDlgConfirm().Get<Norvik::DialogConfirm>();
    }
};

// The second target, 4242, is in no table row, which puts an empty card between two filled ones.
TEST_F(WarBountySceneTest, ARunningHuntShowsWithoutDialogAndItsTargetGoesToTheBattle) {
    Run(R"({"uid": 1, "status": "P", "degree": 3, "pendant_id1": 9002, "pendant_id2": 9003, "target_id1": 8001, "target_id2": 4242,
            "target_id3": 8001, "free_count": 0})");
    ASSERT_TRUE(Pump([&] { return SceneShown(); }));
    World().Step(3);
    ASSERT_TRUE(Pump(CallsAnswered));   // a step sent meanwhile has reached the server
    // A hunt under way must send neither call on entry; a stray Bounty_Next would skip a step the
    // player has not fought.
    EXPECT_EQ(CountMethod("mutation Bounty_Next 100"), 0);
    EXPECT_EQ(CountMethod("mutation Bounty_End 100"), 0);
    EXPECT_FALSE(Dialog()->IsShow());
    auto& wanted = *Scene()->GetWanted();
    EXPECT_EQ(TextOf(wanted.m_oneArray[0]->m_name), "Dread Corsair");
    EXPECT_EQ(TextOf(wanted.m_oneArray[1]->m_name), "") << "a target missing from the table is an empty card";
    EXPECT_EQ(wanted.m_oneArray[1]->Info.NpcId, 0);
    EXPECT_FALSE(Interactable(wanted.m_btnOk)) << "OK waits for a choice";
    EXPECT_EQ(TextOf(Progress().m_noteLabel), "3/10");
    // The gauge fills the gaps between the ten points, not the points themselves: step 3 has
    // passed 2 of 9 gaps, while the label and the lit points both count 3.
    EXPECT_NEAR(Progress().m_gage->fillAmount(), 2.0f / 9, 1e-5);
    EXPECT_EQ(ShownPoints(), 3);
    EXPECT_TRUE(Scene()->m_pendantWindow->m_btnGiveUp->gameObject().activeInHierarchy());
    EXPECT_EQ(TextOf(Scene()->m_pendantWindow->m_pendantOneWill->m_step), "Step 3");

    // Choosing a card is what enables OK, and OK then opens the target window for that card.
    ASSERT_TRUE(engine::testing::Click(*wanted.m_oneArray[0]->m_btnClick.Get()));
    EXPECT_TRUE(Interactable(wanted.m_btnOk));
    EXPECT_TRUE(Shown(wanted.m_oneArray[0]->m_selected));
    ASSERT_TRUE(engine::testing::Click(*wanted.m_btnOk.Get()));
    auto* target = Scene()->GetTargetEnemy();
    ASSERT_TRUE(Pump([&] { return target->IsWindowShown(); }));
    World().Step(2);
    EXPECT_EQ(target->GetShownName(), "Dread Corsair");
    ASSERT_TRUE(engine::testing::Click(*target->GetBtnBattle()));
    // The recorded bounty battle is a win: back in the hunt, the step moves on.
    ASSERT_TRUE(Pump([] { return Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::WarSituationRoom); }));
    // The chosen target has to be in the situation header already in the ready room, since the
    // battle is started from there.
    EXPECT_EQ(Norvik::Player::PlayerWarSituation::Instance().Header()->bountNpcId, 8001);
    ASSERT_TRUE(StartAndSkipTheBattle(Norvik::SceneKind::WarBounty));
    ASSERT_TRUE(Pump([&] { return SceneShown(); }));
    EXPECT_EQ(Arg("Bounty_BattleNPC", "NPCNumber"), "8001");
    // Exactly one call: the scene is entered a second time with the step won, and that entry alone
    // moves the hunt on.
    EXPECT_EQ(CountMethod("mutation Bounty_Next 100"), 1);
    World().Step(3);
    EXPECT_EQ(TextOf(Progress().m_noteLabel), "4/10");
}

// The target window sizes its boxes after its texts, takes the bounty's
// colours, and leaves at the scale it comes back from; the wanted cards frame
// their choice and grow into place.
TEST_F(WarBountySceneTest, TheTargetWindowSizesItsBoxesAndTheCardsFrameTheirChoice) {
    Run(R"({"uid": 1, "status": "P", "degree": 3, "pendant_id1": 9002, "pendant_id2": 9003, "target_id1": 8001, "target_id2": 4242,
            "target_id3": 8001, "free_count": 0})");
    ASSERT_TRUE(Pump([&] { return SceneShown(); }));
    World().Step(3);
    auto& wanted = *Scene()->GetWanted();
    auto& card = *wanted.m_oneArray[0].Get();
    auto* frame = card.m_selected->rectTransform();
    // The size is the second offset minus the first: 0 - 12 = -12 across and -40 - 0 = -40 down,
    // so the frame follows the size of its card.
    EXPECT_EQ(frame->sizeDelta, (engine::Vector2{-12, -40})) << "offsets (12, 0) and (0, -40)";
    // Scale and contribution root are put in the hidden state by hand, so the checks below can
    // pass only if Visible restores both.
    card.transform().SetLocalScale({0, 0, 0});
    card.m_contributionRoot->SetActive(false);
    card.Visible();
    // Runs a little past the animation's length, so the scale is read at its end and not on the
    // last eased frame.
    World().Advance(WarTargetEnemyOne::kVisibleDuration + 0.05);
    EXPECT_NEAR(card.transform().localScale().x, 1.0f, 1e-4);
    EXPECT_TRUE(card.m_contributionRoot->activeSelf());

    const auto hero = Norvik::Player::PlayerHero::Instance().GetInfoList().front();
    // A hero's card carries a picture but no NPC id and no name, which keeps it distinct from a
    // card made from a bounty target.
    const auto byHero = WarTargetEnemyOneInfo::CreateByHero(*hero);
    EXPECT_EQ(byHero.SingleImageId, hero->img_idx);
    EXPECT_EQ(byHero.NpcId, 0);
    EXPECT_TRUE(byHero.NpcName.empty());
    // A null campaign record gives an empty result instead of a card, and HeroImageId takes an
    // empty value below as no change.
    EXPECT_TRUE(WarTargetEnemyOneInfo::CreateByCampaignNpc(nullptr).empty());
    card.HeroImageId(std::nullopt);
    EXPECT_EQ(card.Info.NpcId, 8001) << "no record leaves the card as it was";
    card.HeroImageId(byHero);
    EXPECT_EQ(card.Info.SingleImageId, hero->img_idx);
    // The name is cleared along with the picture change; otherwise the hero would stand under the
    // corsair's name.
    EXPECT_EQ(TextOf(card.m_name), "");

    auto* window = World().FindObjectOfType<WarTargetEnemyWindow>(true);
    ASSERT_NE(window, nullptr);
    auto& view = *window->m_view.Get();
    auto info = WarTargetEnemyInfo::CreateByBountyNpc(8001);
    // Without at least one skill the first case below would not test the tall skill box.
    ASSERT_FALSE(info.SkillIds.empty());
    auto height = [](const engine::Ref<engine::GameObject>& box) { return box->rectTransform()->sizeDelta.y; };
    struct Case {
        const char* name;
        std::vector<int> skills;
        bool anyShown;
    } cases[] = {{"its skills", info.SkillIds, true}, {"no skills", {}, false}, {"an unknown skill", {999999}, false}};
    // All cases go through the same window, so the later ones also prove that the skill box
    // shrinks again after a target with skills. The profile box is the memo's height plus 54, so a
    // memo 100 high gives 154. With a known skill the skill box is the name box plus 154; with
    // none, or only an id the table lacks such as 999999, it stays at 34.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = info;
        shown.SkillIds = c.skills;
        window->SetInfo(shown);
        EXPECT_FLOAT_EQ(height(view.m_memoBox), view.m_memo->preferredHeight());
        EXPECT_FLOAT_EQ(height(view.m_profileBox), view.m_memo->preferredHeight() + 54);
        if (c.anyShown) {
            EXPECT_GT(height(view.m_nameBox), 0);
            EXPECT_FLOAT_EQ(height(view.m_skillBox), height(view.m_nameBox) + 154);
        } else {
            EXPECT_FLOAT_EQ(height(view.m_skillBox), 34);
        }
    }
    for (auto& slot : view.m_shipSlots) EXPECT_EQ(slot->color(), Norvik::HelperColor::Make("#454C92", 1.0f));
    EXPECT_EQ(view.m_nameEffect->material(), view.m_nameMaterialBlue) << "not the raid's red";

    bool closed = false;
    window->Show({}, false);
    World().Step(2);
    // The callback marks the end of the closing, so the panel's scale is read only after it has
    // run. The panel has to rest at 1.5, the scale the next opening starts from.
    window->Close([&] { closed = true; }, false);
    ASSERT_TRUE(Pump([&] { return closed; }));
    EXPECT_EQ(view.m_panelRoot->transform().localScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));
}

// Entering with status W is enough to move the hunt on: the test clicks nothing, and the toast,
// the call and the new step all come from the scene's own start.
TEST_F(WarBountySceneTest, AWonThirdStepMovesToTheFourth) {
    Run(R"({"uid": 1, "status": "W", "degree": 3, "pendant_id1": 9002, "pendant_id2": 9003, "target_id1": 8001, "target_id2": 8001,
            "target_id3": 8001, "free_count": 0})");
    ASSERT_TRUE(Pump([&] { return SceneShown(); }));
    World().Step(3);
    EXPECT_TRUE(Toasted(Norvik::TermLookup::GetValue("title_bounty_complete")));
    EXPECT_EQ(CountMethod("mutation Bounty_Next 100"), 1);
    EXPECT_EQ(PlayerBounty::Instance().BountyInfo->degree, 4);
    // Step 4 has passed 3 of the 9 gaps, so the gauge, the four lit points and the label all have
    // to move together.
    EXPECT_NEAR(Progress().m_gage->fillAmount(), 3.0f / 9, 1e-5);
    EXPECT_EQ(ShownPoints(), 4);
    EXPECT_EQ(TextOf(Progress().m_noteLabel), "4/10");
    EXPECT_FALSE(Dialog()->IsShow());
}

TEST_F(WarBountySceneTest, ALostStepEndsTheHuntWithTheConsolationItemThenGoesBack) {
    Run(R"({"uid": 1, "status": "L", "degree": 2, "pendant_id1": 9001, "pendant_id2": 9002, "target_id1": 8001, "target_id2": 8001,
            "target_id3": 8001, "free_count": 0})");
    // Waits for the dialog as well as the scene, because the dialog is filled with the result of
    // ending the hunt.
    ASSERT_TRUE(Pump([&] { return SceneShown() && Dialog()->IsShow(); }));
    EXPECT_TRUE(Toasted(Norvik::TermLookup::GetValue("msg_bounty_fail")));
    EXPECT_EQ(CountMethod("mutation Bounty_End 100"), 1);
    // A lost step ends the hunt and must not advance it as well.
    EXPECT_EQ(CountMethod("mutation Bounty_Next 100"), 0);
    EXPECT_EQ(Dialog()->GetTitleLabel()->text(), Norvik::TermLookup::GetValue("title_bounty_lose"));
    EXPECT_EQ(Dialog()->GetSubTitleLabel()->text(), Norvik::TermLookup::GetValue("msg_bounty_fail"));
    // The item is optional, so its presence is asserted before the id is read through it.
    ASSERT_TRUE(PlayerBounty::Instance().RewardItem.has_value());
    EXPECT_EQ(PlayerBounty::Instance().RewardItem->item_id, 101);
    World().Step(2);
    ASSERT_TRUE(engine::testing::Click(*Dialog()->GetBtnOk()->Button()));
    // The active scene can already be Main while the change is still running, so both conditions
    // are needed before the test goes on.
    ASSERT_TRUE(Pump([] { return Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Main) && !Norvik::GameController::Instance()->IsChangingScene(); }));
    // The local hunt record has left status L, so the ended hunt is not taken for a lost step
    // again.
    EXPECT_EQ(PlayerBounty::Instance().BountyInfo->status, "U");
}

TEST_F(WarBountySceneTest, TheRewardWindowRunsItsHooksAndTheQuitsCancelClosesIt) {
    Run(R"({"uid": 1, "status": "P", "degree": 3, "pendant_id1": 9002, "pendant_id2": 9003, "target_id1": 8001, "target_id2": 8001,
            "target_id3": 8001, "free_count": 0})");
    ASSERT_TRUE(Pump([&] { return SceneShown(); }));
    auto& reward = *Scene()->m_rewardWindow.Get();
    EXPECT_FALSE(reward.gameObject().activeSelf()) << "no flow of the scene opens it by itself";
    // The hooks capture these counters by reference and count one click on each of the window's
    // two buttons.
    int exits = 0, continues = 0;
    reward.OnExit = [&] { ++exits; };
    reward.OnContinue = [&] { ++continues; };
    // The item is set before the window is shown and again while it is open; the second SetInfo
    // has to refresh the icon in place.
    reward.SetInfo(Norvik::Player::PlayerBountyItem{101, 1});
    reward.Show({}, false);
    World().Step(2);
    EXPECT_TRUE(Shown(reward.m_icon->gameObject())) << "item 101 has its inventory picture";
    EXPECT_EQ(TextOf(reward.m_titleLabel), Norvik::TermLookup::GetValue("title_bounty_reward"));
    EXPECT_EQ(TextOf(reward.m_btnOkLabel), Norvik::TermLookup::GetValue("button_confirm"));
    EXPECT_EQ(TextOf(reward.m_btnCancelLabel), Norvik::TermLookup::GetValue("button_cancel"));
    reward.SetInfo(Norvik::Player::PlayerBountyItem{987654, 1});
    EXPECT_FALSE(reward.m_icon->gameObject().activeSelf()) << "an item without a picture hides the icon";
    ASSERT_TRUE(engine::testing::Click(*reward.m_btnOk.Get()));
    ASSERT_TRUE(engine::testing::Click(*reward.m_btnCancel.Get()));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(continues, 1);
    // The title and the cancel button can be switched off separately, each through its own setter,
    // while the window stays open.
    reward.SetViewTitle(false);
    reward.SetCancelButton(false);
    EXPECT_FALSE(reward.m_titleLabel->gameObject().activeSelf());
    EXPECT_FALSE(reward.m_btnCancel->gameObject().activeSelf());

    // The quit's Cancel keeps the hunt and closes the reward window.
    ASSERT_TRUE(engine::testing::Click(*Scene()->m_pendantWindow->m_btnGiveUp.Get()));
    ASSERT_TRUE(Pump([&] { return Dialog()->IsShow(); }));
    EXPECT_EQ(Dialog()->GetTitleLabel()->text(), Norvik::TermLookup::GetValue("title_bounty_quit"));
    ASSERT_TRUE(engine::testing::Click(*Dialog()->GetBtnCancel()->Button()));
    // The reward window is still open behind the quit dialog, and it is the dialog's Cancel that
    // closes it. No Bounty_End may go out, since the player has chosen to keep hunting.
    ASSERT_TRUE(Pump([&] { return !reward.gameObject().activeSelf(); }));
    EXPECT_EQ(CountMethod("mutation Bounty_End 100"), 0);
    EXPECT_TRUE(Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::WarBounty));
}

// The fill is (degree - 1) / 9 held between 0 and 1. Degree 0 would give -1/9 and is raised to 0,
// 3 gives 2/9, 10 gives a full gauge, and 11 would give 10/9 and is cut to 1.
TEST(WarBountyProgress, GaugeFill) {
    struct Case {
        int degree;
        float fill;
    } cases[] = {{0, 0}, {1, 0}, {3, 2.0f / 9}, {10, 1}, {11, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degree);
        EXPECT_NEAR(WarBountyProgressWindow::GageOf(c.degree), c.fill, 1e-6);
    }
}

} // namespace wartest
