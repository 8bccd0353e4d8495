/*
 * Drives the real lobby through its entry checks, menu entries, attendance rewards and toasts, and
 * checks what reaches the windows. Small test windows are registered under prefab addresses, and
 * what the lobby hands them goes into one shared record that is emptied around each test. Where a
 * test needs other server data, it restarts the server on a changed copy of the sample world. Both
 * the changed world and the registrations have to be in place before sign-in, because the entry
 * checks start using them at once.
 */
#include "support/StandinWorld.h"

#include "lobby/ILobbyWindows.h"
#include "lobby/MainMenu.h"
#include "lobby/MainScene.h"
#include "lobby/NoticeWindow.h"

#include "core/GameCommon.h"
#include "data/TextTables.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "popups/ShareWindows.h"
#include "ui/BaseWindow.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"
#include "ui/ToastMessageComplete.h"
#include "ui/ToastMessageOne.h"
#include "ui/UIButtonOne.h"

#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"

#include <functional>

namespace boottest {
namespace {

using namespace Norvik;
using namespace Norvik::Lobby;

// What the stand-in windows of the later subsystems were handed, reset by each test.
struct Handed {
    std::vector<bool> hubSkips;
    std::vector<std::shared_ptr<Player::PlayerWarRaceResult::Reward>> results;
    std::vector<std::vector<Player::PlayerDropEvent::InfoPtr>> eventLists;
};
// The windows are built by the prefab factory, where a test has no way to pass them a recorder, so
// they reach this one static record instead.
Handed& handed() {
    static Handed h;
    return h;
}

// The three-argument Show would hide the overloads of the base class by C++ name lookup; the using
// declaration keeps them callable.
class TestDailyHub : public BaseWindow, public IDailyComplexWindow {
public:
    using BaseWindow::Show;
    void Show(bool skipRequest, std::function<void()> completed, bool ani) override {
        handed().hubSkips.push_back(skipRequest);
        // The callback goes on to the base window, so the caller still has its completion handled
        // there and the window opens like any other.
        BaseWindow::Show(std::move(completed), ani);
    }
};

class TestResultWindow : public BaseWindow, public IWarRaceResultWindow {
public:
    void SetData(std::shared_ptr<Player::PlayerWarRaceResult::Reward> reward) override { handed().results.push_back(std::move(reward)); }
};

class TestDropEventWindow : public BaseWindow, public IDropEventWindow {
public:
    void SetInfoList(const std::vector<Player::PlayerDropEvent::InfoPtr>& list) override { handed().eventLists.push_back(list); }
};

// The factory keeps the address as a bare pointer, so it must outlive the registration; string
// literals do. The object it builds carries only the component W, without the layout of the real
// prefab.
template <class W> void RegisterWindow(const char* address) {
    engine::PrefabRegistry::Register(address, [address](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        auto& go = scene.CreateUIObject(address, parent);
        go.AddComponent<W>();
        return go;
    });
}

class MainSceneWindowsTest : public StandinWorldTest {
protected:
    void SetUp() override {
        StandinWorldTest::SetUp();
        handed() = {};
    }
    void TearDown() override {
        // The registry is reached through static calls and outlives the fixture, so entries left
        // here would be used by later tests. The loop runs after every test of this fixture,
        // including those that registered nothing.
        for (const char* address : {"DailyComplexWindow", "WarRaceResultWindow", "DropEventWindow"}) engine::PrefabRegistry::Unregister(address);
        handed() = {};
        StandinWorldTest::TearDown();
    }

    MainScene* Lobby() { return World().FindObjectOfType<MainScene>(); }
    // Looks through all instances, so an inactive one that is found first does not hide an active
    // one. Gives null when none is active.
    template <class T> T* Shown() {
        for (auto* found : World().FindObjectsOfType<T>())
            if (found->gameObject().activeInHierarchy()) return found;
        return nullptr;
    }
    static std::string Term(const char* key) { return InfoTermTable::GetValue(key); }

    // Restarts the stand-in on a copy of the sample world with `replies` laid over its sample replies.
    void UseWorld(const engine::json::Object& replies) {
        const fs::path world = m_dir / "world";
        fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
        ASSERT_TRUE(engine::fs::WriteAll(world / "replies" / "zz-test.json", engine::json::Serialize(engine::json::Value(replies))));
        // The old server goes before the new one starts. The pack is rebuilt last because it
        // carries the content address of the server, which is known only after StartServer. All of
        // this has to happen before sign-in.
        server.reset();
        StartServer(world);
        fs::remove_all(m_dir / "pack");
        MakePack({}, server->Service().BaseUrl() + "/content");
    }

    // Signs in, and closes the notice board that opens first on the day's first visit.
    void SignInPastTheNotices() {
        // A failed assertion in here ends only this helper; the calling test runs on to its own
        // next check.
        SignInToLobby();
        ASSERT_TRUE(Pump([&] { return Shown<NoticeWindow>() && Shown<NoticeWindow>()->IsFilled(); }));
        ASSERT_TRUE(engine::testing::Click(*Shown<NoticeWindow>()->m_closeButton.Get()));
    }

    std::vector<std::string> ToastTexts() {
        std::vector<std::string> out;
        for (auto* one : World().FindObjectsOfType<ToastMessageOne>()) {
            // A box without a view or label, or with no text yet, is skipped, so the result holds
            // only messages that were really set.
            auto* label = one->View() ? one->View()->m_message.Get() : nullptr;
            if (label && !label->text().empty()) out.push_back(label->text());
        }
        return out;
    }
};

TEST_F(MainSceneWindowsTest, TheHubResultAndDropEventWindowsGetWhatTheLobbyHandsThem) {
    // Today's monthly reward is not taken yet, and last season's result has a round.
    UseWorld(engine::json::Object{
        {"Event_MonthlyAttendanceList",
         engine::json::Object{{"event_monthly", engine::json::Array{engine::json::Object{{"month", 202612}, {"day", 1}}}},
                              {"monthly_attendance", engine::json::Object{{"month", 202612}, {"count_day", 28}, {"recent_day", 27}, {"already", false}}},
                              {"reward", engine::json::Object{{"status", 5001}}}}},
        {"War_MapInfoList", engine::json::Object{{"reward", engine::json::Object{{"medal", 40}, {"ranking", 3}, {"round", 2}, {"score", 120},
                                                                                 {"total_1", 5}, {"total_2", 4}}}}},
    });
    // Registered before sign-in, since the entry sequence creates these windows by address on its
    // own.
    RegisterWindow<TestDailyHub>("DailyComplexWindow");
    RegisterWindow<TestResultWindow>("WarRaceResultWindow");
    RegisterWindow<TestDropEventWindow>("DropEventWindow");
    SignInPastTheNotices();

    // The entry check opens the hub without asking again for the calendars it just had.
    ASSERT_TRUE(Pump([&] { return Shown<TestDailyHub>() != nullptr; }));
    // Comparing the whole list also proves that the hub was opened just once so far.
    EXPECT_EQ(handed().hubSkips, std::vector<bool>{true});
    Shown<TestDailyHub>()->Close({}, false);

    // Closing it lets the entry sequence go on to the season result, which gets the reward.
    ASSERT_TRUE(Pump([&] { return Shown<TestResultWindow>() != nullptr; }));
    ASSERT_EQ(handed().results.size(), 1u);
    ASSERT_TRUE(handed().results[0]);
    EXPECT_EQ(handed().results[0]->round, 2);
    EXPECT_EQ(handed().results[0]->medal, 40);
    // Taken while the window is still open, because Shown could not find it afterwards. The
    // reference reads null once the object is destroyed, which is checked one step after the
    // close.
    engine::Ref<engine::GameObject> result(&Shown<TestResultWindow>()->gameObject());
    Shown<TestResultWindow>()->Close({}, false);
    World().Step();
    EXPECT_EQ(result.Get(), nullptr) << "the instance is released on close";

    // From the side menu the hub asks for itself; the event entry (its button shows only while a drop
    // event runs) hands over the drop-event reply.
    ASSERT_TRUE(engine::testing::Click(*Lobby()->GetMenuSubOwn()->m_attendance->Button()));
    // The entry's own opening is still in the record, so the menu's opening is the second element.
    ASSERT_TRUE(Pump([&] { return handed().hubSkips.size() == 2; }));
    EXPECT_FALSE(handed().hubSkips[1]);
    Lobby()->OnClickSubMenu(MainMeneSubKind::Event);
    ASSERT_TRUE(Pump([&] { return Shown<TestDropEventWindow>() != nullptr; }));
    ASSERT_EQ(handed().eventLists.size(), 1u);
    ASSERT_EQ(handed().eventLists[0].size(), 1u);
    EXPECT_EQ(handed().eventLists[0][0]->uid, 301);
    EXPECT_EQ(handed().eventLists[0][0]->product_list.size(), 1u);

    // The single calendar calls refill their stores and report success.
    auto& monthly = Player::PlayerMonthlyAttendance::Instance();
    // Emptied first, so that the count of 1 below can only come from the new reply.
    monthly.Clear();
    std::vector<bool> outcomes;
    Lobby()->Request_Event_MonthlyAttendanceList([&](bool ok) { outcomes.push_back(ok); });
    Lobby()->Request_SubScriptionInfoList([&](bool ok) { outcomes.push_back(ok); });
    // Both requests are under way together and either may answer first; the expected outcomes are
    // equal, so the order does not matter.
    ASSERT_TRUE(Pump([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));
    EXPECT_EQ(monthly.Count(), 1);
    EXPECT_EQ(monthly.LastAttendance.count_day, 28);
    EXPECT_TRUE(monthly.LastAttendance.already) << "the server granted today's reward with the entry check's answer";
}

// Walks through one reward that holds every kind. The presentation runs as a routine and moves on
// only when the current window is closed, so the test closes each in turn: hero, gremlin, items,
// resources.
TEST_F(MainSceneWindowsTest, AnAttendanceRewardShowsItsHeroGremlinItemsAndResourcesInTurn) {
    SignInToLobby();
    auto* common = GameCommon::Instance();
    ASSERT_NE(common, nullptr);
    auto& inventory = Player::PlayerInventory::Instance();
    // The value -1 stands for an item the player does not hold, and the count check further down
    // is then left out. With 3 held, the reward of 2 must leave 5.
    const int held = inventory.GetInfoOrNull(101) ? inventory.GetInfoOrNull(101)->item_cnt : -1;

    Player::PlayerMonthlyAttendance::MonthReward reward;
    reward.reward_list.hero = {{1, 1}};
    reward.reward_list.gremlin = {{11, 1}};
    reward.reward_list.item = {{101, 2}};
    reward.reward_list.resource = {{1, 500}, {9, 3}, {12, 7}};
    // The handle is kept so that the end of the whole presentation can be checked after the last
    // dialog.
    engine::RoutineHandle presenting = Lobby()->StartRoutine(Lobby()->DoAttendanceRewards(reward));

    auto* hero = common->GetShareHeroWindow().Get<Popups::ShareHeroWindow>();
    ASSERT_TRUE(Pump([&] { return common->GetShareHeroWindow().IsShow(); }));
    EXPECT_EQ(hero->Title()->text(), Term("popup_mission_reward"));
    EXPECT_EQ(hero->m_level->text(), "Lv10");
    // Checked while the hero card is still open; a presentation that opened all cards together
    // would fail here.
    EXPECT_FALSE(common->GetShareGremlinWindow().IsShow()) << "one card at a time";
    hero->Close({}, false);

    auto* gremlin = common->GetShareGremlinWindow().Get<Popups::ShareGremlinWindow>();
    ASSERT_TRUE(Pump([&] { return common->GetShareGremlinWindow().IsShow(); }));
    EXPECT_EQ(gremlin->Title()->text(), Term("popup_mission_reward"));
    EXPECT_EQ(gremlin->m_level->text(), "Lv10");
    gremlin->Close({}, false);

    // The items, then the resources, on the reward dialog.
    auto* dialog = common->GetDlgConfirm().Get<DialogConfirm>();
    // Read anew on each call, because the same dialog shows the items first and the resources
    // later. Inactive tiles are left out, so tiles kept from another page do not count.
    auto tiles = [&] {
        std::vector<std::pair<std::string, std::string>> out;
        for (auto* tile : dialog->TilesUnder(dialog->Content()))
            if (tile->gameObject().activeSelf()) out.emplace_back(tile->View()->NameLabel()->text(), tile->View()->NumLabel()->text());
        return out;
    };
    ASSERT_TRUE(Pump([&] { return dialog->IsShow(); }));
    EXPECT_EQ(dialog->GetViewMode(), ViewMode::ConfirmReward);
    EXPECT_EQ(tiles(), (std::vector<std::pair<std::string, std::string>>{{"Gold booster", "2"}}));
    if (held >= 0) { EXPECT_EQ(inventory.GetInfoOrNull(101)->item_cnt, held + 2) << "a held item is counted up"; }
    ASSERT_TRUE(dialog->GetBtnOk());
    ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnOk()->Button()));
    // The dialog serves both pages, so being visible does not tell them apart. The amount 500
    // belongs to the first resource, whereas the item page shows 2. The check for an empty list
    // comes before the index.
    ASSERT_TRUE(Pump([&] { return dialog->IsShow() && !tiles().empty() && tiles()[0].second == "500"; }));
    const auto resources = tiles();
    ASSERT_EQ(resources.size(), 3u);
    EXPECT_EQ(resources[0].first, "Gold");
    EXPECT_EQ(resources[1].first, "") << "a resource id with no item shows no name";
    ASSERT_TRUE(engine::testing::Click(*dialog->GetBtnOk()->Button()));
    ASSERT_TRUE(Pump([&] { return !presenting.IsRunning(); }));
    EXPECT_FALSE(dialog->IsShow());
}

// Needs no world or sign-in, because both functions under test are static.
TEST(MainSceneAttendance, ResourceIdsMapToTheItemsWhoseTilesTheyUse) {
    // Ids 1 to 7 each have an item id of their own, 11 and 14 map to themselves, and 0, 8, 10 and
    // 15 give 0, which means no item.
    const std::pair<int, int> cases[] = {{1, 5001}, {2, 6001}, {3, 4001}, {4, 7101}, {5, 7201}, {6, 7301}, {7, 7401},
                                         {8, 0},    {10, 0},   {11, 11},  {14, 14},  {15, 0},   {0, 0}};
    for (auto [resId, itemId] : cases) {
        SCOPED_TRACE(resId);
        EXPECT_EQ(MainScene::AttendanceResItemId(resId), itemId);
    }
    // Each entry gives a tile. The pair {2, 900} becomes item 6001 with count 900; the cast also
    // proves that the tile is of the resource type and not just some reward tile.
    const auto tiles = MainScene::AttendanceMakeRes({{2, 900}, {9, 1}});
    ASSERT_EQ(tiles.size(), 2u);
    auto* mineral = dynamic_cast<DialogConfirmItemRewardResource*>(tiles[0].get());
    ASSERT_NE(mineral, nullptr);
    EXPECT_EQ(mineral->id, 6001);
    EXPECT_EQ(mineral->cnt, 900);
}

TEST_F(MainSceneWindowsTest, AFinishedMissionShowsItsBannerOnEntryAndLosesItsToastFlag) {
    // Mission 30 arrives with its progress at 1 of 1, so it is already finished when the lobby
    // opens.
    UseWorld(engine::json::Object{
        {"MissionDailyInfoList", engine::json::Object{{"daily", engine::json::Array{engine::json::Object{
                                     {"mission_id", 30}, {"type", 1}, {"status", "C"}, {"cur", 1}, {"goal", 1}}}}}},
    });
    SignInToLobby();
    // The banner is looked up after sign-in, as the persistent scene has to exist first.
    auto* banner = ToastMessageComplete::Instance();
    ASSERT_NE(banner, nullptr) << "the persistent scene makes the banner";
    ASSERT_TRUE(Pump([&] { return banner->IsRunning(); }));
    EXPECT_TRUE(banner->PanelRoot()->activeInHierarchy());
    EXPECT_EQ(banner->NoteLabel()->text(), "Log in today.");
    ASSERT_TRUE(Pump([&] {
        // Each poll moves the world's time on by a tenth of a second, so the banner can run its
        // course without a fixed waiting time.
        World().Advance(0.1);
        return !banner->IsRunning();
    }));
    auto& alerts = Player::PlayerAlertMission::Instance();
    // Two separate states are checked: the flag that asks for a toast is gone, while the alert for
    // mission 30 is still on.
    EXPECT_TRUE(alerts.GetToastItems().second.empty()) << "the banner was shown, so its flag is cleared";
    EXPECT_TRUE(alerts.IsOn(30)) << "the badge itself stays until the reward is taken";
    // The board comes after the banner.
    EXPECT_TRUE(Pump([&] { return Shown<NoticeWindow>() != nullptr; }));
}

TEST_F(MainSceneWindowsTest, TheTimersFreeRecruitMessageReachesTheToastBox) {
    SignInToLobby();
    auto* recruit = Player::PlayerHeroRecruit::Instance();
    ASSERT_NE(recruit, nullptr);
    // Changed on a copy and handed back through UpdateInfo, so the store takes the new time in by
    // its normal path.
    Player::PlayerHeroRecruit::Info soon = *recruit->GetInfo();
    // Small enough to run out within the advance of 1.1 below, which goes just past it, so the
    // timer itself has to notice that the recruit became free.
    soon.normal_remain_time = 1000;
    recruit->UpdateInfo(soon, false);
    const std::string message = Player::PlayerAlertHeroTicket::GetMessage_GetNormalTicket();
    World().Advance(1.1);
    ASSERT_TRUE(Pump([&] {
        // Collected again on every poll, since the message may come up some frames after the timer
        // fires.
        const auto texts = ToastTexts();
        return std::find(texts.begin(), texts.end(), message) != texts.end();
    })) << "the free recruit is told on the toast box";
}

} // namespace
} // namespace boottest
