/*
 * Drives the recruitment scene through a whole round: choosing a tab, confirming a recruit,
 * dealing and turning the cards, revealing a hero, then retrying or returning to the tabs. The
 * tests act through presses and taps, and read the outcome from the widgets, the requests sent and
 * the player's records. Order matters: EnterRecruit comes first, and a deal must have run before
 * its cards are touched. The ticket window's lock ties the steps together, as it is set by the
 * confirmation and lifted when the cards are completed or a slot purchase ends. Small fixtures
 * change the server's replies or the player's credit to reach the refusals, and the last tests
 * check the kind tables without a scene.
 */
#include "HeroRecruitFixture.h"

#include "data/InfoTermTable.h"
#include "core/HelperDateTime.h"
#include "core/HelperNumber.h"
#include "hero/AideSingle.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHeroInfoDto.h"

namespace herotest {
namespace {

using K = HeroRecruitTicketKind;
using Norvik::Hero::HeroRecruitTicketInfo;
using Norvik::Hero::HeroRecruitTicketUtil;

// Builds the expected count label: the number at full size, then its unit from the term table in a
// size 30 tag. Count(10) starts with "10<size=30>".
std::string Count(int n) { return engine::text::Format("{0}<size=30>{1}</size>", n, Norvik::TermLookup::GetValue("info_recruit_number")); }

TEST_F(HeroRecruitTest, TheLobbysRecruitMenuOpensTheFriendshipTabAndAsksForTheFreeRecruitsTwice) {
    EnterRecruit();
    EXPECT_TRUE(Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::HeroRecruit));
    EXPECT_EQ(Recruit()->GetSceneKind(), Norvik::SceneKind::HeroRecruit);
    // The request log also holds calls made before the scene opened, so the count is taken
    // relative to freeInfoBefore.
    EXPECT_EQ(CountMethod("mutation Hero_GetFreeScoutInfo 100") - freeInfoBefore, 2);
    EXPECT_TRUE(Norvik::GameController::Instance()->UseBackButton());
    EXPECT_FALSE(engine::ButtonClickLock::IsLocked());
    EXPECT_TRUE(Norvik::GameCommon::Instance()->GetGameStatus()->GetVisibleNavi());
    EXPECT_FALSE(Ticket().IsLocked());
    // The aide stands on the recruitment screen.
    ASSERT_TRUE(Pump([&] { return Norvik::Hero::AideSingle::Current() != nullptr; }));
    EXPECT_EQ(Norvik::Hero::AideSingle::Current()->transform().parent(), Recruit()->m_aideRoot.Get());

    // The worded decorations came in the player's language.
    auto& worded = *Ticket().m_localization.Get();
    ASSERT_TRUE(Pump([&] { return worded.m_images[8]->enabled(); }));
    for (size_t i = 0; i < worded.m_images.size(); ++i) {
        SCOPED_TRACE(Norvik::Hero::HeroRecruitTicketLocalization::kNames[i]);
        EXPECT_TRUE(worded.m_images[i]->enabled());
        EXPECT_NE(worded.m_images[i]->sprite(), nullptr);
    }

    // The friendship tab's panel, its buttons with their counts and costs.
    auto& tabs = *Ticket().GetTapView();
    EXPECT_EQ(Ticket().GetSelectedPanel(), Ticket().GetFriendPanel());
    EXPECT_TRUE(Shown(Ticket().GetFriendPanel()));
    EXPECT_FALSE(Shown(Ticket().GetNormalPanel()));
    EXPECT_TRUE(tabs.m_btnHeartFriend->m_toggle->isOn());
    EXPECT_EQ(tabs.m_btnHeartFriend->m_view->m_title->text(), Term("popup_info_hero_20"));
    EXPECT_EQ(tabs.m_btnSpecialTicket->m_view->m_desc->text(), Term("msg_recruit_type3"));
    struct Case {
        K kind;
        int count;
        std::string icon, cost;
    };
    // All three kinds share one icon, so the cost text is what tells them apart: 100 and 1,000 for
    // the first two, 10 for the ticket kind.
    for (const Case& c : {Case{K::Heart_One, 1, "ticket_002", "100"}, Case{K::Heart_Ten, 10, "ticket_002", "1,000"},
                          Case{K::Heart_Ten_Ticket, 10, "ticket_002", "10"}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto* one = Ticket().GetFriendPanel()->GetOneOrNull(c.kind);
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(one->m_desc->text(), Count(c.count));
        EXPECT_EQ(SpriteOf(one->m_costIcon.Get()), c.icon);
        // This is the scale that GetIconSprite gives the ticket icons; the table test at the end
        // expects the same 0.65.
        EXPECT_FLOAT_EQ(one->m_costIcon->transform().localScale().x, 0.65f);
        EXPECT_EQ(one->m_costNumber->text(), c.cost);
    }
    // Stock and mileage from the sample empire and inventory, also on the bar.
    auto& count = *Ticket().GetCountView();
    EXPECT_EQ(count.m_title->text(), Term("info_ticket_remain"));
    EXPECT_EQ(count.m_normal->text(), "12");
    EXPECT_EQ(count.m_advance->text(), "3");
    EXPECT_EQ(count.m_special->text(), "1");
    auto* barView = World().FindObjectOfType<Norvik::GameStatusView>();
    ASSERT_NE(barView, nullptr);
    // The status bar shows the same stock of normal tickets as the count view, so both must read
    // 12.
    EXPECT_EQ(barView->m_ticketNormalAmount->text(), "12");
    const auto& empire = *Norvik::Player::PlayerEmpire::Instance()->GetInfo();
    auto& mileage = *Ticket().GetMileageView();
    EXPECT_EQ(mileage.m_number->text(), Norvik::HelperNumber::ToCurreny(empire.mileage_point, false) + "/10,000");
    // The slider's maximum must match the goal written after the slash, or the bar and the text
    // would disagree.
    EXPECT_FLOAT_EQ(mileage.m_slider->maxValue(), 10000);
    EXPECT_EQ(count.m_friend->text(), Norvik::HelperNumber::ToCurreny(empire.friend_point, false));

    // The normal tab: its first button carries the free badge of the one free recruit; the advanced tab
    // counts down to its next one.
    ASSERT_TRUE(SelectTab(tabs.m_btnNormalTicket.Get()));
    EXPECT_EQ(Ticket().GetSelectedPanel(), Ticket().GetNormalPanel());
    EXPECT_FALSE(Shown(Ticket().GetFriendPanel()));
    // The badges are redrawn once a second, so the wait is slightly longer than one period to be
    // sure a redraw has happened.
    PumpFor(1.1);
    auto* first = Ticket().GetNormalPanel()->m_oneArray[0].Get();
    EXPECT_EQ(first->m_heroRecruitTicketKind, K::Normal_One_Ticket);
    EXPECT_TRUE(Shown(first->m_freeRoot.Get()));
    EXPECT_EQ(first->m_freeLabel->text(), Term("button_recruit_free"));
    // On a tab button this root holds the countdown to the next free recruit, so it is hidden
    // exactly when one is due, and the new mark shows instead.
    EXPECT_FALSE(Shown(tabs.m_btnNormalTicket->m_view->m_freeRoot.Get()));
    EXPECT_TRUE(tabs.m_btnNormalTicket->m_view->m_new->activeSelf());
    // The advance panel is not the selected one, so this reads the badge's own switch, which does
    // not depend on whether its parents are active.
    EXPECT_FALSE(Ticket().GetAdvancePanel()->m_oneArray[0]->m_freeRoot->activeSelf());
    EXPECT_TRUE(tabs.m_btnAdvanceTicket->m_view->m_freeRoot->activeSelf());
    // The countdown reads the record, which the game's clock counts down from 01:30:00.
    const auto& record = *Norvik::Player::PlayerHeroRecruit::Instance()->GetInfo();
    EXPECT_EQ(tabs.m_btnAdvanceTicket->m_view->m_freeTime->text(), Norvik::HelperDateTime::MilliSecToHHMMSS(record.adv_remain_time));
    // 01:30:00 is 5,400,000 milliseconds. The bound leaves two seconds for the time the test has
    // already spent in the scene.
    EXPECT_GE(record.adv_remain_time, 5400000 - 2000);

    // The special tab never offers its diamond recruits.
    ASSERT_TRUE(SelectTab(tabs.m_btnSpecialTicket.Get()));
    EXPECT_TRUE(Shown(Ticket().GetSpecialPanel()->GetOneOrNull(K::Rare_One_Ticket)));
    EXPECT_FALSE(Shown(Ticket().GetSpecialPanel()->GetOneOrNull(K::Rare_One_Diamond)));
    EXPECT_FALSE(Shown(Ticket().GetSpecialPanel()->GetOneOrNull(K::Rare_Ten_Diamond)));

    // The rates window counts the roster.
    ASSERT_TRUE(Press(mileage.m_btnRecruitInfo.Get()));
    PumpFor(0.5);
    auto* info = Recruit()->GetInfo();
    EXPECT_TRUE(info->IsShow());
    EXPECT_EQ(info->m_title->text(), Term("popup_title_hero_rate"));
    // The second number is the hero slot limit, the same 30 that a slot purchase raises to 31 in
    // the full roster test.
    EXPECT_EQ(info->m_ownNumber->text(), "9 / 30");
}

// Each case writes a new record, lets one redraw pass, and checks both badges and both countdowns.
// The last case also sets up the state for the part with the window switched off.
TEST_F(HeroRecruitTest, TheTimerRedrawsTheFreeRecruitsEverySecondWhileTheWindowIsOn) {
    EnterRecruit();
    auto* record = Norvik::Player::PlayerHeroRecruit::Instance();
    auto& tabs = *Ticket().GetTapView();
    auto* normalBadge = Ticket().GetNormalPanel()->m_oneArray[0]->m_freeRoot.Get();
    auto* advanceBadge = Ticket().GetAdvancePanel()->m_oneArray[0]->m_freeRoot.Get();
    struct Case {
        const char* name;
        Norvik::Player::PlayerHeroRecruitInfo info;
        bool normalBadge, advanceBadge;
        std::string normalTime, advanceTime;
    };
    // The record's fields are the normal count and its remaining milliseconds, then the same pair
    // for the advanced recruit. With 3724000, or 01:02:04, one counted second leaves 01:02:03, and
    // 60000 leaves 00:00:59. A time is left empty where the badge is due and no countdown is
    // checked.
    const Case cases[] = {
        {"both due", {2, 0, 1, 0}, true, true, "", ""},
        {"none due", {0, 3724000, 0, 60000}, false, false, "01:02:03", "00:00:59"},
        {"a negative time reads zero", {0, -5000, 1, 0}, false, true, "00:00:00", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record->UpdateInfo(c.info, true);
        // Just over one second gives the timer one tick but not two, so the countdown texts can be
        // compared exactly.
        PumpFor(1.05);
        EXPECT_EQ(normalBadge->activeSelf(), c.normalBadge);
        EXPECT_EQ(advanceBadge->activeSelf(), c.advanceBadge);
        // Badge and countdown exclude each other: the tab button's root must be on exactly when
        // the badge in the panel is off.
        EXPECT_EQ(tabs.m_btnNormalTicket->m_view->m_freeRoot->activeSelf(), !c.normalBadge);
        EXPECT_EQ(tabs.m_btnAdvanceTicket->m_view->m_freeRoot->activeSelf(), !c.advanceBadge);
        // The game's clock has counted the record down by the second that passed.
        if (!c.normalBadge) EXPECT_EQ(tabs.m_btnNormalTicket->m_view->m_freeTime->text(), c.normalTime);
        if (!c.advanceBadge) EXPECT_EQ(tabs.m_btnAdvanceTicket->m_view->m_freeTime->text(), c.advanceTime);
    }
    // Off, the window leaves the badges as they stand.
    Ticket().gameObject().SetActive(false);
    // No recruit is due in this record, so a running timer would turn the advanced badge off. The
    // last case left it on, and it must stay on through the 1.5 seconds.
    record->UpdateInfo({0, 1000, 0, 1000}, true);
    PumpFor(1.5);
    EXPECT_TRUE(advanceBadge->activeSelf());
    Ticket().gameObject().SetActive(true);
    // Once the window is back on, a single period is enough for the redraw to catch up with the
    // record written meanwhile.
    PumpFor(1.05);
    EXPECT_FALSE(advanceBadge->activeSelf());
}

TEST_F(HeroRecruitTest, TheOneTicketButtonIsSentAsTheFreeRecruitWhileOneIsDue) {
    EnterRecruit();
    ASSERT_TRUE(SelectTab(Ticket().GetTapView()->m_btnNormalTicket.Get()));
    EXPECT_EQ(RecruitWith(Ticket().GetNormalPanel(), K::Normal_One_Ticket), Term("popup_msg_hero_item1"));
    // From the OK the window takes no second press; the back button and the bar go with the cards.
    EXPECT_TRUE(Ticket().IsLocked());
    EXPECT_TRUE(Ticket().IsInviting());
    ASSERT_TRUE(Pump([&] { return Cards().IsShow(); }));
    // The arguments are the invite kind, the pay type and the number code. Pay type 14 marks the
    // free recruit, while a ticket would send 15, as the request table at the end shows.
    EXPECT_EQ(ScoutArguments(), Arguments(1, 14, 21));
    EXPECT_EQ(CountMethod("mutation Hero_Scout 100"), 1);
    EXPECT_FALSE(Norvik::GameController::Instance()->UseBackButton());
    // One grade-2 hero: the deal waits for its only card to end, with no high-grade change.
    EXPECT_NEAR(Deal(), 0.5 + 0.3, 0.1);
    EXPECT_FALSE(BarShown());
    ASSERT_EQ(Cards().DealtCards().size(), 1u);
    EXPECT_TRUE(HighGradeCards().empty());
    // The cards remember the kind that was pressed, although the request went out as the free
    // recruit. Retry takes its cost from this kind.
    EXPECT_EQ(Cards().GetKind(), K::Normal_One_Ticket);
    // Retry shows the pressed kind's cost, not the free one's.
    ASSERT_NE(CardButtons().m_retryIcon->sprite(), nullptr);
    EXPECT_EQ(CardButtons().m_retryIcon->sprite()->name, "ticket_001");
    EXPECT_EQ(CardButtons().m_retryCost->text(), "1");
    // The new hero is in the roster, and the scene asked for the free recruits again.
    const auto* dealt = Cards().DealtCards()[0]->HeroInfo.get();
    ASSERT_NE(dealt, nullptr);
    // The dealt hero must be found by its id in the player's roster, so the reply has been stored
    // and not merely drawn on the card.
    EXPECT_TRUE(Norvik::Player::PlayerHero::Instance().ExistsInfoById(dealt->uid));
    EXPECT_EQ(dealt->img_idx, 1021);
    // Two of these requests came from entering the scene; the third follows the recruit, because
    // it used up the free one.
    EXPECT_EQ(CountMethod("mutation Hero_GetFreeScoutInfo 100") - freeInfoBefore, 3);
}

TEST_F(HeroRecruitPaidTest, TheOneTicketButtonSpendsATicketWhenNoFreeRecruitIsDue) {
    EnterRecruit();
    ASSERT_TRUE(SelectTab(Ticket().GetTapView()->m_btnNormalTicket.Get()));
    EXPECT_EQ(RecruitWith(Ticket().GetNormalPanel(), K::Normal_One_Ticket), Term("popup_msg_hero_item1"));
    ASSERT_TRUE(Pump([&] { return Cards().IsShow(); }));
    // Same button and same question as with a free recruit, but the pay type is now 15, so a
    // ticket is spent.
    EXPECT_EQ(ScoutArguments(), Arguments(1, 15, 21));
}

TEST_F(HeroRecruitPaidTest, RetryIsSentAsTheFreeRecruitThatCameDueMeanwhile) {
    EnterRecruit();
    ASSERT_TRUE(SelectTab(Ticket().GetTapView()->m_btnNormalTicket.Get()));
    // The question's text is checked elsewhere, so it is ignored here. This recruit only serves to
    // bring up the cards that Retry needs.
    RecruitWith(Ticket().GetNormalPanel(), K::Normal_One_Ticket);
    Deal();
    ASSERT_TRUE(Pump([&] { return Idle(); }));
    // Retry stays hidden while a card is face down, so Skip turns the single card first.
    ASSERT_TRUE(Press(CardButtons().m_btnSkip.Get()));
    ASSERT_TRUE(Pump([&] { return CardButtons().m_btnRetry->IsVisible(); }));
    // Makes one normal free recruit due after the first, paid one. The kind behind Retry does not
    // change, so only the request may differ.
    Norvik::Player::PlayerHeroRecruit::Instance()->UpdateInfo({1, 0, 0, 0}, true);

    // Cancel leaves the cards.
    ASSERT_TRUE(Press(CardButtons().m_btnRetry.Get()));
    ASSERT_NE(ConfirmDialog(), nullptr);
    EXPECT_EQ(ConfirmDialog()->GetNoteLabel()->text(), Term("popup_msg_hero_item1"));
    // Touching outside the question cancels it.
    ASSERT_TRUE(engine::testing::Tap(World(), ConfirmDialog()->gameObject()));
    PumpFor(0.3);
    EXPECT_EQ(ConfirmDialog(), nullptr);
    EXPECT_TRUE(Cards().IsShow());
    // Still one request: cancelling the question must not send anything.
    EXPECT_EQ(CountMethod("mutation Hero_Scout 100"), 1);

    // OK closes the cards first, then sends the free recruit and deals anew for the pressed kind.
    ASSERT_TRUE(Press(CardButtons().m_btnRetry.Get()));
    ASSERT_TRUE(Press(ConfirmDialog()->GetBtnOk()));
    // The old cards are also shown, so IsShow alone could pass too early. The second request
    // together with IsOpening proves that the new deal has begun.
    ASSERT_TRUE(Pump([&] { return CountMethod("mutation Hero_Scout 100") == 2 && Cards().IsShow() && Cards().IsOpening; }));
    EXPECT_EQ(ScoutArguments(), Arguments(1, 14, 21));
    Deal();
    EXPECT_EQ(Cards().GetKind(), K::Normal_One_Ticket);
    EXPECT_EQ(Cards().DealtCards()[0]->HeroInfo->img_idx, 1031);
    // The lock holds from one deal to the next, so the tabs cannot be pressed behind the new
    // cards.
    EXPECT_TRUE(Ticket().IsLocked());
}

// The whole deal should last 0.5 + 0.9 + 0.3 + 0.6 = 2.3 seconds, and Deal returns the time
// measured. The reply holds two high-grade heroes, at places 2 and 6, which stay face down with
// their special backs.
TEST_F(HeroRecruitTest, TenCardsTurnTwoHighGradeBacksAndATouchRevealsItsHero) {
    EnterRecruit();
    ASSERT_TRUE(SelectTab(Ticket().GetTapView()->m_btnNormalTicket.Get()));
    EXPECT_EQ(RecruitWith(Ticket().GetNormalPanel(), K::Normal_Ten_Ticket), Term("popup_msg_hero_item1_x10"));
    // Each card starts at the previous card's "next", the last is waited for, then the longest change.
    EXPECT_NEAR(Deal(), 0.5 + 9 * 0.1 + 0.3 + 0.6, 0.1);
    // Ten recruits differ from one only in the last argument: 30 instead of 21.
    EXPECT_EQ(ScoutArguments(), Arguments(1, 15, 30));
    ASSERT_EQ(Cards().DealtCards().size(), 10u);
    EXPECT_EQ(HighGradeCards(), (std::vector<int>{2, 6}));
    for (int i = 0; i < 10; ++i) {
        auto* card = Cards().GetOneByIndex(i);
        SCOPED_TRACE(i);
        EXPECT_TRUE(Shown(card->m_view->m_button.Get()));
        // The special card layer may be visible on the two high-grade cards only, while the name
        // beneath is already set on all ten.
        EXPECT_EQ(Shown(card->m_srCard.Get()), i == 2 || i == 6);
        EXPECT_EQ(card->m_view->m_name->text(), Norvik::Player::PlayerHeroInfoDto(card->HeroInfo).GetName());
    }
    EXPECT_TRUE(CardButtons().m_btnSkip->IsVisible());
    EXPECT_EQ(CardButtons().m_btnSkip->Label()->text(), Term("button_recruit_skip"));
    EXPECT_FALSE(CardButtons().m_btnRetry->IsVisible());
    EXPECT_FALSE(CardButtons().m_btnComplete->IsVisible());
    // The retry cost is filled in during the deal, although its button stays hidden until no card
    // is face down.
    EXPECT_EQ(CardButtons().m_retryCost->text(), "10");
    EXPECT_TRUE(Ticket().IsLocked());
    EXPECT_FALSE(Norvik::GameController::Instance()->UseBackButton());

    // A face-down high-grade card: the reveal darkens, lights and settles the figure, then the details.
    auto* card = Cards().GetOneByIndex(2);
    ASSERT_TRUE(Tap(card));
    EXPECT_TRUE(Open().IsShow());
    EXPECT_TRUE(Open().IsOpening);
    // The card counts as face up from the touch on, before the reveal ends. This is why a second
    // touch later goes straight to the details.
    EXPECT_TRUE(card->IsFacesUp);
    EXPECT_FALSE(Shown(card->m_skeletonGraphic.Get()));
    EXPECT_FALSE(Open().m_closeButton->IsVisible());
    EXPECT_EQ(Open().m_chOpenSkeletonAni->AnimationName(), "idle_SR");
    auto* root = Open().m_heroSingleRoot.Get();
    // The figure is still off in the dark opening. It appears within 0.35 seconds at scale 1.7,
    // then shrinks to about 1.3 while moving to its final height.
    EXPECT_FALSE(root->activeSelf());
    PumpFor(0.35);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(Open().m_isMoveHeroSingle);
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 1.7f);
    PumpFor(0.4);
    EXPECT_TRUE(Open().m_isScaleHeroSingle);
    // The close button is hidden for as long as the reveal is opening, so the test waits for the
    // end before it looks for it.
    ASSERT_TRUE(Pump([&] { return !Open().IsOpening; }));
    EXPECT_TRUE(Open().m_closeButton->IsVisible());
    EXPECT_NEAR(root->transform().localScale().x, 1.3f, 0.02f);
    EXPECT_NEAR(root->transform().localPosition().y, 220, 4);
    auto* view = Open().m_detailInfoWindow->GetView();
    EXPECT_EQ(view->m_nameTitle->text(), Norvik::Player::PlayerHeroInfoDto(card->HeroInfo).GetName());
    EXPECT_TRUE(Shown(Open().m_detailInfoBasic.Get()));
    ASSERT_NE(Open().m_heroSingle->Figure(), nullptr);
    EXPECT_EQ(Open().m_heroSingle->WantedId(), 1061);
    EXPECT_FALSE(Open().m_heroSingle->Figure()->Interactable());
    CloseReveal();
    EXPECT_FALSE(Open().IsShow());
    // Closing lets go of the figure, so the next reveal starts without the previous hero.
    EXPECT_EQ(Open().m_heroSingle->Figure(), nullptr);
    // Cards remain face down: Skip again, no Retry or Complete yet.
    EXPECT_TRUE(CardButtons().m_btnSkip->IsVisible());
    EXPECT_FALSE(CardButtons().m_btnComplete->IsVisible());

    // A face-up card shows its detail at once, without the reveal.
    ASSERT_TRUE(Tap(card));
    EXPECT_TRUE(Open().IsShow());
    EXPECT_FALSE(Open().IsOpening);
    EXPECT_TRUE(Open().m_closeButton->IsVisible());
    // The opening effect stays hidden for a card that is already face up, and the figure is on
    // from the first frame.
    EXPECT_FALSE(Shown(Open().m_chOpenSkeletonAni.Get()));
    EXPECT_TRUE(root->activeSelf());
    CloseReveal();
}

TEST_F(HeroRecruitTest, SkipFlipsTheRestApartWithoutARevealAndCompleteReturnsToTheTabs) {
    EnterRecruit();
    ASSERT_TRUE(SelectTab(Ticket().GetTapView()->m_btnNormalTicket.Get()));
    RecruitWith(Ticket().GetNormalPanel(), K::Normal_Ten_Ticket);
    Deal();
    // Turns cards 0 and 1 by hand. The high-grade cards 2 and 6 stay face down, so Skip has to
    // flip them too, without their reveal.
    for (int i : {0, 1}) {
        ASSERT_TRUE(Tap(Cards().GetOneByIndex(i)));
        CloseReveal();
    }
    ASSERT_TRUE(Press(CardButtons().m_btnSkip.Get()));
    EXPECT_FALSE(CardButtons().m_btnSkip->IsVisible());
    // The eight face-down cards widen one after another, 0.16 s apart; the touched two stay as they are.
    std::vector<int> narrowAt(10, -1), widenedAt(10, -1);
    // Counts the calls of the condition below, one for each frame, and serves as the clock for the
    // two arrays.
    int frame = 0;
    ASSERT_TRUE(Pump([&] {
        // Checked inside the loop so that a reveal opening for even one frame during the skip is
        // caught.
        EXPECT_FALSE(Open().IsShow());
        for (int i = 0; i < 10; ++i) {
            const float x = Cards().GetOneByIndex(i)->m_view->m_button->transform().localScale().x;
            if (narrowAt[i] < 0 && x < 0.01f) narrowAt[i] = frame;
            // A flip narrows the card to nothing and widens it again. Waiting for the narrow point
            // first matters, because a card that has not started yet is also at full width and
            // would be counted at once.
            if (narrowAt[i] >= 0 && widenedAt[i] < 0 && x > 0.99f) widenedAt[i] = frame;
        }
        ++frame;
        // The last card may still be widening when the skip reports its end, so both conditions
        // are needed for a full set of frames.
        return !Cards().IsSkipping() && widenedAt[9] >= 0;
    }));
    // -1 means the card never became narrow, so Skip left the touched ones alone.
    EXPECT_EQ(narrowAt[0], -1);
    EXPECT_EQ(narrowAt[1], -1);
    for (int i = 2; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(widenedAt[i], 0);
        // Frames are turned into seconds at 60 a second. 0.16 seconds is 9.6 frames, so gaps of 9
        // or 10 frames both fit the tolerance. Card 2 is left out because card 1 never flipped.
        if (i > 2) EXPECT_NEAR((widenedAt[i] - widenedAt[i - 1]) / 60.0, 0.16, 0.02);
    }
    PumpFor(0.3);
    EXPECT_TRUE(CardButtons().m_btnRetry->IsVisible());
    EXPECT_TRUE(CardButtons().m_btnComplete->IsVisible());
    EXPECT_EQ(CardButtons().m_btnComplete->Label()->text(), Term("button_confirm"));
    EXPECT_EQ(CardButtons().m_btnRetry->Label()->text(), Term("button_hero_again"));
    EXPECT_FALSE(CardButtons().m_btnSkip->IsVisible());
    // A card turned by Skip still shows its detail.
    ASSERT_TRUE(Tap(Cards().GetOneByIndex(5)));
    EXPECT_FALSE(Open().IsOpening);
    CloseReveal();

    ASSERT_TRUE(Press(CardButtons().m_btnComplete.Get()));
    PumpFor(0.5);
    EXPECT_FALSE(Cards().IsShow());
    EXPECT_FALSE(Ticket().IsLocked());
    EXPECT_TRUE(Norvik::GameController::Instance()->UseBackButton());
    EXPECT_TRUE(BarShown());
    // Complete must clear every card, or the next deal would begin with old heroes, faces or
    // backs.
    for (int i = 0; i < 10; ++i) {
        auto* card = Cards().GetOneByIndex(i);
        EXPECT_EQ(card->HeroInfo, nullptr);
        EXPECT_FALSE(card->IsFacesUp);
        // Track 0 carries the card back's animation; an empty animation there means that no back
        // is left playing.
        auto* back = card->m_skeletonGraphic->AnimationState().GetCurrent(0);
        EXPECT_TRUE(back && back->IsEmptyAnimation()) << i;
    }
    // The tabs take presses again.
    EXPECT_EQ(RecruitWith(Ticket().GetNormalPanel(), K::Normal_One_Diamond), Term("popup_msg_hero_item1"));
}

// The layout holds ten cards; a deal of twelve makes two more like the last, each showing its hero and
// taking touches like the others.
TEST_F(HeroRecruitTest, MoreHeroesThanCardsGetACardEach) {
    EnterRecruit();
    // Passing true includes inactive cards, so this counts the whole layout and not just the cards
    // in use.
    const auto layoutCards = Cards().gameObject().GetComponentsInChildren<HeroRecruitCardOne>(true).size();
    ASSERT_EQ(layoutCards, 10u);
    std::vector<Norvik::Player::PlayerHero::InfoPtr> heroes;
    for (int i = 0; i < 12; ++i) {
        auto hero = std::make_shared<Norvik::Player::PlayerHeroInfo>();
        hero->uid = 9500 + i;
        hero->img_idx = 1021;
        // Only the last hero is of high grade, and it falls on one of the added cards. That card
        // must therefore show a special back and open the reveal like those of the layout.
        hero->grade = i == 11 ? 5 : 2;
        hero->level = 1;
        hero->job = 101;
        heroes.push_back(hero);
    }
    // Hands the heroes straight to the cards without a request, since the test needs exactly
    // twelve.
    Cards().Initialized(K::Normal_Ten_Ticket, heroes, {});
    Cards().Show({});
    Deal();
    const auto dealt = Cards().DealtCards();
    ASSERT_EQ(dealt.size(), 12u);
    for (size_t i = 0; i < dealt.size(); ++i) {
        SCOPED_TRACE(i);
        // Pointers are compared, so each card must hold its own hero in the order given, even
        // though all twelve share one portrait.
        EXPECT_EQ(dealt[i]->HeroInfo, heroes[i]);
        EXPECT_TRUE(dealt[i]->gameObject().activeInHierarchy());
        EXPECT_TRUE(Shown(dealt[i]->m_view->m_button.Get()));
    }
    EXPECT_EQ(HighGradeCards(), (std::vector<int>{11}));
    ASSERT_TRUE(Tap(dealt[11]));
    EXPECT_TRUE(Open().IsShow());
    EXPECT_EQ(Open().m_heroInfo, heroes[11]);
    EXPECT_TRUE(dealt[11]->IsFacesUp);
    CloseReveal();
}

// The roster is full: the recruit is refused with 602.
class HeroRecruitFullTest : public HeroRecruitTest {
protected:
    // The override is keyed by method name and replaces only the reply to Hero_Scout, so the slot
    // purchase still gets its normal answer.
    std::string ExtraReplies() const override { return R"({"Hero_Scout": {"status": 602}})"; }
};

TEST_F(HeroRecruitFullTest, AFullRosterOffersASlotWhosePurchaseUnlocksTheTabs) {
    EnterRecruit();
    RecruitWith(Ticket().GetFriendPanel(), K::Heart_One);
    // The question can appear while the request is still being wound up, so the test also waits
    // until the window is no longer inviting.
    ASSERT_TRUE(Pump([&] { return ConfirmDialog() != nullptr && !Ticket().IsInviting(); }));
    EXPECT_EQ(ConfirmDialog()->GetNoteLabel()->text(), Term("popup_msg_buy_slot_hero"));
    // The refusal alone does not unlock the tabs. They stay locked until the question about the
    // slot is settled.
    EXPECT_TRUE(Ticket().IsLocked());
    EXPECT_FALSE(Cards().IsShow());
    ASSERT_TRUE(Press(ConfirmDialog()->GetBtnOk()));
    ASSERT_TRUE(Pump([&] { return !Ticket().IsLocked() && Idle(); }));
    EXPECT_TRUE(Toasted(Term("toast_buy_slot_hero")));
    // One slot is bought at a time: the limit goes from 30 to 31.
    EXPECT_EQ(Empire().max_hero, 31);
    EXPECT_EQ(CountMethod("mutation Hero_AddSlot 100"), 1);
}

class HeroRecruitFullAndPoorTest : public HeroRecruitFullTest {
protected:
    // Keeps the full roster of the base class and takes away the credit, so the recruit and then
    // the slot purchase are both refused.
    int Credit() const override { return 0; }
};

TEST_F(HeroRecruitFullAndPoorTest, ARefusedSlotPurchaseToastsAndUnlocksTheTabs) {
    EnterRecruit();
    RecruitWith(Ticket().GetFriendPanel(), K::Heart_One);
    ASSERT_TRUE(Pump([&] { return ConfirmDialog() != nullptr && !Ticket().IsInviting(); }));
    ASSERT_TRUE(Press(ConfirmDialog()->GetBtnOk()));
    ASSERT_TRUE(Pump([&] { return !Ticket().IsLocked() && Idle(); }));
    // The toast carries the text of the purchase's own status, 151, and not the 602 that refused
    // the recruit.
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(151))));
    // A refused purchase must leave the slot limit as it was.
    EXPECT_EQ(Empire().max_hero, 30);
}

// The server's pool is empty: a reply with an empty hero list.
class HeroRecruitEmptyTest : public HeroRecruitTest {
protected:
    std::string ExtraReplies() const override { return R"({"Hero_Scout": {"pool": []}})"; }
};

TEST_F(HeroRecruitEmptyTest, AReplyWithoutHeroesDealsNothingAndSkipOffersRetryAndComplete) {
    EnterRecruit();
    RecruitWith(Ticket().GetFriendPanel(), K::Heart_Ten);
    // With no card to wait for, only the opening half second remains of the deal's time.
    EXPECT_NEAR(Deal(), 0.5, 0.1);
    EXPECT_TRUE(Cards().DealtCards().empty());
    EXPECT_FALSE(Cards().IsAnyUnidentifiedCards());
    // No card is face down, so Skip has nothing to flip and goes directly to the closing buttons.
    ASSERT_TRUE(Press(CardButtons().m_btnSkip.Get()));
    World().Step(2);
    EXPECT_TRUE(CardButtons().m_btnRetry->IsVisible());
    EXPECT_TRUE(CardButtons().m_btnComplete->IsVisible());
    // The price comes from the pressed kind, not from the number of cards dealt, so it is shown
    // for an empty deal as well.
    EXPECT_EQ(CardButtons().m_retryCost->text(), "1,000");
    ASSERT_TRUE(Press(CardButtons().m_btnComplete.Get()));
    World().Step(2);
    EXPECT_FALSE(Ticket().IsLocked());
}

// ---- the tables, without a world ----

class HeroRecruitTableTest : public ::testing::Test {
protected:
    // Gives each term its own text, such as "ten 3" for popup_msg_hero_item3_x10, so a request
    // that picks the wrong note fails with a readable difference.
    void SetUp() override {
        std::map<std::string, std::string, std::less<>> terms;
        for (int i = 0; i <= 4; ++i) {
            terms["popup_msg_hero_item" + std::to_string(i)] = "one " + std::to_string(i);
            terms["popup_msg_hero_item" + std::to_string(i) + "_x10"] = "ten " + std::to_string(i);
        }
        Norvik::InfoTermTable::SetTerms(terms);
    }
    // The term table is shared by the whole program, so it is emptied again to keep these texts
    // out of other tests.
    void TearDown() override { Norvik::InfoTermTable::SetTerms({}); }
};

TEST_F(HeroRecruitTableTest, EveryKindBuildsItsRequestAndUnknownKindsAnEmptyOne) {
    struct Case {
        int kind;
        std::string note;
        int invite, num, pay;
    };
    // Kinds are plain numbers here so that 0, 12 and 21, which have no request, can be tried too.
    // Kind 9, for example, gives note "one 2", invite kind 2, number code 21 and pay type 12. The
    // code is 21 for one recruit and 30 for ten.
    const Case cases[] = {
        {0, "", 0, 0, 0},        {1, "one 1", 1, 21, 11}, {2, "ten 1", 1, 30, 11},  {3, "one 1", 1, 21, 15},  {4, "ten 1", 1, 30, 15},
        {5, "one 3", 3, 21, 17}, {6, "ten 3", 3, 30, 17}, {7, "one 3", 3, 21, 11},  {8, "ten 3", 3, 30, 11},  {9, "one 2", 2, 21, 12},
        {10, "ten 2", 2, 30, 12}, {11, "one 0", 4, 21, 13}, {12, "", 0, 0, 0},      {13, "one 2", 2, 21, 16}, {14, "ten 2", 2, 30, 16},
        {15, "one 1", 1, 21, 14}, {16, "one 3", 3, 21, 14}, {17, "one 4", 5, 21, 18}, {18, "ten 4", 5, 30, 18},
        {19, "one 4", 5, 21, 11}, {20, "ten 4", 5, 30, 11}, {21, "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto info = HeroRecruitTicketInfo::CreateInfo(static_cast<K>(c.kind));
        EXPECT_EQ(info.Note, c.note);
        EXPECT_EQ(info.Kind, c.invite);
        EXPECT_EQ(info.Num, c.num);
        EXPECT_EQ(info.PayType, c.pay);
    }
}

TEST_F(HeroRecruitTableTest, RetryShowsThePriceOfThePressedKind) {
    struct Case {
        int kind;
        std::optional<std::pair<int, int>> cost;
    };
    // Each pair is an icon number and an amount. Kind 2 costs 20 of icon 4001, ten times kind 1.
    // Kinds 15 and 16 have a request with the free pay type 14 but no price, which is why the
    // cards keep the pressed kind.
    const Case cases[] = {{1, {{4001, 2}}},  {2, {{4001, 20}}}, {3, {{1, 1}}},     {4, {{1, 10}}},       {5, {{3, 1}}},
                          {6, {{3, 10}}},    {7, {{4001, 20}}}, {8, {{4001, 200}}}, {9, {{2, 100}}},     {10, {{2, 1000}}},
                          {11, {{0, 1000}}}, {12, {}},          {13, {{2, 1}}},     {14, {{2, 10}}},      {15, {}},
                          {16, {}},          {17, {{4, 1}}},    {18, {{4, 10}}},    {19, {{4001, 200}}}, {20, {{4001, 2000}}},
                          {21, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto cost = HeroRecruitTicketUtil::GetRetryCost(static_cast<K>(c.kind));
        // Has to be an assertion: the comparison below reads the expected pair, which exists only
        // if both sides agree that there is a cost.
        ASSERT_EQ(cost.has_value(), c.cost.has_value());
        if (cost) EXPECT_EQ(std::make_pair(cost->icon, cost->amount), *c.cost);
    }
    struct Icon {
        int icon;
        std::string sprite;
        float scale;
    };
    // Tickets are drawn at 0.65, the mileage and diamond icons at 0.3. Icon 5 is unknown and must
    // give no sprite, so its scale is never compared.
    for (const Icon& c : {Icon{0, "deco_mileage", 0.3f}, Icon{1, "ticket_001", 0.65f}, Icon{4, "ticket_004", 0.65f},
                          Icon{4001, "item_diamond", 0.3f}, Icon{5, "", 0}}) {
        SCOPED_TRACE(c.icon);
        const auto sprite = HeroRecruitTicketUtil::GetIconSprite(c.icon);
        EXPECT_EQ(sprite ? sprite->name : "", c.sprite);
        if (sprite) EXPECT_FLOAT_EQ(sprite->scale, c.scale);
    }
}

} // namespace
} // namespace herotest
