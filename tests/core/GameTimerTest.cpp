/*
 * Drives the game timer with quarter-second frames and checks what its second and minute ticks do
 * to the player's records. The second tick counts remaining times down, grows island stocks,
 * lights badges and asks the server about free recruits; the minute tick refreshes the empire
 * while action points are missing. The tests change records held by the stores, advance the game
 * clock and read the same records back. Replies from the local test server need real time, so
 * helpers wait for them while the game clock stands still. Preferences go to a temporary folder
 * that is removed afterwards.
 */
#include "core/GameTimer.h"

#include "core/SingletonRegistry.h"
#include "data/InfoTermTable.h"
#include "network/HttpServerInfo.h"
#include "network/TermText.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerIsland.h"
#include "player/PlayerWarRace.h"
#include "support/TestServer.h"

#include "engine/core/Scene.h"
#include "engine/net/HttpService.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Norvik;
using namespace Norvik::Player;
using testsupport::TestReply;

namespace {

// Wraps a result the way the game's calls expect it: under the method's name, with a status and
// the data. Status 100 is the successful one; a test below sends 11 to make a call fail. The data
// is inserted as it is, so it has to be valid JSON.
std::string GameReply(const std::string& method, const std::string& data) {
    return R"({"data":{")" + method + R"(":{"status":100,"data":)" + data + "}}}";
}

struct GameTimerTest : ::testing::Test {
    // The random suffix gives each test its own folder, so saved badges from one run cannot reach
    // another.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("norvik-timer-" + std::to_string(std::random_device{}()));
    testsupport::TestServer server;
    // Quarter-second frames, so whole seconds fall exactly on frame ends.
    engine::testing::TestWorld world{0.25f};
    GameTimer* timer = nullptr;
    std::vector<std::string> messages;
    engine::Subscription listening;

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        // Installed before the timer starts, so badges saved during a test land in the temporary
        // folder.
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(folder / "prefs.sqlite"));
        Network::HttpServerInfo::UrlGame = server.Url("/graphql");
        // The announcements are built from these terms, so the tests can compare whole messages
        // such as "Free:Normal".
        InfoTermTable::SetTerms({{"alert_new_alert", "New!"}, {"button_recruit_free", "Free"}, {"tab_hero_normal", "Normal"}, {"tab_hero_adv", "Advanced"}});
        engine::SceneRegistry::Register("GameTimerTest", [](engine::Scene&) {});
        world.Scenes().LoadScene("GameTimerTest");
        auto empire = std::make_shared<PlayerEmpire::Info>();
        empire->name = "Nordholm";
        // Action points start at their maximum, so the minute tick has nothing to ask unless a
        // test lowers them.
        empire->a_point = 10;
        empire->max_ap = 10;
        PlayerEmpire::Instance()->UpdateInfo(empire, true);
        listening = PlayerAlertMessage::AddListener([this](const std::string& m) { messages.push_back(m); });
        timer = GameTimer::Instance();
        ASSERT_NE(timer, nullptr);
        timer->Play();
    }
    void TearDown() override {
        // The listener writes into this object's list, so it is detached before the stores are
        // reset. The preferences are replaced before their folder is deleted, and the error code
        // keeps a failed deletion from throwing.
        listening.Dispose();
        SingletonRegistry::ResetAllForTests();
        engine::Prefs::InstallDefault(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    PlayerEmpire::Info& Empire() { return *PlayerEmpire::Instance()->GetInfo(); }

    // Returns the record that was handed to the store, and the tests watch the countdown through
    // this pointer.
    std::shared_ptr<PlayerIslandInfo> AddIsland(std::int64_t uid, const char* status) {
        auto island = std::make_shared<PlayerIslandInfo>();
        island->uid = uid;
        island->status = status;
        PlayerIsland::Instance().AddInfo(island);
        return island;
    }
    // A hero with status "I" whose assign_id is the island makes it governed. The uid is derived
    // from the island, for example 911 for island 11, so several governors do not collide.
    void Govern(std::int64_t islandUid) {
        auto hero = std::make_shared<PlayerHeroInfo>();
        hero->uid = 900 + islandUid;
        hero->status = "I";
        hero->assign_id = islandUid;
        PlayerHero::Instance().AddInfo(hero);
    }
    // Gives all stocks the same amount and maximum, writing through the pointers in each clock to
    // the island's own fields.
    static void SetStocks(PlayerIslandInfo& island, std::int64_t cur, std::int64_t max) {
        for (int index : PlayerIslandInfo::kTakeClocks) {
            auto clock = island.GetTakeClock(index);
            *clock.cur = cur;
            *clock.max = max;
        }
    }

    // Requests of one GraphQL method the server has seen.
    size_t Seen(const std::string& method) const {
        size_t n = 0;
        for (const auto& r : server.Requests()) n += r.GraphQLMethod() == method ? 1 : 0;
        return n;
    }
    // Frames without moving the clock until `pred` holds or `realTimeout` passes: replies come in while
    // the timer stands still.
    bool Pump(const std::function<bool()>& pred, std::chrono::milliseconds realTimeout = std::chrono::seconds(5)) {
        // The deadline uses the real clock, because the game clock does not move in this loop.
        const auto end = std::chrono::steady_clock::now() + realTimeout;
        while (std::chrono::steady_clock::now() < end) {
            if (pred()) return true;
            // A frame of zero length lets replies be handled without bringing the next tick
            // nearer.
            world.StepBy(0);
            engine::net::Http().Wait(std::chrono::milliseconds(1));
        }
        // Checks once more, so a condition met in the last pass still counts.
        return pred();
    }
    // Nothing more arrives at the server in a short real wait.
    bool StaysAt(size_t count) {
        // True if the total does not rise above the count within 300 milliseconds. It would also
        // hold with fewer requests than that, so tests that expect a call check for it separately.
        return !Pump([&] { return server.RequestCount() > count; }, std::chrono::milliseconds(300));
    }
    std::string Saved(const char* suffix) const {
        return engine::Prefs::Default().GetString(PlayerEmpire::CurrentKeyPrefix() + "_player_alert_" + suffix);
    }
};

// Times are in milliseconds and fall by 1000 a tick: 2500, 1500, 500, then 0 rather than -500. The
// badge appears on the tick that reaches zero.
TEST_F(GameTimerTest, ExplorationLandsOnItsSecondAndIsBadgedAndSavedOnce) {
    auto island = AddIsland(7, "E");
    island->remain_time = 2500;
    auto& badges = PlayerAlertIsland::Instance();

    // Three frames of 0.25 seconds; the fourth completes the first second.
    world.Advance(0.75);
    EXPECT_EQ(island->remain_time, 2500) << "no tick before the first second";
    world.Advance(0.25);
    EXPECT_EQ(island->remain_time, 1500);
    world.Advance(1.0);
    EXPECT_EQ(island->remain_time, 500);
    EXPECT_FALSE(badges.Exists(7));
    world.Advance(1.0);
    EXPECT_EQ(island->remain_time, 0);
    EXPECT_TRUE(badges.IsOn(7, PlayerAlertItemKind::Island_DoneExploring));
    EXPECT_NE(Saved("island").find(R"("id":7,"category":0,"kind":101,"status":1)"), std::string::npos) << Saved("island");

    // Switched off by the player, it stays off: the countdown ended once.
    badges.SetOff(7, PlayerAlertItemKind::Island_DoneExploring);
    world.Advance(3.0);
    EXPECT_EQ(island->remain_time, 0);
    EXPECT_FALSE(badges.IsOn(7));
    // Switching the badge off leaves its entry in the list, so one item means that no second one
    // was added.
    EXPECT_EQ(badges.GetData().items.size(), 1u);
    // Three seconds up to the landing and three after it.
    EXPECT_EQ(timer->SecondCount(), 6);
}

TEST_F(GameTimerTest, IncubationEndsOnceWithItsBadge) {
    auto& gremlins = PlayerGremlin::Instance();
    auto incubating = std::make_shared<PlayerGremlinInfo>();
    incubating->uid = 41;
    incubating->status = "I";
    // Exactly one tick's worth, so the countdown must end on reaching zero and not one tick later.
    incubating->remain_time = 1000;
    auto hatched = std::make_shared<PlayerGremlinInfo>();
    hatched->uid = 42;
    hatched->status = "N";
    hatched->remain_time = 5000;   // not incubating: left alone
    gremlins.AddInfo(incubating);
    gremlins.AddInfo(hatched);
    auto& badges = PlayerAlertGremlinOwn::Instance();
    int redraws = 0;
    auto sub = badges.evtStatusChanged.Subscribe([&] { ++redraws; });

    world.Advance(1.0);
    EXPECT_EQ(incubating->remain_time, 0);
    EXPECT_EQ(hatched->remain_time, 5000);
    EXPECT_TRUE(badges.IsOn(41, PlayerAlertItemKind::Gremlin_DoneIncubating));
    badges.SetOff(41, PlayerAlertItemKind::Gremlin_DoneIncubating);
    world.Advance(2.0);
    EXPECT_FALSE(badges.Exists(41)) << "switched on once, not again";
    EXPECT_FALSE(badges.Exists(42));
}

// A governed stock gains 1000 a tick up to its maximum. The full badge goes by the stocks as they
// stood before that tick's growth: 4600 becomes 5000 on the first tick, and the badge follows on
// the second.
TEST_F(GameTimerTest, GovernedIslandStocksGrowToTheirMaximumThenTheIslandIsBadgedFull) {
    struct Case {
        const char* name;
        std::int64_t cur;
        std::int64_t max;
        std::int64_t afterOneTick;
        bool fullAfterOneTick;
    };
    const Case cases[] = {
        {"far below", 1000, 5000, 2000, false},
        {"400 below lands exactly on the maximum", 4600, 5000, 5000, false},
        {"already full", 5000, 5000, 5000, true},
    };
    auto& badges = PlayerAlertIsland::Instance();
    std::int64_t uid = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new island for each row, 11 to 13, because the islands of earlier rows keep growing
        // while the clock runs.
        auto island = AddIsland(++uid, "N");
        Govern(uid);
        SetStocks(*island, c.cur, c.max);
        world.Advance(1.0);
        for (int index : PlayerIslandInfo::kTakeClocks) EXPECT_EQ(*island->GetTakeClock(index).cur, c.afterOneTick) << "stock " << index;
        EXPECT_EQ(badges.IsOn(uid, PlayerAlertItemKind::Island_FullResouces), c.fullAfterOneTick);
        world.Advance(1.0);
        // Whether the badge is due now depends on the amount left by the first tick: 2000 of 5000
        // is not enough, 5000 of 5000 is.
        EXPECT_EQ(badges.IsOn(uid, PlayerAlertItemKind::Island_FullResouces), c.afterOneTick >= c.max) << "full at the second tick";
    }

    // One stock below keeps the badge off; stock 7 grows like the others; a badged island no longer grows.
    auto island = AddIsland(30, "N");
    Govern(30);
    SetStocks(*island, 3000, 3000);
    // The other stocks are full, so this one alone holds the badge back. It goes 1500, 2500, 3000
    // with the last step cut from 3500, and the third tick finds everything full.
    island->b_7_take_cur = 1500;
    world.Advance(1.0);
    EXPECT_EQ(island->b_7_take_cur, 2500);
    EXPECT_FALSE(badges.IsOn(30));
    world.Advance(1.0);
    EXPECT_EQ(island->b_7_take_cur, 3000);
    EXPECT_FALSE(badges.IsOn(30));
    world.Advance(1.0);
    EXPECT_TRUE(badges.IsOn(30, PlayerAlertItemKind::Island_FullResouces));
    island->b_0_take_cur = 0;   // a harvest the client has not heard of
    world.Advance(2.0);
    EXPECT_EQ(island->b_0_take_cur, 0);

    // Without a governor nothing grows and nothing is badged.
    auto ungoverned = AddIsland(31, "N");
    // Empty stocks leave plenty of room, so the missing governor is the only thing that stops
    // growth.
    SetStocks(*ungoverned, 0, 3000);
    world.Advance(1.0);
    EXPECT_EQ(ungoverned->b_0_take_cur, 0);
    EXPECT_FALSE(badges.Exists(31));
}

TEST_F(GameTimerTest, BoostersAndTheRaceScheduleCountDownToZero) {
    // The second value of each buff is its remaining time. 1500 needs two ticks to reach zero, 800
    // is cut to zero on the first, and the buff that starts at 0 must not go negative.
    Empire().buff_list = {PlayerEmpire::Buff{{}, 1500, 1, 10}, PlayerEmpire::Buff{{}, 0, 2, 10}};
    Empire().system_buff_list = {PlayerEmpire::Buff{{}, 800, 3, 5}};
    auto& schedule = PlayerWarRace::Instance().RxInfoSchedule();
    schedule.Value()->remain_time = 1200;
    world.Advance(1.0);
    EXPECT_EQ(Empire().buff_list[0].remain_time, 500);
    EXPECT_EQ(Empire().buff_list[1].remain_time, 0);
    EXPECT_EQ(Empire().system_buff_list[0].remain_time, 0);
    EXPECT_EQ(schedule.Value()->remain_time, 200);
    world.Advance(1.0);
    EXPECT_EQ(Empire().buff_list[0].remain_time, 0);
    EXPECT_EQ(schedule.Value()->remain_time, 0);
}

// When a recruit's waiting time runs out, the timer asks the server, and the reply brings the new
// count and waiting time. The announcement follows from that reply.
TEST_F(GameTimerTest, DueFreeRecruitAsksTheServerOnceAndAnnouncesIt) {
    server.OnGraphQL("Hero_GetFreeScoutInfo",
                     TestReply::Ok(GameReply("Hero_GetFreeScoutInfo",
                                             R"({"normal_free_count":1,"normal_remain_time":3600000,"adv_free_count":0,"adv_remain_time":7200000})")));
    auto& recruit = *PlayerHeroRecruit::Instance()->GetInfo();
    recruit.normal_remain_time = 800;
    // Still 4000 after the tick, so just the normal recruit is due and one request is expected.
    recruit.adv_remain_time = 5000;

    world.Advance(1.0);
    // Waits with the game clock stopped, so no further tick can change the values before they are
    // checked.
    ASSERT_TRUE(Pump([&] { return messages.size() == 2; }));
    EXPECT_TRUE(StaysAt(1));
    EXPECT_EQ(Seen("Hero_GetFreeScoutInfo"), 1u);
    EXPECT_EQ(messages, (std::vector<std::string>{"New!", "Free:Normal"})) << "the ticket badge lights first, then the timer's news";
    EXPECT_EQ(PlayerHeroRecruit::Instance()->GetInfo()->normal_remain_time, 3600000) << "the reply's record";
    // The badges follow the free counts in the reply, 1 for normal and 0 for advanced.
    EXPECT_TRUE(PlayerAlertHeroTicket::Instance().IsOn(PlayerAlertHeroTicket::kNormalTicket));
    EXPECT_FALSE(PlayerAlertHeroTicket::Instance().IsOn(PlayerAlertHeroTicket::kAdvanceTicket));
    EXPECT_NE(Saved("hero_ticket").find(R"("id":506)"), std::string::npos);

    // A failing reply stays silent: no message, no dialog, the values as the timer left them.
    server.OnGraphQL("Hero_GetFreeScoutInfo", TestReply::Ok(R"({"data":{"Hero_GetFreeScoutInfo":{"status":11,"data":{}}}})"));
    // Reaches zero on the next tick. The normal recruit now has nearly an hour left, so the second
    // request comes from the advanced one.
    PlayerHeroRecruit::Instance()->GetInfo()->adv_remain_time = 1000;
    world.Advance(1.0);
    ASSERT_TRUE(Pump([&] { return Seen("Hero_GetFreeScoutInfo") == 2; }));
    // The wait above ends as soon as the server has seen the request. This further wait also gives
    // the failing reply time to arrive before its effects are ruled out.
    EXPECT_TRUE(StaysAt(2));
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(PlayerHeroRecruit::Instance()->GetInfo()->adv_remain_time, 0);
}

TEST_F(GameTimerTest, PausedTicksChangeNothingAndResumeWhenCleared) {
    auto island = AddIsland(5, "E");
    island->remain_time = 3000;
    // Set up so that running ticks would call the server twice over: this recruit is due after one
    // second, and the low action points would ask for a refresh at the minute.
    PlayerHeroRecruit::Instance()->GetInfo()->normal_remain_time = 1000;
    Empire().a_point = 1;
    timer->Pause = true;
    // Long enough for 61 second ticks and one minute tick, yet both counters stay at 0.
    world.Advance(61.0);
    EXPECT_EQ(island->remain_time, 3000);
    EXPECT_EQ(PlayerHeroRecruit::Instance()->GetInfo()->normal_remain_time, 1000);
    EXPECT_EQ(timer->SecondCount(), 0);
    EXPECT_EQ(timer->MinuteCount(), 0);
    EXPECT_TRUE(StaysAt(0)) << "no call while paused";
    EXPECT_TRUE(timer->IsPlaying());

    timer->Pause = false;
    // Paused time is not made up for: the island loses one second, not the 61 that went by.
    world.Advance(1.0);
    EXPECT_EQ(island->remain_time, 2000);
    EXPECT_EQ(timer->SecondCount(), 1);
}

TEST_F(GameTimerTest, MinuteRefreshOnlyWhileActionPointsRecoverAndNeverAfterStop) {
    server.OnGraphQL("Empire_RawInfo", TestReply::Ok(GameReply("Empire_RawInfo", R"({"empire":{"a_point":7,"max_ap":10,"gold":50}})")));

    // The minute is counted although nothing needs refreshing; the counter and the request are
    // separate.
    world.Advance(60.0);
    EXPECT_EQ(timer->MinuteCount(), 1);
    EXPECT_TRUE(StaysAt(0)) << "at the maximum nothing is asked";

    Empire().a_point = 4;
    // One frame short of the minute; the next 0.25 seconds completes it.
    world.Advance(59.75);
    EXPECT_TRUE(StaysAt(0)) << "not before the minute";
    world.Advance(0.25);
    // The points go from 4 to 7, which shows the reply was applied. 7 is still below 10, so the
    // next minute asks again.
    ASSERT_TRUE(Pump([&] { return Empire().a_point == 7; }));
    EXPECT_EQ(Seen("Empire_RawInfo"), 1u);
    EXPECT_EQ(Empire().gold, 50);
    EXPECT_EQ(server.Requests()[0].body.find("mutation"), std::string::npos) << "a query";

    world.Advance(60.0);
    ASSERT_TRUE(Pump([&] { return Seen("Empire_RawInfo") == 2; }));
    EXPECT_TRUE(StaysAt(2)) << "one call per minute";

    timer->Stop();
    EXPECT_FALSE(timer->IsPlaying());
    auto island = AddIsland(3, "E");
    island->remain_time = 5000;
    // Three minutes, enough for three more refreshes if the timer were still running.
    world.Advance(180.0);
    EXPECT_TRUE(StaysAt(2)) << "stopped: no refresh";
    EXPECT_EQ(island->remain_time, 5000) << "stopped: the second tick too";
}

// Both rules add the change and stop at 0 and at the maximum. They differ in two cases:
// RecoveryAPOne keeps an amount already above the maximum, 12 of 10, where RecoveryOne cuts it to
// 10; and with a maximum of -1 the first leaves 5 as it is, while the second adds freely and gives
// 8.
TEST(GameTimerRecovery, ClampsAsEachRuleSays) {
    struct Case {
        const char* name;
        int cur, delta, max;
        int apOne, one;
    };
    const Case cases[] = {
        {"below the maximum", 5, 3, 10, 8, 8},
        {"past the maximum", 8, 5, 10, 10, 10},
        {"at the maximum", 10, 5, 10, 10, 10},
        {"above the maximum", 12, 5, 10, 12, 10},
        {"below zero", 2, -5, 10, 0, 0},
        {"no maximum", 5, 3, -1, 5, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameTimer::RecoveryAPOne(c.cur, c.delta, c.max), c.apOne);
        EXPECT_EQ(GameTimer::RecoveryOne(c.cur, c.delta, c.max), c.one);
    }
}

} // namespace
