/*
 * Checks the slot prices and record states as plain functions, then plays the gremlin scene from
 * the lobby: listing, hatching, managing, buying slots and releasing. A scene test presses a
 * button, waits for the server's reply to settle, then compares the request count, the toast, the
 * player's store and the views with one another. Some tests edit a stored record in place to reach
 * a state quickly, which needs no request. Small derived fixtures change the world before sign-in,
 * for full slots, refused requests and a single hatched gremlin.
 */
#include "GremlinSceneFixture.h"

#include "chat/ShareTargetWindow.h"
#include "core/GameCommon.h"
#include "core/HelperColor.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerPendant.h"

namespace gremlintest {
namespace {


// ---- slot rules

TEST(GremlinSlotTest, TheNextSlotsPriceRisesEveryFiveSlotsFromThirtyAndNeverGoesBelowTheFirstTier) {
    // The pairs sit on the edges of the tiers: 34 slots still cost 100 and 35 cost 150, 49 cost
    // 250 and 50 cost 300. At 100 slots the price is still 300, so it has stopped rising, and 10
    // slots pay the same as 30.
    const std::pair<int, int> prices[] = {{10, 100}, {30, 100}, {34, 100}, {35, 150}, {49, 250}, {50, 300}, {100, 300}};
    for (auto [slots, price] : prices) EXPECT_EQ(Norvik::Gremlin::GremlinSlot::GetCostBySlotMax(slots), price) << slots;
}

// The id is judged before the status: a record with uid 0 is empty even though its status is "N",
// and so is a null record. Only with a real id does the status count, where "I" means hatching.
TEST(GremlinSlotTest, ARecordsStateFollowsItsIdAndStatus) {
    Norvik::Player::PlayerGremlinInfo info;
    EXPECT_EQ(GremlinOneStateOf(nullptr), GremlinOneStateKind::Empty);
    info.uid = 0;
    info.status = "N";
    EXPECT_EQ(GremlinOneStateOf(&info), GremlinOneStateKind::Empty);
    info.uid = 5;
    EXPECT_EQ(GremlinOneStateOf(&info), GremlinOneStateKind::Normal);
    info.status = "Q";
    EXPECT_EQ(GremlinOneStateOf(&info), GremlinOneStateKind::Normal) << "an unknown status draws a gremlin";
    info.status = "I";
    EXPECT_EQ(GremlinOneStateOf(&info), GremlinOneStateKind::Hatching);
}

// ---- the dashboard from the lobby

TEST_F(GremlinSceneTest, TheLobbysGremlinMenuOpensTheDashboardOnTheGremlinList) {
    EnterGremlinScene();
    ASSERT_TRUE(Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Gremlin));
    auto& view = *DashBoard().GetView();
    EXPECT_EQ(view.m_allListTitle->text(), Term("tab_gremlins"));
    EXPECT_EQ(view.m_partsTitle->text(), Term("tab_gremlinparts"));
    EXPECT_EQ(view.m_pendantTitle->text(), Term("tab_pendants"));
    EXPECT_TRUE(Shown(&List()));
    // The egg comes first; every record of the store is listed.
    const auto uids = ListedUids();
    ASSERT_EQ(uids.size(), 7u);
    EXPECT_EQ(uids.front(), 7007);
    // The egg takes a slot like a hatched gremlin, so six and one make 7 of 10.
    EXPECT_EQ(ListView().m_slotLabel->text(), "7/10");
    EXPECT_TRUE(Shown(ListView().m_incubatorButton.Get()));
    EXPECT_EQ(ListView().m_incubatorLabel->text(), Term("button_new_gremlin"));

    auto* gunner = Card(7001);
    ASSERT_NE(gunner, nullptr);
    auto& card = *gunner->GetView();
    EXPECT_EQ(gunner->State(), GremlinOneStateKind::Normal);
    EXPECT_EQ(card.m_gremlinName->text(), "Gunner");
    EXPECT_EQ(card.m_gremlinType->text(), Term("gremlin_type_battle"));
    EXPECT_EQ(card.m_gremlinLevel->text(), "Lv10");
    // Main option 5 plus the worn pendant's 3; two sub-options; worn by a hero and wearing a pendant.
    EXPECT_EQ(card.m_mainOption.num->text(), "8");
    EXPECT_TRUE(Shown(card.m_subOption2.root.Get()));
    EXPECT_FALSE(Shown(card.m_subOption3.root.Get()));
    EXPECT_TRUE(Shown(card.m_assignHero.Get()));
    EXPECT_TRUE(Shown(card.m_assignPendant.Get()));

    auto* egg = Card(7007);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->State(), GremlinOneStateKind::Hatching);
    EXPECT_TRUE(Shown(egg->GetView()->m_stateHatch.Get()));
    EXPECT_FALSE(Shown(egg->GetView()->m_stateNormal.Get()));
    // The egg starts at ninety seconds and time runs while the scene opens, so any text from
    // 00:01:00 to 00:01:29 passes rather than one exact second.
    EXPECT_TRUE(std::regex_match(egg->GetView()->m_hatchTime->text(), std::regex("00:01:[0-2][0-9]"))) << egg->GetView()->m_hatchTime->text();

    // A hatching card asks before it leaves for the incubator; Cancel stays.
    ASSERT_TRUE(TapCard(7007));
    ASSERT_NE(ConfirmDialog(), nullptr);
    EXPECT_EQ(ConfirmDialog()->GetNoteLabel()->text(), Term("popup_msg_hatching_slot_gremlin"));
    ConfirmDialog()->OnClick_Cancel();
    // Waiting gives an unwanted scene change time to happen; checked straight after Cancel, the
    // active scene would prove little.
    ASSERT_TRUE(PumpSettled());
    EXPECT_TRUE(Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Gremlin));

    // While an egg incubates the incubator button stays and says so.
    ASSERT_TRUE(Press(ListView().m_incubatorButton.Get()));
    EXPECT_TRUE(Toasted(Term("toast_hatch_ongoing")));
    ASSERT_TRUE(PumpSettled());
    EXPECT_TRUE(Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Gremlin));
}

// The countdown counts whole seconds: under one second left the cell already offers the check.
TEST_F(GremlinSceneTest, AHatchingCellOffersTheCheckOnceNoWholeSecondIsLeft) {
    EnterGremlinScene();
    auto* egg = Card(7007);
    ASSERT_NE(egg, nullptr);
    // This is the record the store holds, so the test can set the time left directly instead of
    // waiting for the countdown.
    auto record = Norvik::Player::PlayerGremlin::Instance().GetInfoOrNull(7007);
    ASSERT_NE(record, nullptr);
    struct Case {
        std::int64_t remainMs;
        const char* time;
        bool check;
    };
    // Milliseconds are cut to whole seconds. 3725000 is 3725 seconds, or 1 hour, 2 minutes and 5
    // seconds; 1999 still shows one second. 999 has no whole second left, so the time goes blank
    // and the check is offered, as it is for zero and for negative values.
    const Case cases[] = {{3725000, "01:02:05", false}, {1999, "00:00:01", false}, {1000, "00:00:01", false},
                          {999, "", true}, {1, "", true}, {0, "", true}, {-40, "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remainMs);
        record->remain_time = c.remainMs;
        // The cell is redrawn by hand, and no frame runs before the checks below, so the countdown
        // cannot move the value in between.
        egg->SetInfo(record);
        auto& view = *egg->GetView();
        // The state follows the status and not the clock: an egg with no time left is still a
        // hatching cell.
        EXPECT_EQ(egg->State(), GremlinOneStateKind::Hatching);
        EXPECT_EQ(view.m_hatchTime->text(), c.time);
        EXPECT_EQ(view.m_hatchDesc->text(), c.check ? Term("button_gremlin_hatch_check") : "");
        EXPECT_EQ(Shown(view.m_newIcon.Get()), c.check);
    }
}

// Without an egg incubating, the first tap on the incubator button, where the player sees it, opens the
// maker scene.
TEST_F(GremlinSceneTest, TheFirstTapOnTheIncubatorButtonOpensTheMaker) {
    EnterGremlinScene();
    auto record = Norvik::Player::PlayerGremlin::Instance().GetInfoOrNull(7007);
    ASSERT_NE(record, nullptr);
    // Marking the egg as hatched in the store is enough to leave nothing incubating, which the
    // assertion below confirms before the tap.
    record->status = "N";
    ASSERT_FALSE(Norvik::Player::PlayerGremlin::Instance().FindIncubatingStatus());
    auto* button = ListView().m_incubatorButton.Get();
    ASSERT_TRUE(button && button->gameObject().activeInHierarchy());
    ASSERT_TRUE(engine::testing::Tap(World(), button->gameObject())) << "the tap reaches no button";
    // There is one tap and no second try, so a button that only wakes up on its first touch fails
    // here.
    EXPECT_TRUE(Pump([&] { return Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::GremlinMaker); })) << "the first tap did nothing";
}

// An egg with no time left is hatched: its card's question says so rather than calling it still hatching.
TEST_F(GremlinSceneTest, TheIncubatorQuestionCallsAnEggWithNoTimeLeftHatched) {
    EnterGremlinScene();
    auto record = Norvik::Player::PlayerGremlin::Instance().GetInfoOrNull(7007);
    ASSERT_NE(record, nullptr);
    // The question switches at zero and not at the last whole second. With 1 ms left the cell
    // already offers the check, as the test above shows, yet the question still calls the egg
    // hatching; at 0 and below it says hatched.
    const std::pair<std::int64_t, const char*> cases[] = {
        {60000, "popup_msg_hatching_slot_gremlin"}, {1, "popup_msg_hatching_slot_gremlin"},
        {0, "popup_msg_hatched_slot_gremlin"}, {-40, "popup_msg_hatched_slot_gremlin"}};
    for (const auto& [remainMs, note] : cases) {
        SCOPED_TRACE(remainMs);
        record->remain_time = remainMs;
        Card(7007)->SetInfo(record);
        ASSERT_TRUE(TapCard(7007));
        ASSERT_NE(ConfirmDialog(), nullptr);
        EXPECT_EQ(ConfirmDialog()->GetNoteLabel()->text(), Term(note));
        // Each round closes its question, so the next one finds a dialog that its own tap opened.
        ConfirmDialog()->OnClick_Cancel();
        ASSERT_TRUE(PumpSettled());
    }
}

TEST_F(GremlinSceneTest, AGremlinsCardOpensTheManageViewAndBackReturnsToTheDashboard) {
    EnterGremlinScene();
    OpenManage(7001);
    EXPECT_EQ(SelectedUid(), 7001);
    // This reference is kept across the switch to another gremlin below: the same view is filled
    // again, so later reads show the new gremlin.
    auto& info = *Info().GetView();
    EXPECT_EQ(info.m_gremlinName->text(), "Gunner");
    EXPECT_EQ(info.m_assginDescLevel->text(), "Lv 12") << "worn by hero 9002 of level 12";
    EXPECT_FALSE(info.m_assginDescName->text().empty());
    auto& main = *info.m_mainOption->View();
    // The total is shown beside its parts: 5 from the gremlin itself and 3 from the pendant make
    // 8.
    EXPECT_EQ(main.m_number->text(), "8");
    EXPECT_EQ(main.m_basicDesc->text(), "5");
    EXPECT_EQ(main.m_pendantDesc->text(), "3");
    EXPECT_EQ(main.m_basicTitle->text(), Term("popup_info_gremlin_primary"));
    EXPECT_TRUE(Shown(info.m_subOption2.Get()));
    EXPECT_FALSE(Shown(info.m_subOption3.Get()));
    EXPECT_TRUE(Shown(info.m_liberlateButtonOne.Get()));
    EXPECT_EQ(info.m_liberlateButtonOne->Label()->text(), Term("button_gremlin_free"));
    // The persistent scene's share window takes the gremlin's payload with its share title.
    ASSERT_TRUE(Shown(info.m_shareButton.Get()));
    ASSERT_TRUE(Press(info.m_shareButton.Get()));
    auto* share = Norvik::GameCommon::Instance()->GetShareTargetWindow().Get<Norvik::Chat::ShareTargetWindow>();
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(share->IsShow());
    EXPECT_EQ(share->View().m_titleLabel->text(), Term("popup_title_gremlin_share"));
    EXPECT_EQ(share->View().m_noteLabel->text(), Term("popup_msg_gremlin_share"));
    // Only the head of the payload is compared, the mark and the kind; the gremlin's own data
    // follows it.
    EXPECT_TRUE(share->Payload().starts_with("#share {\"kind\":1")) << share->Payload();
    // The share window belongs to the persistent scene, so it is closed here before the test goes
    // on with the windows below it.
    share->Close({}, false);
    EXPECT_TRUE(Shown(Design().GetView()->m_menuRoot.Get()));
    ASSERT_NE(Own().FindOwnOne(7001), nullptr);
    EXPECT_TRUE(Own().FindOwnOne(7001)->IsSelected());
    EXPECT_EQ(Own().GetView()->m_slotNumber->text(), "7/10");

    // The side list switches the gremlin both windows show; a free gremlin has no hero part.
    ASSERT_TRUE(Press(Own().FindOwnOne(7004)->GetView()->m_clickbutton.Get()));
    PumpFor(0.6);
    EXPECT_EQ(SelectedUid(), 7004);
    EXPECT_EQ(info.m_gremlinName->text(), "Shieldbearer");
    EXPECT_EQ(info.m_assginDescName->text(), "");
    EXPECT_EQ(info.m_assginDescLevel->text(), "");
    EXPECT_TRUE(Own().FindOwnOne(7004)->IsSelected());
    EXPECT_FALSE(Own().FindOwnOne(7001)->IsSelected());

    // Back goes one level at a time: first from the manage view to the dashboard, and only from
    // there to the lobby.
    PressBack();
    ASSERT_TRUE(Pump([&] { return DashBoard().IsShow() && !Manage().gameObject().activeSelf(); }));
    EXPECT_TRUE(Shown(&List()));
    // Back on the dashboard leaves the scene, and nothing stays selected.
    PumpFor(0.5);
    PressBack();
    // The wait also covers the end of the scene change, so the selection is read after the gremlin
    // scene has been left for good.
    ASSERT_TRUE(Pump([] { return Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Main) && !Norvik::GameController::Instance()->IsChangingScene(); }));
    EXPECT_EQ(SelectedUid(), 0);
}

// ---- slots

TEST_F(GremlinSceneTest, TheSlotButtonBuysOneSlotOnceAtTheShownPrice) {
    EnterGremlinScene();
    ASSERT_TRUE(Press(ListView().m_slotButton.Get()));
    auto* dialog = ExtendSlotDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ItemNumber()->text(), "100") << "ten slots price at the first tier";
    EXPECT_EQ(dialog->GetNoteLabel()->text(), Term("popup_msg_buy_slot_gremlin"));
    ASSERT_TRUE(Press(dialog->GetBtnOk()));
    // One frame lets the purchase start, and the reply is not waited for, so the button can be
    // seen while it is turned off.
    World().Step();
    EXPECT_FALSE(ListView().m_slotButton->Button()->interactable()) << "no second press while the purchase is pending";
    // Calling the handler directly passes by the disabled button, which shows that the handler
    // itself opens no second dialog while a purchase is pending.
    List().OnClick_ExtendSlot();
    EXPECT_EQ(ExtendSlotDialog(), nullptr);
    ASSERT_TRUE(PumpSettled());
    // The count goes by method and reply status together, so exactly one purchase was accepted, in
    // spite of the second attempt.
    EXPECT_EQ(CountMethod("mutation Gremlin_AddSlot 100"), 1);
    EXPECT_TRUE(Toasted(Term("toast_buy_slot_gremlin")));
    EXPECT_EQ(Empire().gremlin_slot_max, 11);
    EXPECT_EQ(Empire().credit, 1400);
    // The label follows the new limit while the number of gremlins stays: 7/10 becomes 7/11.
    EXPECT_EQ(ListView().m_slotLabel->text(), "7/11");
    EXPECT_TRUE(ListView().m_slotButton->Button()->interactable());
}

// Sets the limit to the number of sample records, six hatched gremlins and the egg, so no slot is
// free from the start.
class GremlinSlotsFullTest : public GremlinSceneTest {
protected:
    int SlotMax() const override { return 7; }
};

// The incubator button depends on a free slot: it is hidden at 7/7 and back at 7/8, in the same
// scene and without entering it again.
TEST_F(GremlinSlotsFullTest, WithEverySlotTakenTheIncubatorHidesUntilASlotIsBought) {
    EnterGremlinScene();
    EXPECT_EQ(ListView().m_slotLabel->text(), "7/7");
    EXPECT_FALSE(Shown(ListView().m_incubatorButton.Get())) << "the egg counts toward the slots";
    ASSERT_TRUE(Press(ListView().m_slotButton.Get()));
    ASSERT_TRUE(Press(ExtendSlotDialog()->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(ListView().m_slotLabel->text(), "7/8");
    EXPECT_TRUE(Shown(ListView().m_incubatorButton.Get()));
}

// Both requests are refused, each with its own status, so a toast can be traced to the request
// that caused it.
class GremlinRefusedTest : public GremlinSceneTest {
protected:
    std::string ExtraReplies() const override { return R"({"Gremlin_AddSlot": {"status": 151}, "Gremlin_Release": {"status": 127}})"; }
};

TEST_F(GremlinRefusedTest, ARefusedPurchaseOrReleaseToastsTheStatusAndChangesNothing) {
    EnterGremlinScene();
    ASSERT_TRUE(Press(ListView().m_slotButton.Get()));
    ASSERT_TRUE(Press(ExtendSlotDialog()->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(151))));
    // Neither the stored limit nor the label may move ahead of the reply; a slot added early would
    // show here as 11.
    EXPECT_EQ(Empire().gremlin_slot_max, 10);
    EXPECT_EQ(ListView().m_slotLabel->text(), "7/10");

    OpenManage(7002);
    ASSERT_TRUE(Press(Info().GetView()->m_liberlateButtonOne.Get()));
    ASSERT_TRUE(Press(ConfirmDialog()->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    // Counted under the refusing status, this shows that the release did reach the server once and
    // was not held back on the client.
    EXPECT_EQ(CountMethod("mutation Gremlin_Release 127"), 1);
    EXPECT_TRUE(Toasted(Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(127))));
    // The record must outlive the refusal everywhere it is used: in the store, as the selection,
    // in the info panel and in the side list.
    EXPECT_TRUE(Norvik::Player::PlayerGremlin::Instance().ExistsInfoById(7002));
    EXPECT_EQ(SelectedUid(), 7002);
    EXPECT_EQ(Info().GetView()->m_gremlinName->text(), "Steward");
    EXPECT_NE(Own().FindOwnOne(7002), nullptr);
    EXPECT_EQ(ConfirmDialog(), nullptr) << "no result dialog for a refused release";
}

// ---- release

TEST_F(GremlinSceneTest, AReleaseSendsOnceSelectsTheNextHatchedGremlinAndShowsWhatCameBack) {
    EnterGremlinScene();
    OpenManage(7001);
    ASSERT_TRUE(Press(Info().GetView()->m_liberlateButtonOne.Get()));
    auto* ask = ConfirmDialog();
    ASSERT_NE(ask, nullptr);
    // The term holds the placeholder {0}, three characters long, and the gremlin's name takes its
    // place in coloured markup. The expected text is built from the term itself, so it holds in
    // whichever language is loaded.
    EXPECT_EQ(ask->GetNoteLabel()->text(), Norvik::TermLookup::GetValue("popup_msg_gremlin_free").replace(
                                               Norvik::TermLookup::GetValue("popup_msg_gremlin_free").find("{0}"), 3, "<color=#FFF400>Gunner</color>"));
    ASSERT_TRUE(Press(ask->GetBtnOk()));
    // A second release while the first is on its way sends nothing. The release button turns off while
    // one is on its way and on again once its reply is in, so no frame runs between seeing it off and
    // asking again, however soon the reply comes.
    ASSERT_TRUE(Pump([&] { return !Info().GetView()->m_liberlateButtonOne->Button()->interactable(); })) << "the release is sent";
    // The call is made past the disabled button and has to refuse by its own result, false, while
    // the first release is pending.
    EXPECT_FALSE(Info().Request_Gremlin_Release(7001));
    ASSERT_TRUE(PumpSettled());
    EXPECT_EQ(CountMethod("mutation Gremlin_Release 100"), 1);
    EXPECT_FALSE(Norvik::Player::PlayerGremlin::Instance().ExistsInfoById(7001));
    // The pendant that 7001 wore must not stay assigned to a gremlin that no longer exists.
    EXPECT_FALSE(Norvik::Player::PlayerPendant::Instance().GetInfoByAssignId(7001));
    EXPECT_EQ(Own().FindOwnOne(7001), nullptr);
    // The first hatched gremlin still listed is the one shown now; the view stays.
    const auto& listed = *Own().GetInfoList();
    // At least two entries are needed, the egg in front and a hatched gremlin behind it. The egg
    // cannot be managed, so the selection passes over index 0 and lands on index 1.
    ASSERT_GE(listed.size(), 2u);
    EXPECT_EQ(listed.front()->uid, 7007);
    EXPECT_EQ(SelectedUid(), listed[1]->uid);
    EXPECT_TRUE(Manage().gameObject().activeSelf());

    auto* result = ConfirmDialog();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetViewMode(), Norvik::ViewMode::ConfirmReclaim);
    EXPECT_EQ(result->GetTitleLabel()->text(), Term("popup_msg_gremlin_free_result"));
    // The result dialog is told apart by its blue header; the colour is compared part by part,
    // with full opacity.
    const auto head = result->GetHeadColor();
    const auto blue = Norvik::HelperColor::Make("#3364AB", 1.0f);
    EXPECT_EQ(std::make_tuple(head.r, head.g, head.b, head.a), std::make_tuple(blue.r, blue.g, blue.b, 1.0f));
    int tiles = 0;
    // Only active tiles count, as a tile that is switched off is not seen by the player.
    for (auto* tile : result->TilesUnder(result->Content())) tiles += tile->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(tiles, 2) << "an item the inventory lacked (1111) still has its tile";
    ASSERT_TRUE(Press(result->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    auto* common = Norvik::GameCommon::Instance();
    // The dialog is closed by now, so `ConfirmDialog` would give null; it is fetched from
    // `GameCommon` directly to see that its own header colour has come back.
    const auto after = common->GetDlgConfirm().Get<Norvik::DialogConfirm>()->GetHeadColor();
    const auto own = Norvik::DialogConfirm::kHeaderColor;
    EXPECT_EQ(std::make_tuple(after.r, after.g, after.b), std::make_tuple(own.r, own.g, own.b)) << "the next dialog has its own header";
}

// Replaces the gremlin list, so that releasing 7001 leaves nothing to manage. The release returns
// an empty item list, which covers a result without tiles.
class GremlinLastOneTest : public GremlinSceneTest {
protected:
    // One hatched gremlin and the egg.
    std::string ExtraReplies() const override {
        // Here 7001 has assign_id 0, so no hero wears it, and the egg keeps its 90000 ms, which is
        // ninety seconds.
        return R"({"GremlinInfoList": {"gremlin": [
  {"uid": 7001, "status": "N", "assign_id": 0, "species_id": 22, "type": 2, "grade": 3, "level": 10, "option_type1": 22, "option_val1": 5,
   "used_item": [0, 0, 0], "remain_time": 0},
  {"uid": 7007, "status": "I", "assign_id": 0, "species_id": 24, "type": 2, "grade": 0, "level": 0, "option_type1": 24,
   "used_item": [1034, 1134, 1234], "remain_time": 90000}]},
  "Gremlin_Release": {"item": []}})";
    }
};

TEST_F(GremlinLastOneTest, ReleasingTheLastHatchedGremlinReturnsToTheDashboardAndStillShowsTheResult) {
    EnterGremlinScene();
    OpenManage(7001);
    ASSERT_TRUE(Press(Info().GetView()->m_liberlateButtonOne.Get()));
    ASSERT_TRUE(Press(ConfirmDialog()->GetBtnOk()));
    ASSERT_TRUE(PumpSettled());
    // With only an egg left there is no gremlin to select, so the manage view gives way to the
    // dashboard by itself, without a Back press.
    ASSERT_TRUE(Pump([&] { return DashBoard().IsShow() && !Manage().gameObject().activeSelf(); }));
    EXPECT_EQ(ListedUids(), (std::vector<std::int64_t>{7007}));
    // The remaining egg still fills a slot, hence 1 and not 0.
    EXPECT_EQ(ListView().m_slotLabel->text(), "1/10");
    // The result has to survive the change of view: the player sees it over the dashboard.
    auto* result = ConfirmDialog();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetTitleLabel()->text(), Term("popup_msg_gremlin_free_result"));
    int tiles = 0;
    for (auto* tile : result->TilesUnder(result->Content())) tiles += tile->gameObject().activeSelf() ? 1 : 0;
    // An empty reply still opens the dialog, with its title and no tiles.
    EXPECT_EQ(tiles, 0);
}

} // namespace
} // namespace gremlintest
