// The daily rewards hub: which tabs show, and the hub through the lobby against
// the stand-in server, opened by the entry check (no second request) with each
// calendar taken once, and from the side menu (a fresh request that fills the
// calendars again).
#include "mail/MailWorld.h"

#include "support/HeardEffects.h"

#include "mail/AttendanceWindow.h"
#include "mail/ContractSubscribeWindow.h"
#include "mail/DailyComplexWindow.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/SceneLoader.h"
#include "data/InfoTermTable.h"
#include "lobby/AdvertisementPopupWindow.h"
#include "lobby/BattleReportPopup.h"
#include "lobby/MainMenu.h"
#include "lobby/MainScene.h"
#include "lobby/NoticeWindow.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerSubscribe.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace boottest {
namespace {

using namespace Norvik;
using namespace Norvik::Mail;
using Obj = engine::json::Object;

// Calls the selection function directly with a list of category ids and three flags, so no world
// or server is needed. The expected lists fix the rules: input order is kept, ids of 0 or less are
// dropped, unknown positive ids pass through, and a 0 for the monthly attendance is added at the
// end, even for an empty input.
TEST(DailyComplexKinds, EventCategoriesInStoreOrderLessHiddenCalendarsThenTheMonthlyAttendance) {
    struct Case {
        const char* name;
        std::vector<int> categories;
        // As the cases below show, normal false removes 3101, advanced false removes 3102, and
        // newDays false removes 12000000.
        bool normal, advanced, newDays;
        std::vector<int> expected;
    };
    // Worked example: {0, -5, 777, 3101} with all flags true loses 0 and -5, keeps 777 and 3101,
    // then gains the closing 0, so the 0 in the result is the added one and not the input's. In
    // the last case 3101 stands twice and the flag takes out just one, leaving {3101, 0}.
    const Case cases[] = {
        {"no events", {}, true, true, true, {0}},
        {"all visible", {12000000, 3101, 3102}, true, true, true, {12000000, 3101, 3102, 0}},
        {"normal contract not visible", {3101, 3102}, false, true, true, {3102, 0}},
        {"premium not visible", {3102, 3101}, true, false, true, {3101, 0}},
        {"new-player calendar without days", {12000000, 3101}, true, true, false, {3101, 0}},
        {"categories of 0 or less and unknown ones", {0, -5, 777, 3101}, true, true, true, {777, 3101, 0}},
        {"one occurrence removed", {3101, 3101}, false, true, true, {3101, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DailyComplexWindow::GetActiveDailyComplexKind(c.categories, c.normal, c.advanced, c.newDays), c.expected);
    }
}

// Checks a fresh record first, then fills the same fields and clears them, so the second half
// proves that Clear resets values rather than finding them already at rest.
TEST(SubscribeInfo, ClearedRecordsLeaveNothingToTake) {
    SubscribeInfo info;
    EXPECT_EQ(info.SubKind, SubscribeKind::None);
    EXPECT_EQ(info.TodayReward.status, 0);
    EXPECT_TRUE(info.TodayReward.reward_list.resource.empty());
    // The taken flag is set to false here on purpose: Clear has to turn it to true, which a plain
    // zeroing of the record would not do.
    info.LatestDate = {30, 12, false};
    info.TodayReward.status = 5001;
    info.TodayReward.reward_list.resource = {{1, 500}};
    info.LatestDate.Clear();
    info.TodayReward.Clear();
    EXPECT_EQ(info.LatestDate.count, 0);
    EXPECT_EQ(info.LatestDate.recent_day, 0);
    EXPECT_TRUE(info.LatestDate.already) << "a cleared subscription counts as taken";
    EXPECT_EQ(info.TodayReward.status, 0);
    EXPECT_TRUE(info.TodayReward.reward_list.resource.empty());
}

// Fixture for the hub tests: it replaces the replies of the three calendar requests, then offers
// helpers that walk the lobby's entry windows in their order, which is notices, hub, battle
// report, advertisements. A test that wants the side menu or another scene has to close the hub
// and call FinishEntry first.
class DailyComplexWindowTest : public MailWorldTest {
protected:
    // The base set-up runs first, then the sample replies are edited and handed over before any
    // test signs in, since the entry check reads them during sign-in.
    void SetUp() override {
        MailWorldTest::SetUp();
        // Today's reward of every calendar is not taken yet: the lobby's entry
        // check opens the hub.
        auto o = SampleReplies("missions.json");
        // The flag sits at a different depth for each calendar: directly in the record for the two
        // attendance lists, but one level further down, under "subscription", for the two
        // contracts.
        o["Event_MonthlyAttendanceList"].as_object()["monthly_attendance"].as_object()["already"] = false;
        o["NewAttendance_InfoList"].as_object()["new_attendance"].as_object()["already"] = false;
        for (const char* key : {"sub_normal", "sub_adv"})
            o["SubscriptionInfoList"].as_object()[key].as_object()["subscription"].as_object()["already"] = false;
        Obj replies;
        // Just the three edited replies are passed on; the other entries of the sample file are
        // left out.
        for (const char* key : {"Event_MonthlyAttendanceList", "NewAttendance_InfoList", "SubscriptionInfoList"}) replies[key] = o[key];
        UseWorld(replies);
    }

    // Returns the first object of the type that is active together with all its parents, or null
    // if there is none. Windows come and go between frames, so the waits below ask again on each
    // poll instead of keeping the pointer.
    template <class T> T* Shown() {
        for (auto* found : World().FindObjectsOfType<T>())
            if (found->gameObject().activeInHierarchy()) return found;
        return nullptr;
    }
    // Signs in, closes the notices once they are filled, and waits until the hub is ready. It uses
    // EXPECT because ASSERT needs a function that returns void, so a failed wait does not stop
    // here; callers must check the result for null.
    DailyComplexWindow* HubAfterNotices() {
        SignInToLobby();
        EXPECT_TRUE(Pump([&] { return Shown<Lobby::NoticeWindow>() && Shown<Lobby::NoticeWindow>()->IsFilled(); }));
        EXPECT_TRUE(engine::testing::Click(*Shown<Lobby::NoticeWindow>()->m_closeButton.Get()));
        EXPECT_TRUE(Pump([&] { return Filled(Shown<DailyComplexWindow>()); }));
        return Shown<DailyComplexWindow>();
    }
    // Shown, with its tabs set up (the entry check's hub waits a moment first).
    static bool Filled(DailyComplexWindow* hub) { return hub && hub->IsShow() && hub->m_view.m_attedanceOne->gameObject().activeSelf(); }
    // The entry windows after the hub, closed as a player does.
    void FinishEntry() {
        // An ASSERT that fails in this helper leaves the helper alone and not the calling test,
        // which then runs on to its next check.
        ASSERT_TRUE(Pump([&] { return Shown<Lobby::BattleReportPopup>() != nullptr; }));
        ASSERT_TRUE(engine::testing::Click(*Shown<Lobby::BattleReportPopup>()->View()->BtnClose()));
        ASSERT_TRUE(Pump([&] { return Shown<Lobby::AdvertisementPopupWindow>() != nullptr; }));
        for (auto& card : Shown<Lobby::AdvertisementPopupWindow>()->UseOneList()) {
            World().Step(2);
            ASSERT_TRUE(engine::testing::Click(*card->m_btnClose.Get()));
        }
        // The entry counts as finished when the scene itself says so, not when the last card
        // closes, so later steps do not race the entry sequence.
        ASSERT_TRUE(Pump([&] { return World().FindObjectOfType<Lobby::MainScene>()->IsEntryDone(); }));
    }
    // Sends a tap through the world to the toggle's object instead of setting the toggle, so the
    // input path is tested too. A null tab gives false.
    bool TapToggle(DailyComplexOne* tab) { return tab && engine::testing::Tap(World(), tab->Toggle()->gameObject()); }
    // A missing button or label gives an empty string, so a comparison fails with a readable
    // message instead of a crash.
    static std::string Label(UIButtonOne* b) { return b && b->Label() ? b->Label()->text() : std::string(); }
    // Looks at the object's own flag and ignores its parents, unlike Shown. A mark inside a cell
    // can thus be checked even when its panel is hidden.
    static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(DailyComplexWindowTest, TheEntryCheckOpensTheHubWithoutARequestAndEachCalendarIsTakenOnce) {
    auto* hub = HubAfterNotices();
    ASSERT_NE(hub, nullptr);
    // The count is taken after the hub is up, so it holds whatever the entry check sent; later
    // checks compare against this number rather than a fixed one.
    const int loads = CountMethod("query Event_List 100");
    // The predicate is never true, so this is a plain wait of 300 ms that keeps the world running,
    // giving a late request time to appear. The result is ignored because a timeout is expected.
    Pump([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(CountMethod("query Event_List 100"), loads) << "the hub shows the calendars the entry check loaded";
    auto& view = hub->m_view;
    for (auto* tab : {view.m_attedanceOne.Get(), view.m_newAttendanceOne.Get(), view.m_normalSubscribeOne.Get(), view.m_advSubscribeOne.Get()})
        EXPECT_TRUE(tab->gameObject().activeSelf()) << tab->gameObject().GetName();
    EXPECT_EQ(view.m_advSubscribeOne->m_label->text(), "Premium Contract");

    // The monthly calendar opens first: today is day 5.
    auto& monthly = *hub->m_attendanceWindow;
    ASSERT_TRUE(monthly.IsShow());
    EXPECT_TRUE(view.m_attedanceOne->Toggle()->isOn());
    EXPECT_EQ(view.m_title->text(), InfoTermTable::GetValue("button_dailycheck"));
    // Cells are counted from zero, so day n is at index n - 1: index 4 is today (day 5), index 3
    // is day 4 in the past and index 5 is day 6 still to come.
    auto* today = monthly.m_oneArray[4].Get();
    EXPECT_EQ(today->m_view.m_dayNumber->text(), "5");
    EXPECT_EQ(today->m_view.m_rewardCount->text(), "5,000");
    EXPECT_TRUE(Active(today->m_view.m_todayRoot));
    EXPECT_FALSE(Active(today->m_view.m_checkRoot));
    EXPECT_TRUE(Active(monthly.m_oneArray[3]->m_view.m_checkRoot)) << "past days are taken";
    EXPECT_TRUE(Active(monthly.m_oneArray[3]->m_view.m_daysPassRoot));
    EXPECT_FALSE(Active(monthly.m_oneArray[5]->m_view.m_checkRoot));
    EXPECT_EQ(Label(monthly.m_btnOk.Get()), "Receive");
    ASSERT_TRUE(engine::testing::Click(*monthly.m_btnOk->Button()));
    EXPECT_TRUE(Toasted("Received")) << "status 5001: the reward was given";
    // The effect marks the day at its key moment and then goes away.
    EXPECT_TRUE(monthly.m_fx->IsPlaying());
    // The day's mark and the button's new label arrive during the effect, so they are checked
    // after it has ended.
    ASSERT_TRUE(Pump([&] { return !monthly.m_fx->IsPlaying(); }));
    EXPECT_TRUE(Active(today->m_view.m_checkRoot));
    EXPECT_EQ(Label(monthly.m_btnOk.Get()), "Taken");
    EXPECT_FALSE(monthly.m_btnOk->Button()->interactable());
    const auto toasts = Toasts().size();
    // Called directly because the button no longer accepts clicks at this point; the method itself
    // has to refuse the second take.
    monthly.TakeReward();
    EXPECT_EQ(Toasts().size(), toasts) << "a second take does nothing";

    // The new-player calendar: a tap on yesterday marks today taken without its
    // effect.
    ASSERT_TRUE(TapToggle(view.m_newAttendanceOne.Get()));
    auto& newcomer = *hub->m_newAttendanceWindow;
    ASSERT_TRUE(newcomer.IsShow());
    EXPECT_FALSE(monthly.IsShow());
    EXPECT_EQ(view.m_title->text(), "New player");
    auto* day3 = newcomer.m_oneArray[2].Get();
    EXPECT_TRUE(Active(day3->m_view.m_todayRoot));
    EXPECT_EQ(day3->m_view.m_rewardName->text(), "Mineral");
    // Index 1 is day 2 while today is day 3. The store's record turns to taken, yet the cell of
    // day 3 stays unmarked and the effect is not played, which the next checks tell apart.
    newcomer.SetSelected(*newcomer.m_oneArray[1].Get());
    EXPECT_TRUE(Toasted("The reward was sent to your mail.")) << "status 5002";
    EXPECT_TRUE(Player::PlayerWeeklyAttendance::Instance().LastAttendance.already);
    EXPECT_FALSE(Active(day3->m_view.m_checkRoot));
    EXPECT_FALSE(newcomer.m_fx->IsPlayed());

    // Both contracts: day 2 was missed, today (day 4) is taken once.
    for (auto* tab : {view.m_normalSubscribeOne.Get(), view.m_advSubscribeOne.Get()}) {
        SCOPED_TRACE(tab->gameObject().GetName());
        ASSERT_TRUE(TapToggle(tab));
        // The panel is matched to the tab by pointer, so one loop body covers both contracts.
        auto* panel = tab == view.m_normalSubscribeOne.Get() ? hub->m_normalSubscribeWindow.Get() : hub->m_advSubscribeWindow.Get();
        ASSERT_TRUE(panel->IsShow());
        // Index 1 is the missed day 2 and carries the unreceived mark, while index 0 (day 1) shows
        // the normal check; index 3 further down is today, day 4.
        EXPECT_TRUE(Active(panel->m_oneArray[1]->m_unreceivedRoot));
        EXPECT_TRUE(Active(panel->m_oneArray[0]->m_view.m_checkRoot));
        EXPECT_EQ(Label(panel->m_btnOk.Get()), "Receive");
        ASSERT_TRUE(engine::testing::Click(*panel->m_btnOk->Button()));
        ASSERT_TRUE(Pump([&] { return !panel->m_fx->IsPlaying(); }));
        EXPECT_TRUE(Active(panel->m_oneArray[3]->m_view.m_checkRoot));
        EXPECT_EQ(Label(panel->m_btnOk.Get()), "Taken");
        EXPECT_FALSE(panel->m_btnOk->Button()->interactable());
    }
    EXPECT_TRUE(Player::PlayerNormalSubscribe::Instance().LatestDate.already);
    EXPECT_TRUE(Player::PlayerAdvancedSubscribe::Instance().LatestDate.already);

    // Closing empties the contract calendars; the side menu asks for them again.
    ASSERT_TRUE(engine::testing::Click(*view.m_btnClose->Button()));
    ASSERT_TRUE(Pump([&] { return Shown<DailyComplexWindow>() == nullptr; }));
    // Read while the hub is closed and before the side menu opens it, so the 30 entries found
    // later must come from the new request.
    EXPECT_TRUE(Player::PlayerNormalSubscribe::Instance().InfoList.empty());
    // The battle report and the advertisements follow the hub in the entry sequence and have to be
    // closed before the lobby's menu is used.
    FinishEntry();
    auto* lobby = World().FindObjectOfType<Lobby::MainScene>();
    ASSERT_TRUE(engine::testing::Click(*lobby->GetMenuSubOwn()->m_attendance->Button()));
    ASSERT_TRUE(Pump([&] { return Filled(Shown<DailyComplexWindow>()); }));
    // Exactly one more than at the start: the entry check's hub added no request of its own, the
    // side menu's hub adds one.
    EXPECT_EQ(CountMethod("query Event_List 100"), loads + 1);
    EXPECT_EQ(Player::PlayerNormalSubscribe::Instance().InfoList.size(), 30u);   // a day for each of the contract's 30
    EXPECT_TRUE(Shown<DailyComplexWindow>()->m_attendanceWindow->IsShow());
}

// The server grants today's rewards when the lobby's entry check loads the calendars, so the hub opens on
// the day's first lobby visit only: closed untouched, it stays closed when the player comes back to the lobby.
TEST_F(DailyComplexWindowTest, TheEntryCheckOpensTheHubOnTheDaysFirstLobbyVisitOnly) {
    auto* hub = HubAfterNotices();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(engine::testing::Click(*hub->m_view.m_btnClose->Button()));
    ASSERT_TRUE(Pump([&] { return Shown<DailyComplexWindow>() == nullptr; }));
    FinishEntry();
    auto* first = World().FindObjectOfType<Lobby::MainScene>();
    ASSERT_TRUE(engine::testing::Click(*first->GetMenuMainOwn()->HeroOne()->Button()));
    ASSERT_TRUE(Pump([] { return SceneLoader::IsActiveScene(SceneKind::Hero); }, std::chrono::seconds(10)));
    // Counted once the hero scene is active, so the first visit's requests are already in the
    // number and a higher count can only come from the return to the lobby.
    const int loads = CountMethod("query Event_MonthlyAttendanceList 100");
    // The top bar's back button, tapped as often as the hero scene's own windows take it first.
    auto* back = GameCommon::Instance()->GetGameStatus()->GetBackbutton();
    // Three taps at most, and the loop ends as soon as the lobby is the active scene, so a tap is
    // not sent to the lobby by mistake.
    for (int tap = 0; tap < 3 && !SceneLoader::IsActiveScene(SceneKind::Main); ++tap) {
        // Waits until clicks are unlocked and the controller accepts the back button; a tap sent
        // earlier could be swallowed and would use up one of the three tries.
        Pump([] { return !engine::ButtonClickLock::IsLocked() && GameController::Instance()->UseBackButton(); }, std::chrono::seconds(5));
        Pump([] { return false; }, std::chrono::milliseconds(300));
        engine::testing::Click(*back);
        Pump([] { return SceneLoader::IsActiveScene(SceneKind::Main); }, std::chrono::seconds(5));
    }
    // Back in the lobby, whatever else the entry shows is closed as a player does; the hub must not show.
    bool hubShown = false;
    // The lobby shows again: its entry check asks for the calendars again and runs to its end.
    auto entryDone = [&] {
        // The lobby scene of the second visit is a new one: the first was unloaded for the hero scene.
        auto* lobby = World().FindObjectOfType<Lobby::MainScene>();
        // The request count is what ties the answer to the second visit: an active scene alone
        // would not show that the entry check ran again. The lobby pointer is tested before use
        // because no such scene may exist during the change.
        return SceneLoader::IsActiveScene(SceneKind::Main) && CountMethod("query Event_MonthlyAttendanceList 100") > loads && lobby &&
               lobby->IsEntryDone();
    };
    // Ends on whichever comes first, the hub showing or the entry finishing. Stopping at once
    // keeps hubShown true for the check below, as each poll writes it anew.
    Pump([&] {
        hubShown = Shown<DailyComplexWindow>() != nullptr;
        // Notices are closed inside the wait, since the second visit may or may not show them and
        // a fixed step for them could hang.
        if (auto* notices = Shown<Lobby::NoticeWindow>(); notices && notices->IsFilled()) engine::testing::Click(*notices->m_closeButton.Get());
        return hubShown || entryDone();
    }, std::chrono::seconds(20));
    EXPECT_FALSE(hubShown) << "the hub opened again on the second visit";
    ASSERT_TRUE(entryDone());
    EXPECT_TRUE(Player::PlayerMonthlyAttendance::Instance().LastAttendance.already) << "the server answered today as taken";
}

TEST_F(DailyComplexWindowTest, FocusingACellOpensTheTabOfItsKind) {
    auto* hub = HubAfterNotices();
    ASSERT_NE(hub, nullptr);
    auto& view = hub->m_view;
    struct Case {
        const char* name;
        DailyComplexOne* cell;
        // A function and not a bool, because the table is built before any tab is opened and the
        // state has to be read after SetDailyWindow.
        std::function<bool()> panelShown;
        std::string title;
    };
    // The cases run in this order on one hub, each starting from the tab the last one left open.
    // The second repeats the first to show that focusing an open tab leaves it on instead of
    // switching it off.
    const Case cases[] = {
        {"premium contract", view.m_advSubscribeOne.Get(), [&] { return hub->m_advSubscribeWindow->IsShow(); }, "Premium Contract"},
        {"the same tab again", view.m_advSubscribeOne.Get(), [&] { return hub->m_advSubscribeWindow->IsShow(); }, "Premium Contract"},
        {"new player", view.m_newAttendanceOne.Get(), [&] { return hub->m_newAttendanceWindow->IsShow(); }, "New player"},
        {"monthly attendance", view.m_attedanceOne.Get(), [&] { return hub->m_attendanceWindow->IsShow(); },
         InfoTermTable::GetValue("button_dailycheck")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hub->SetDailyWindow(*c.cell);
        EXPECT_TRUE(c.cell->Toggle()->isOn());
        EXPECT_TRUE(c.panelShown());
        EXPECT_EQ(view.m_title->text(), c.title);
        // Counting all four panels catches an old panel left open under the new one, which
        // checking the wanted panel alone would miss.
        int shownPanels = 0;
        for (bool shown : {hub->m_attendanceWindow->IsShow(), hub->m_newAttendanceWindow->IsShow(), hub->m_normalSubscribeWindow->IsShow(),
                           hub->m_advSubscribeWindow->IsShow()})
            shownPanels += shown ? 1 : 0;
        EXPECT_EQ(shownPanels, 1);
    }
}

TEST_F(DailyComplexWindowTest, AContractPanelAsksForTheContractsAgainAndGoesOnWhenRefused) {
    auto* hub = HubAfterNotices();
    ASSERT_NE(hub, nullptr);
    auto& store = Player::PlayerNormalSubscribe::Instance();
    const auto days = store.InfoList.size();
    ASSERT_GT(days, 0u);
    // Emptied by hand so that a refilled list can only come from the reply; the size was saved
    // above for the comparison.
    store.InfoList.clear();
    const int asked = CountMethod("query SubscriptionInfoList 100");
    int completed = 0;
    hub->m_normalSubscribeWindow->Request_SubScriptionInfoList([&] { ++completed; });
    ASSERT_TRUE(Pump([&] { return completed == 1; }));
    EXPECT_EQ(CountMethod("query SubscriptionInfoList 100"), asked + 1);
    EXPECT_EQ(store.InfoList.size(), days) << "the reply refills the store";

    // Refuses the next request of this kind with code 1354. The completion callback must still
    // run, or whatever waits on the panel would hang, and the stored days must stay as they were.
    server->Service().RefuseNext("SubscriptionInfoList", 1354);
    const auto toasts = Toasts().size();
    hub->m_normalSubscribeWindow->Request_SubScriptionInfoList([&] { ++completed; });
    ASSERT_TRUE(Pump([&] { return completed == 2; }));
    EXPECT_TRUE(Toasted(Network::HttpStatusUtil::ToStr(static_cast<Network::HttpStatusCode>(1354))));
    // The text check alone could match an older toast; the higher count shows that one was added
    // after the refusal.
    EXPECT_GT(Toasts().size(), toasts);
    EXPECT_EQ(store.InfoList.size(), days);
}

// Wraps the panel's routine so a test can see when it ends. The reward is taken by value and lives
// in the coroutine's frame across suspensions; panel and done are plain pointers, so both must
// outlive the routine.
engine::Routine ShowRewardsThenMark(SubscribeWindow* panel, SubscribeInfo::RewardList reward, bool* done) {
    engine::Routine shown = panel->DoShowRewards(std::move(reward));
    co_await std::move(shown);
    *done = true;
}

TEST_F(DailyComplexWindowTest, AContractRewardShowsItsResourcesUntilOkClosesTheDialog) {
    auto* hub = HubAfterNotices();
    ASSERT_NE(hub, nullptr);
    auto* panel = hub->m_normalSubscribeWindow.Get();
    auto* dialog = GameCommon::Instance()->GetDlgConfirm().Get<DialogConfirm>();
    ASSERT_NE(dialog, nullptr);

    bool done = false;
    hub->StartRoutine(ShowRewardsThenMark(panel, {}, &done));   // the panel of a tab not shown runs nothing
    World().Step(2);
    EXPECT_TRUE(done) << "no resources: nothing to show";
    EXPECT_FALSE(dialog->IsShow());

    // Reset before the second run, as the empty reward has already set it to true.
    done = false;
    SubscribeInfo::RewardList reward;
    reward.resource = {{1, 5000}, {3, 20}};
    hub->StartRoutine(ShowRewardsThenMark(panel, reward, &done));
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }));
    World().Step(5);
    EXPECT_EQ(dialog->GetViewMode(), Norvik::ViewMode::ConfirmReward);
    EXPECT_EQ(dialog->GetTitleLabel()->text(), InfoTermTable::GetValue("popup_mission_reward"));
    size_t tiles = 0;
    // Inactive tiles under the content are left out, so the number is what the player sees: one
    // tile for each of the two resources.
    for (auto* tile : dialog->TilesUnder(dialog->Content()))
        if (tile->gameObject().activeSelf()) ++tiles;
    EXPECT_EQ(tiles, 2u);
    EXPECT_TRUE(dialog->GetBtnOk()->IsVisible());
    EXPECT_FALSE(dialog->GetBtnNext()->IsVisible());
    // The conversion keeps the input order: {1, 5000} becomes the first entry with picture 5001,
    // and {3, 20} the second with picture 4001 and count 20.
    const auto entries = SubscribeWindow::MakeRes(reward.resource);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->GetValues().pictureId, 5001) << "gold shows the gold item's icon";
    EXPECT_EQ(entries[1]->GetValues().pictureId, 4001);
    EXPECT_EQ(entries[1]->GetValues().count, 20);
    Pump([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_FALSE(done) << "the routine waits for OK";
    ASSERT_TRUE(engine::testing::Tap(World(), dialog->GetBtnOk()->gameObject()));
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_FALSE(dialog->IsShow());
}

// Late in a long month and a 30-day contract: today (day 20) has its cell, the
// effect marks it at its key moment and hides; the new-player tap is silent.
class DailyComplexLateTest : public DailyComplexWindowTest {
protected:
    // Days 1 to `count`, each like the list's first.
    static void Days(engine::json::Array& days, int count) {
        // Must be a copy, not a reference: the list is cleared on the next line. The list needs at
        // least one day to copy from.
        const auto first = days.front();
        days.clear();
        for (int d = 1; d <= count; ++d) {
            auto day = first;
            day.as_object()["day"] = d;
            days.push_back(day);
        }
    }
    void SetUp() override {
        // Calls the base of the parent fixture and skips the parent's own set-up, which would hand
        // over the short calendars; this one builds and installs its replies itself.
        MailWorldTest::SetUp();
        auto o = SampleReplies("missions.json");
        auto& monthly = o["Event_MonthlyAttendanceList"].as_object();
        Days(monthly["event_monthly"].as_array(), 31);
        auto& last = monthly["monthly_attendance"].as_object();
        // Both day fields are set to 20, so today's cell is at index 19 in a list of 31.
        last["count_day"] = 20;
        last["recent_day"] = 20;
        last["already"] = false;
        o["NewAttendance_InfoList"].as_object()["new_attendance"].as_object()["already"] = false;
        for (const char* key : {"sub_normal", "sub_adv"}) {
            auto& contract = o["SubscriptionInfoList"].as_object()[key].as_object();
            Days(contract["sub_monthly"].as_array(), 30);
            auto& subscription = contract["subscription"].as_object();
            subscription["recent_day"] = 20;
            subscription["already"] = false;
        }
        Obj replies;
        for (const char* key : {"Event_MonthlyAttendanceList", "NewAttendance_InfoList", "SubscriptionInfoList"}) replies[key] = o[key];
        UseWorld(replies);
    }
};

TEST_F(DailyComplexLateTest, TodayLateInTheMonthHasItsCellAndTheEffectHidesWhenDone) {
    auto* hub = HubAfterNotices();
    ASSERT_NE(hub, nullptr);
    auto& monthly = *hub->m_attendanceWindow;
    ASSERT_TRUE(monthly.IsShow());
    // Stops the test before index 30 is read if the panel made fewer cells than the month has
    // days.
    ASSERT_GE(monthly.m_oneArray.size(), 31u);
    EXPECT_EQ(monthly.m_oneArray[30]->m_view.m_dayNumber->text(), "31");
    auto* today = monthly.m_oneArray[19].Get();
    EXPECT_TRUE(Active(today->m_view.m_todayRoot));
    ASSERT_TRUE(engine::testing::Click(*monthly.m_btnOk->Button()));
    EXPECT_TRUE(monthly.m_fx->IsPlaying());
    EXPECT_FALSE(Active(today->m_view.m_checkRoot)) << "marked at the effect's key moment, not before";
    // Two separate waits show the order of events: first the mark appears while the effect still
    // plays, then the effect ends.
    ASSERT_TRUE(Pump([&] { return Active(today->m_view.m_checkRoot); }));
    EXPECT_TRUE(monthly.m_fx->IsPlaying()) << "the key moment comes before the effect's end";
    EXPECT_EQ(Label(monthly.m_btnOk.Get()), "Taken");
    ASSERT_TRUE(Pump([&] { return !monthly.m_fx->IsPlaying(); }));

    auto& view = hub->m_view;
    for (auto* tab : {view.m_normalSubscribeOne.Get(), view.m_advSubscribeOne.Get()}) {
        SCOPED_TRACE(tab->gameObject().GetName());
        ASSERT_TRUE(TapToggle(tab));
        auto* panel = tab == view.m_normalSubscribeOne.Get() ? hub->m_normalSubscribeWindow.Get() : hub->m_advSubscribeWindow.Get();
        ASSERT_TRUE(panel->IsShow());
        ASSERT_GE(panel->m_oneArray.size(), 30u);
        EXPECT_EQ(panel->m_oneArray[29]->m_view.m_dayNumber->text(), "30");
        EXPECT_TRUE(Active(panel->m_oneArray[19]->m_view.m_todayRoot));
        ASSERT_TRUE(engine::testing::Click(*panel->m_btnOk->Button()));
        ASSERT_TRUE(panel->m_fx->IsPlaying());
        EXPECT_EQ(Label(panel->m_btnOk.Get()), "Receive") << "the button turns at the effect's key moment, with the cell";
        EXPECT_FALSE(Active(panel->m_oneArray[19]->m_view.m_checkRoot));
        ASSERT_TRUE(Pump([&] { return Active(panel->m_oneArray[19]->m_view.m_checkRoot); }));
        EXPECT_EQ(Label(panel->m_btnOk.Get()), "Taken");
        EXPECT_FALSE(panel->m_btnOk->Button()->interactable());
        ASSERT_TRUE(Pump([&] { return !panel->m_fx->IsPlaying(); }));
        EXPECT_TRUE(Active(panel->m_oneArray[19]->m_view.m_checkRoot));
    }

    // The new-player calendar: a tap on today plays the effect without a sound.
    ASSERT_TRUE(TapToggle(view.m_newAttendanceOne.Get()));
    auto& newcomer = *hub->m_newAttendanceWindow;
    ASSERT_TRUE(newcomer.IsShow());
    std::vector<int> heard;
    testsupport::HearEffects(World(), heard);
    // Index 2 is today, day 3, so unlike a tap on yesterday this one plays the effect.
    newcomer.SetSelected(*newcomer.m_oneArray[2].Get());
    EXPECT_TRUE(newcomer.m_fx->IsPlayed());
    ASSERT_TRUE(Pump([&] { return !newcomer.m_fx->IsPlaying(); }));
    EXPECT_TRUE(Active(newcomer.m_oneArray[2]->m_view.m_checkRoot));
    // Checked after the effect has finished, so a success sound at its start, key moment or end
    // would have been heard by now.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), static_cast<int>(SfxKind::msg_toast_success)), 0);
}

}   // namespace
}   // namespace boottest
