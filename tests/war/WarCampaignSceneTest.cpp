// The campaign scene over the stand-in server: a new player (server round 101, no saved records) opens
// chapter 1 by its card, plays round 101 through the target window to the battle call and comes back.
#include "WarModeFixture.h"

#include "war/WarCampaignRewardPopup.h"
#include "war/WarCampaignScene.h"
#include "war/WarCampaignTarget.h"

#include "player/PlayerCampaign.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace wartest {

using namespace Norvik::War;
using Norvik::Player::PlayerCampaign;
using Norvik::Player::PlayerCampaignRound;

// Plays the campaign scene from the chapter strip to the battle and back, then checks its parts
// one at a time: reward popup, card scaling and shading, round cells, description frame and
// dragging. The centred chapter drives the round window, so a test moves the strip, lets it settle
// and only then reads the cells. Progress is checked both on screen and in the saved records of
// PlayerCampaign and PlayerCampaignRound, which decide what is unlocked. The snapping arithmetic
// is tested at the end without a scene.
class WarCampaignSceneTest : public WarModeTest {
protected:
    WarCampaignScene* Scene() { return World().FindObjectOfType<WarCampaignScene>(); }
    void EnterCampaign() {
        Enter(Norvik::SceneKind::WarCampaign);
        ASSERT_TRUE(Pump([&] { return Scene() && Scene()->IsShown(); }));
        World().Step(2);
    }
    // Frames until the strip rests.
    void Settle() {
        Pump([&] { return !Scene()->GetChapter()->m_moving; });
        World().Step(2);
        Pump([&] { return !Scene()->GetRound()->IsSliding(); });
    }
    float Height(const engine::Ref<engine::GameObject>& go) { return go->rectTransform()->size().y; }
    // A missing image or sprite gives an empty name, so a comparison fails with a readable message
    // instead of dereferencing null.
    static std::string SpriteOf(const engine::Ref<engine::Image>& image) { return image && image->sprite() ? image->sprite()->name : std::string(); }
};

TEST_F(WarCampaignSceneTest, NewPlayerOpensChapterOneAndPlaysRoundOneToTheBattleAndBack) {
    EnterCampaign();
    auto& strip = *Scene()->GetChapter();
    // The sample chapters are 100, 1 and 2; 100 gets no card.
    ASSERT_EQ(strip.m_oneList.size(), 2u);
    auto& card = *strip.GetIndex(0);
    EXPECT_EQ(card.Info->id, 1);
    EXPECT_EQ(TextOf(card.m_view->m_mainTitleLabel), "Harbour town");
    EXPECT_TRUE(Shown(card.m_lockRoot));
    EXPECT_TRUE(Shown(card.m_newEffect));
    auto* mark = card.m_newEffect->GetComponentInChildren<engine::Text>();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->text(), Term("info_chapter_new")) << "the new-chapter mark reads in the player's language";
    EXPECT_EQ(PlayerCampaignRound::Instance().Load(), -1) << "round 101 is a chapter's first round: nothing saved";
    Settle();
    auto& rounds = *Scene()->GetRound();
    EXPECT_EQ(rounds.ChapterId, 1);
    EXPECT_EQ(TextOf(rounds.m_titleLabel), "Harbour town");
    auto& first = *rounds.GetIndex(0);
    EXPECT_EQ(TextOf(first.m_label), Term("popup_info_round") + " 1");
    // A locked chapter keeps even its first round closed, although the server already stands at
    // round 101.
    EXPECT_FALSE(Interactable(first.m_button));
    EXPECT_TRUE(Shown(first.m_locked));
    // Locked chapter 1: its picture and the replay button it leaves unusable are greyed.
    EXPECT_FALSE(strip.m_btnReplayBtn->interactable());
    ASSERT_NE(strip.m_btnReplayBackground->material(), nullptr);
    EXPECT_EQ(strip.m_btnReplayBackground->material()->name, "GrayScale");
    ASSERT_NE(card.m_view->m_chapterSprite->material(), nullptr);
    EXPECT_EQ(card.m_view->m_chapterSprite->material()->name, "GrayScale");

    // The centred new card plays the opening, then the chapter and its first round open. The lock
    // decoration fades out grey over a tenth of a second first.
    ASSERT_TRUE(engine::testing::Click(*card.m_button.Get()));
    // Two frames fall inside the fade, so the alpha is checked strictly between its start and
    // zero. A lock hidden at once would fail here.
    World().Step(2);
    ASSERT_TRUE(Shown(card.m_lockRoot)) << "the lock fades before it hides";
    const auto background = card.m_view->m_lockBackground->color();
    EXPECT_GT(background.a, 0.0f);
    EXPECT_LT(background.a, 0.5254902f);
    EXPECT_FLOAT_EQ(background.r, 174 / 255.0f);
    // The background starts at alpha 0.5254902 and the icon and decoration at 1, and all three
    // fade by the same fraction. When the background is down to 0.2627451, half its start, the
    // other two stand at 0.5.
    EXPECT_NEAR(card.m_view->m_lockIcon->color().a, background.a / 0.5254902f, 1e-4f);
    EXPECT_NEAR(card.m_view->m_lockDeco->color().a, background.a / 0.5254902f, 1e-4f);
    ASSERT_TRUE(Pump([&] { return !Shown(card.m_lockRoot); }));
    EXPECT_FLOAT_EQ(card.m_view->m_lockBackground->color().a, 0.0f);
    // The chapter's opening talk is read through.
    ASSERT_TRUE(Pump([&] {
        ReadTalkLine();
        return !strip.IsOpenning;
    }));
    Settle();
    EXPECT_TRUE(PlayerCampaign::Instance().GetInfoOrNullById(1)->unlocked);
    EXPECT_FALSE(Shown(card.m_lockRoot));
    EXPECT_FALSE(Shown(card.m_newEffect));
    // The saved round is the one before the current: with the server at 101 the opening stores
    // 100, which leaves round 101 open and marked as new.
    EXPECT_EQ(PlayerCampaignRound::Instance().Load(), 100);
    EXPECT_EQ(PlayerCampaign::Instance().Load().first, 1);
    EXPECT_TRUE(strip.m_btnReplayBtn->interactable());
    // No material means the picture is drawn in its own colours again, so the unlock has to take
    // the grey one off and not just swap it.
    EXPECT_EQ(strip.m_btnReplayBackground->material(), nullptr);
    EXPECT_EQ(card.m_view->m_chapterSprite->material(), nullptr);
    EXPECT_TRUE(Interactable(first.m_button));
    EXPECT_TRUE(Shown(first.m_shine));
    EXPECT_FALSE(Shown(first.m_locked));

    // Round 101's opponent in the target window; its battle button starts the round.
    ASSERT_TRUE(engine::testing::Click(*first.m_button.Get()));
    auto* target = Scene()->GetTarget();
    // The target's name is read only once the window is shown.
    ASSERT_TRUE(Pump([&] { return target->IsWindowShown(); }));
    World().Step(2);
    EXPECT_EQ(target->GetShownName(), "Pirate Vex");
    EXPECT_FALSE(card.m_button->interactable()) << "the cards rest while the target window is open";
    ASSERT_TRUE(engine::testing::Click(*target->GetBtnBattle()));
    // The round's talk is read through on the way to the ready room.
    ASSERT_TRUE(Pump([&] {
        ReadTalkLine();
        return Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::WarSituationRoom);
    }));
    const auto& situation = Norvik::Player::PlayerWarSituation::Instance();
    EXPECT_EQ(situation.GetWarKind(), Norvik::Player::PlayerWarKind::Campaign);
    // The header names the round the battle call will use; the server's recorded RoundID is
    // compared with the same 101 further down.
    EXPECT_EQ(situation.Header()->campaignRoundId, 101);
    EXPECT_EQ(PlayerCampaignRound::Instance().Load(), 101) << "the round's talk was seen";
    EXPECT_TRUE(PlayerCampaignRound::Instance().GetInfoOrNullById(101)->viewDialog);

    // The room's battle call, the battle, then back to the campaign, which asks the server again.
    ASSERT_TRUE(StartAndSkipTheBattle(Norvik::SceneKind::WarCampaign));
    // From here the windows are fetched through Scene() again, because the references above were
    // taken before the scene changed.
    ASSERT_TRUE(Pump([&] { return Scene() && Scene()->IsShown(); }));
    EXPECT_EQ(Arg("Campaign_BattleNPC", "RoundID"), "101");
    // One query for each entry to the scene: the first visit and the return from battle.
    EXPECT_EQ(CountMethod("query CampaignInfo 100"), 2);
    World().Step(2);
    Settle();
    EXPECT_EQ(Scene()->GetRound()->ChapterId, 1);
    // Round 101's talk is seen, so its replay cell opens.
    auto* replayCell = Scene()->GetReplay()->m_oneArray[0].Get();
    EXPECT_TRUE(Interactable(replayCell->m_button));
}

// Takes over the helpers of the scene tests and changes only the seed: the server stands at round
// 102 while the player has no saved round.
class WarCampaignRoundRecordTest : public WarCampaignSceneTest {
protected:
    std::string Seed() const override { return R"({"WarModesSeed": {"round_id": 102}})"; }
};

TEST_F(WarCampaignRoundRecordTest, ARoundPastTheFirstWithoutARecordSavesTheRoundBefore) {
    EnterCampaign();
    // The record is filled in as 102 - 1 = 101, so round 101 counts as seen and 102 becomes the
    // new one.
    EXPECT_EQ(PlayerCampaignRound::Instance().Load(), 101);
    EXPECT_TRUE(PlayerCampaign::Instance().GetInfoOrNullById(1)->unlocked);
    EXPECT_FALSE(PlayerCampaign::Instance().GetInfoOrNullById(1)->newChapter) << "no opening: the chapter was played before";
    Settle();
    auto& rounds = *Scene()->GetRound();
    // Cells 0 and 1 are rounds 101 and 102. Both can be played, but only the current round carries
    // the shine.
    EXPECT_TRUE(Interactable(rounds.GetIndex(0)->m_button));
    EXPECT_TRUE(Interactable(rounds.GetIndex(1)->m_button));
    EXPECT_TRUE(Shown(rounds.GetIndex(1)->m_shine));
    EXPECT_FALSE(Shown(rounds.GetIndex(0)->m_shine));
}

TEST_F(WarCampaignSceneTest, TheRewardPopupRevealsOneBoxAndItsDoneButtonGoesToTheLobby) {
    EnterCampaign();
    auto* scene = Scene();
    // The test builds the popup itself, under the same parent as the round window, and hands it
    // the running scene.
    auto& popup = WarCampaignRewardPopup::Build(*scene->gameObject().scene(), scene->GetRound()->gameObject().transform().parent()->gameObject(), scene);
    popup.Show();
    World().Step(2);
    ASSERT_EQ(popup.m_rewardOnes.size(), 3u);
    for (auto& one : popup.m_rewardOnes) EXPECT_TRUE(Shown(one->m_rewardMystery));
    EXPECT_FALSE(Shown(popup.m_decideRoot));
    // The middle box is picked so that the hiding of the others is checked on both sides of it.
    auto& picked = *popup.m_rewardOnes[1].Get();
    ASSERT_TRUE(engine::testing::Click(*picked.m_clickButton.Get()));
    World().Step(1);
    EXPECT_TRUE(Shown(picked.m_rewardItemRoot));
    EXPECT_FALSE(Shown(picked.m_rewardMystery));
    EXPECT_FALSE(popup.m_rewardOnes[0]->gameObject().activeSelf());
    EXPECT_FALSE(popup.m_rewardOnes[2]->gameObject().activeSelf());
    EXPECT_TRUE(Shown(popup.m_decideRoot));
    EXPECT_FALSE(picked.m_clickButton->interactable()) << "a second tap does nothing";
    // The test takes the kind and the count as the box reports them, so it checks the count
    // against that kind's limits instead of a fixed number. Both ends of the range are allowed.
    const auto [low, high] = WarCampaignRewardOne::CountRange(picked.GetKind());
    EXPECT_GE(picked.GetCount(), low);
    EXPECT_LE(picked.GetCount(), high);
    EXPECT_EQ(TextOf(picked.m_rewardItemNumber), "x" + std::to_string(picked.GetCount()));
    // Indexed by the numeric value of the kind, so the order here has to match the enum; a kind
    // added there needs its term in the same place.
    const char* terms[] = {"gold", "ap", "diamonds", "mineral"};
    EXPECT_EQ(TextOf(picked.m_rewardItemTitle), Term(terms[static_cast<int>(picked.GetKind())]));
    ASSERT_TRUE(engine::testing::Click(*popup.m_btnRetry.Get()));
    EXPECT_TRUE(Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::WarCampaign)) << "retry does nothing";
    ASSERT_TRUE(engine::testing::Click(*popup.m_btnDone.Get()));
    ASSERT_TRUE(Pump([] { return Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Main) && !Norvik::GameController::Instance()->IsChangingScene(); }));
}

TEST_F(WarCampaignSceneTest, TheStripScalesItsCardsAndTheRoundsSlideWithTheCentredChapter) {
    EnterCampaign();
    Settle();
    auto& strip = *Scene()->GetChapter();
    auto* first = strip.GetIndex(0);
    auto* second = strip.GetIndex(1);
    auto scale = [](WarCampaignChapterOne* card) { return card->gameObject().transform().localScale(); };
    // The neighbour's scale eases towards 0.9, so the test waits for it to arrive before it
    // measures the next change.
    ASSERT_TRUE(Pump([&] { return std::fabs(scale(second).x - 0.9f) < 1e-4f; }));
    EXPECT_FLOAT_EQ(scale(first).x, 1.0f);
    EXPECT_FLOAT_EQ(scale(first).z, 0.0f) << "the cards keep no depth";

    // The right arrow centres chapter 2: the scales ease over half a second, and the rounds drop away
    // and come back; chapter 2 has no rounds in the sample, so the cells keep chapter 1's.
    ASSERT_TRUE(engine::testing::Click(*strip.m_btnRightArrow.Get()));
    World().Step(8);
    EXPECT_GT(scale(second).x, 0.9f);
    EXPECT_LT(scale(second).x, 1.0f) << "the scale eases in, it does not jump";
    auto& rounds = *Scene()->GetRound();
    // The chapter id changes while the cells are still sliding, so the new title is in place
    // before they come back up.
    ASSERT_TRUE(Pump([&] { return rounds.ChapterId == 2; }));
    EXPECT_TRUE(rounds.IsSliding());
    // Waiting for a point well below the rest position proves that the cells really left; checking
    // only the end position of 0 would also pass if they had never moved.
    ASSERT_TRUE(Pump([&] { return rounds.m_contents->transform().localPosition().y < -250; })) << "the cells slide down";
    EXPECT_EQ(TextOf(rounds.m_titleLabel), "Storm coast");
    ASSERT_TRUE(Pump([&] { return !rounds.IsSliding(); }));
    EXPECT_FLOAT_EQ(rounds.m_contents->transform().localPosition().y, 0.0f);
    EXPECT_EQ(rounds.GetIndex(0)->Info->id, 101);
    // The rounds can come to rest before the cards finish scaling, so more frames run before the
    // final scales are compared.
    World().Step(40);
    EXPECT_FLOAT_EQ(scale(second).x, 1.0f);
    EXPECT_NEAR(scale(first).x, 0.9f, 1e-4f);
}

TEST_F(WarCampaignSceneTest, RoundCellsShowTheirDropsRewardIconOrTheDefaultOne) {
    EnterCampaign();
    Settle();
    auto& rounds = *Scene()->GetRound();
    ASSERT_EQ(rounds.ChapterId, 1);
    struct Case {
        int cell;
        const char* icon;  // round 101 drops 2; round 102 drops nothing and shows drop 101's icon
    };
    // The icon's name is built from the drop number, so drop 2 gives reward_2_round. Both cells
    // are still locked, since the chapter's opening has not been played in this test.
    for (const Case& c : {Case{0, "reward_2_round"}, Case{1, "reward_101_round"}}) {
        SCOPED_TRACE(c.cell);
        auto& cell = *rounds.GetIndex(c.cell);
        ASSERT_TRUE(cell.Info);
        EXPECT_FALSE(cell.Info->unlocked);
        EXPECT_FALSE(cell.Info->newRound);
        auto* item = cell.m_item.Get();
        EXPECT_EQ(SpriteOf(cell.m_item), c.icon);
        EXPECT_TRUE(item->gameObject().activeSelf()) << "a locked round still shows what it gives";
        // The rect takes the sprite's full size and the 0.4 scale does the shrinking, so a picture
        // 100 wide shows 40 wide. Shrinking the rect as well would apply the reduction twice.
        EXPECT_EQ(item->rectTransform().size(), item->sprite()->size) << "at the picture's own size";
        EXPECT_EQ(item->transform().localScale(), (engine::Vector3{0.4f, 0.4f, 0.4f}));
        EXPECT_FALSE(Shown(cell.m_shine));
    }
    // A new round shows its shine in the icon's place.
    auto info = std::make_shared<Norvik::Player::PlayerCampaignRound::Info>(*rounds.GetIndex(0)->Info);
    // The flags are set on a copy, so the record the cell was given at first stays locked; only
    // the cell is handed the new state.
    info->unlocked = true;
    info->newRound = true;
    rounds.GetIndex(0)->SetInfo(info);
    EXPECT_TRUE(Shown(rounds.GetIndex(0)->m_shine));
    EXPECT_FALSE(rounds.GetIndex(0)->m_item->gameObject().activeSelf());
}

TEST_F(WarCampaignSceneTest, CardsDarkenAndSinkWithTheirDistanceFromTheCentre) {
    EnterCampaign();
    Settle();
    auto& strip = *Scene()->GetChapter();
    ASSERT_TRUE(Pump([&] { return !strip.m_moving; }));
    World().Step(2);
    const engine::Color locked{174 / 255.0f, 174 / 255.0f, 174 / 255.0f, 1};
    struct Case {
        int index;
        engine::Color title;  // the lock state's colour the title darkens from
    };
    // A new player: chapter 1 centred, locked and new (grey titles); chapter 2 beside it, whose titles
    // take the open colour once no new-chapter effect plays on it.
    const engine::Color open{1, 198 / 255.0f, 130 / 255.0f, 1};
    for (const Case& c : {Case{0, locked}, Case{1, open}}) {
        SCOPED_TRACE(c.index);
        auto& card = *strip.GetIndex(c.index);
        const float x = card.gameObject().rectTransform()->anchoredPosition().x;
        // The distance from the centre at which the shading reaches its full strength: 1920 * 0.9
        // = 1728 units.
        const float w = 1920 * 0.9f;
        // A card at the centre gives 0. At x = 864 the clamped part is (1728 - 864) / 1728 = 0.5,
        // so dark is 0.5 divided by the view's amount; from 1728 outwards it stays at 1 divided by
        // amount. The absolute value makes both sides of the strip alike.
        const float dark = (1 - std::clamp((w - std::fabs(x)) / w, 0.0f, 1.0f)) / card.m_view->amount;
        const auto expect = [&](engine::Color from, float k) { return engine::Color::Lerp(from, {0, 0, 0, 1}, k); };
        const auto title = card.m_view->m_mainTitleLabel->color();
        const auto want = expect(c.title, dark);
        EXPECT_NEAR(title.r, want.r, 1e-4f);
        EXPECT_NEAR(title.g, want.g, 1e-4f);
        EXPECT_NEAR(title.b, want.b, 1e-4f);
        // The decoration darkens from the grey in both cases, even on the card whose titles start
        // from the open colour.
        EXPECT_NEAR(card.m_view->m_subTitleDeco->color().r, expect(locked, dark).r, 1e-4f);
        EXPECT_NEAR(card.m_view->m_blackImage->color().a, 2 * dark, 1e-4f);
        // The amount cancels out here, so the depth depends on distance alone: 5 at x = 864 and at
        // most 10.
        EXPECT_NEAR(card.gameObject().transform().localPosition().z, dark * card.m_view->amount * 10, 1e-3f);
    }
    // The card off centre is darker and deeper than the centred one.
    EXPECT_LT(strip.GetIndex(1)->m_view->m_mainTitleLabel->color().g, open.g);
    EXPECT_GT(strip.GetIndex(1)->gameObject().transform().localPosition().z, 1.0f);
    EXPECT_FLOAT_EQ(strip.GetIndex(0)->gameObject().transform().localPosition().z, 0.0f);
}

TEST_F(WarCampaignSceneTest, TheDescriptionFrameExpandsAndCollapsesFromItsButton) {
    EnterCampaign();
    Settle();
    auto& rounds = *Scene()->GetRound();
    EXPECT_FALSE(rounds.m_isOpen);
    EXPECT_EQ(SpriteOf(rounds.m_roundDescArrow), "frm_07_05");
    rounds.OnClick_RoundDescClose();
    EXPECT_FALSE(rounds.IsFrameMoving()) << "closing a collapsed frame does nothing";
    ASSERT_TRUE(engine::testing::Click(*rounds.m_roundDescButton.Get()));
    // The arrow turns on the click itself, ahead of the frame, while m_isOpen waits for the end of
    // the movement. Code that needs to know whether the frame is on its way has to ask
    // IsFrameMoving.
    EXPECT_EQ(SpriteOf(rounds.m_roundDescArrow), "frm_07_04");
    World().Step(3);
    EXPECT_FALSE(rounds.m_isOpen) << "the flag flips when the frame has grown";
    EXPECT_GT(Height(rounds.m_roundFrame), WarCampaignRoundWindow::kFrameClosed);
    ASSERT_TRUE(Pump([&] { return !rounds.IsFrameMoving(); }));
    EXPECT_TRUE(rounds.m_isOpen);
    EXPECT_FLOAT_EQ(Height(rounds.m_roundFrame), WarCampaignRoundWindow::kFrameOpen);
    // The same button collapses the frame again, so what a click does depends on m_isOpen; the
    // test lets the first movement finish before it clicks a second time.
    ASSERT_TRUE(engine::testing::Click(*rounds.m_roundDescButton.Get()));
    EXPECT_EQ(SpriteOf(rounds.m_roundDescArrow), "frm_07_05");
    ASSERT_TRUE(Pump([&] { return !rounds.IsFrameMoving(); }));
    EXPECT_FALSE(rounds.m_isOpen);
    EXPECT_FLOAT_EQ(Height(rounds.m_roundFrame), WarCampaignRoundWindow::kFrameClosed);
}

// A drag is measured in the strip's own units: on a canvas drawn at half scale, 80 screen pixels are
// 160 units, enough to pass half a card and snap to the next chapter.
TEST_F(WarCampaignSceneTest, ADragMovesTheStripInItsOwnUnits) {
    EnterCampaign();
    Settle();
    auto& strip = *Scene()->GetChapter();
    auto* canvas = strip.gameObject().GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The scale is changed before the centre is taken, and the two frames let the layout follow,
    // so the drag starts on the card as it is now placed.
    canvas->SetScaleFactor(0.5f);
    World().Step(2);
    auto* first = strip.GetIndex(0);
    const auto centre = first->gameObject().rectTransform()->WorldRect().center();
    engine::testing::Drag(World(), centre, {centre.x - 80, centre.y}, 8);
    Settle();
    ASSERT_NE(strip.GetCenterOne(), nullptr);
    // At 160 units the strip lies between -100.9 and -299.5, which the drag table below both sends
    // to cell -1, the second card. Taken as 80 units it would stay above -99.9 and fall back to
    // the first.
    EXPECT_EQ(strip.GetCenterOne()->Info->id, 2);
    EXPECT_EQ(Scene()->GetRound()->ChapterId, 2);
}

// Cells are counted downwards from 0, as the strip moves left to reach later cards. SnapCellIndex
// negates the card's index and holds it within -(n - 1) and 0: index 2 of 5 gives -2, index 7 of 5
// stops at -4, and a single card can only give 0.
TEST(WarCampaignChapterSnap, CellIndexes) {
    struct Case {
        const char* name;
        int index;
        int n;
        int expected;
    } snaps[] = {{"first card", 0, 5, 0}, {"third card", 2, 5, -2}, {"past the end", 7, 5, -4}, {"one card", 3, 1, 0}};
    for (const auto& c : snaps) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WarCampaignChapterWindow::SnapCellIndex(c.index, c.n), c.expected);
    }
    struct Drag {
        const char* name;
        float x;
        int n;
        int expected;
    } drags[] = {{"at rest", 0, 5, 0},         {"just left", -99.9f, 5, 0},  {"toward zero", -299.5f, 5, -1}, {"one cell", -300, 5, -2},
                 {"beyond the end", -5000, 5, -4}, {"right of start", 300, 5, 0}, {"truncated first", -100.9f, 5, -1}};
    // The first change of cell falls between -99.9 and -100.9, and the second is reached at
    // exactly -300, so half a unit less still gives -1. Drags past either end stop at the outer
    // cards: -5000 gives -4 with five cards, and 300 gives 0.
    for (const auto& c : drags) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WarCampaignChapterWindow::DestCellIndex(c.x, c.n), c.expected);
    }
}

} // namespace wartest
