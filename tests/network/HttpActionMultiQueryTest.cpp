/*
 * Sends queries that ask for several lists in one request, and checks the query text, the order in
 * which lists are applied, how failures are reported and what ends up in the player stores.
 * Complete sends a call, pumps until it is done and records a failure as a text event. The later
 * tests first load tables, then serve a whole player state built by the fullstate helpers, whose
 * sizes also give the expected counts. Lists are applied while Complete pumps, so observers have
 * to be subscribed before the call is sent.
 */
#include "network/actions/HttpActionMultiQuery.h"

#include "FullStateReply.h"
#include "NetworkFixture.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPart.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerGiftBox.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "player/PlayerIsland.h"
#include "player/PlayerMissionDay.h"
#include "player/PlayerMissionMain.h"
#include "player/PlayerPendant.h"
#include "player/PlayerRaid.h"
#include "player/PlayerScienceReinforce.h"
#include "player/PlayerScienceTechnology.h"
#include "player/PlayerSelect.h"
#include "player/PlayerTitle.h"
#include "player/PlayerTutorial.h"
#include "start/ISocialManager.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace nettest {

using Norvik::Network::HttpAction_MultiQuery_Base;
using Norvik::Network::HttpAction_MultiQuery_Custom;
using Norvik::Network::HttpAction_MultiQuery_Full;
using Norvik::Player::PlayerEmpire;
using Norvik::Player::PlayerSelect;
using testsupport::TestReply;

namespace {

// {"data":{"<m1>":{"status":100,"data":<d1>}, ...}}
std::string MultiReply(const std::vector<std::pair<std::string, std::string>>& methods) {
    // The data strings are pasted in as raw JSON, so each must be a valid value by itself. A
    // single pair of "A" and "{}" gives {"data":{"A":{"status":100,"data":{}}}}; commas go before
    // each member except the first.
    std::string out = R"({"data":{)";
    for (size_t i = 0; i < methods.size(); ++i) {
        if (i) out += ",";
        out += "\"" + methods[i].first + R"(":{"status":100,"data":)" + methods[i].second + "}";
    }
    return out + "}}";
}

} // namespace

class MultiQueryTest : public NetworkTest {
protected:
    // Sends the call and pumps until it has completed; the success flag tells how it ended.
    bool Complete(const std::shared_ptr<HttpAction>& call) {
        // Only the success callback sets the flag. The two failure paths get different prefixes,
        // so a test can tell a failing status ("fail:") from an error code ("error:"). The
        // callbacks refer to this local variable, which is why the call has to be pumped to its
        // end before returning.
        bool ok = false;
        call->RequestAsync()->OnCompleted([&](const HttpResponse&) { ok = true; },
                                          [&](HttpStatusCode s) { rec.Add("fail:" + std::to_string(Norvik::Network::ToInt(s))); },
                                          [&](int64_t code) { rec.Add("error:" + std::to_string(code)); });
        Pump([&] { return call->IsCompleted(); });
        return ok;
    }
    // Holds failure events in the order they arrive; a call that succeeds adds nothing.
    testsupport::Recorder rec;
};

TEST_F(MultiQueryTest, RequestsNameTheirListsInOrderWithoutArguments) {
    struct Case {
        const char* name;
        std::shared_ptr<HttpAction> call;
        HttpRequestKind kind;
        // The exact query text. Each name is followed by a space, the last one included, hence the
        // gap before the closing brace.
        std::string text;
    };
    const Case cases[] = {
        {"custom", std::make_shared<HttpAction_MultiQuery_Custom>(screen, std::vector<std::string>{"TutorialList", "EmpireInfo"}),
         HttpRequestKind::Multi_Query_Custom, "query{TutorialList EmpireInfo }"},
        {"full", std::make_shared<HttpAction_MultiQuery_Full>(screen), HttpRequestKind::Multi_Query_Full,
         "query{EmpireInfo HeroInfoList IslandInfoList FleetInfoList ResearchInfoAllList TechnologyInfoAllList InventoryItemList "
         "GremlinInfoList PendantInfoList CollectionInfo PresetInfoList TitleInfoList GiftInfoList MissionDailyInfoList "
         "MissionWeeklyInfoList MissionInfoList MissionCommanderInfoList TutorialList }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call->Kind(), c.kind);
        EXPECT_EQ(c.call->GetDataParams().MakeToGraph(), c.text);
        EXPECT_FALSE(HttpAction::s_IsDirtyMultiQuery);  // asking for lists changes nothing
    }
}

TEST_F(MultiQueryTest, TheEmpireIsAppliedFirstWhateverTheRequestOrder) {
    // Request and reply both put TutorialList first, so applying the lists in either of those
    // orders would leave the empire until last. The server finds its reply by the first method of
    // the query, here TutorialList.
    server.OnGraphQL("TutorialList", TestReply::Ok(MultiReply({{"TutorialList", R"({"tutorial":[]})"},
                                                                {"EmpireInfo", R"({"empire":{"name":"Askel","level":14,"gold":321}})"}})));
    // Stays at -1 if no observer ever sees the new empire. The name check skips a null or earlier
    // record, so the level is read just when "Askel" is delivered.
    int levelSeenByObservers = -1;
    auto sub = PlayerEmpire::Instance()->RxInfo().Subscribe([&](const PlayerEmpire::InfoPtr& info) {
        if (info && info->name == "Askel") levelSeenByObservers = PlayerSelect::Instance().EmpireLevel;
    });
    auto call = std::make_shared<HttpAction_MultiQuery_Custom>(screen, std::vector<std::string>{"TutorialList", "EmpireInfo"});
    ASSERT_TRUE(Complete(call));
    const auto& empire = PlayerEmpire::Instance()->GetInfo();
    EXPECT_EQ(empire->name, "Askel");
    EXPECT_EQ(empire->gold, 321);
    EXPECT_EQ(levelSeenByObservers, 14);  // the selection's level is set before the empire's observers run
    // Both lists travel in one request, and the text keeps the caller's order even though the
    // empire is applied first.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].body, "query{TutorialList EmpireInfo }");
}

TEST_F(MultiQueryTest, AnEmpireWithoutItsLevelStillAppliesAndUnlistedOrEmptyMembersChangeNothing) {
    // A recognisable value that has to survive: the reply names an empire but gives no level, and
    // a missing level must not be written as zero.
    PlayerSelect::Instance().EmpireLevel = 5;
    // "HeroInfoList" refused without data; "EmpireInfo" is in the reply but not asked for in the second case.
    server.OnGraphQL("EmpireInfo", TestReply::Ok(R"({"data":{"EmpireInfo":{"status":100,"data":{"empire":{"name":"NoLevel"}}},)"
                                                 R"("HeroInfoList":{"status":121}}})"));
    auto call = std::make_shared<HttpAction_MultiQuery_Custom>(screen, std::vector<std::string>{"EmpireInfo", "HeroInfoList"});
    ASSERT_TRUE(Complete(call));
    // A list refused with its own status, here 121, does not fail the call; this differs from a
    // list whose member is absent from the reply, which the next test covers.
    EXPECT_EQ(call->Response()->statusCode, HttpStatusCode::SUCCESS);
    EXPECT_EQ(PlayerEmpire::Instance()->GetInfo()->name, "NoLevel");
    EXPECT_EQ(PlayerSelect::Instance().EmpireLevel, 5);

    // Served under HeroInfoList because that is now the only method asked for. The empire named
    // "Other" is in the reply uninvited, so it must not replace "NoLevel".
    server.OnGraphQL("HeroInfoList", TestReply::Ok(MultiReply({{"HeroInfoList", "{}"}, {"EmpireInfo", R"({"empire":{"name":"Other"}})"}})));
    auto heroesOnly = std::make_shared<HttpAction_MultiQuery_Custom>(screen, std::vector<std::string>{"HeroInfoList"});
    ASSERT_TRUE(Complete(heroesOnly));
    EXPECT_EQ(PlayerEmpire::Instance()->GetInfo()->name, "NoLevel");
}

TEST_F(MultiQueryTest, AMissingMethodMemberFailsTheWholeCall) {
    // The empire's part is complete, and only GremlinInfoList is absent from the reply.
    server.OnGraphQL("EmpireInfo", TestReply::Ok(MultiReply({{"EmpireInfo", R"({"empire":{"name":"Half"}})"}})));
    auto call = std::make_shared<HttpAction_MultiQuery_Custom>(screen, std::vector<std::string>{"EmpireInfo", "GremlinInfoList"});
    EXPECT_FALSE(Complete(call));
    // A parse failure (status 5) is a transport failure that came with a normal HTTP reply.
    EXPECT_EQ(call->ErrorCode(), HttpStatusCode::ERROR_DOWNLOAD_TEXT_PARSE);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"error:200"}));
    // An incomplete reply must not be applied in part: the empire was readable, yet its name is
    // not taken over.
    EXPECT_NE(PlayerEmpire::Instance()->GetInfo()->name, "Half");
}

TEST_F(MultiQueryTest, EveryListOfTheApplyTableIsOneTheFullQueryOrARaidCallerCanName) {
    const auto& table = HttpAction_MultiQuery_Base::ApplierTable();
    const auto& full = HttpAction_MultiQuery_Full::FullMethods();
    size_t inFull = 0;
    // Adds one for each table row that the full query names. As long as no method is listed twice,
    // a sum equal to the full list's size means that no list of the full query lacks a row.
    for (const auto& row : table) inFull += std::find(full.begin(), full.end(), row.method) != full.end();
    EXPECT_EQ(inFull, full.size());
    EXPECT_EQ(table.size(), full.size() + 1);  // "RaidInfoList" only when a caller lists it
    EXPECT_EQ(table.front().method, "EmpireInfo");
    EXPECT_NE(table.front().applier, nullptr);
}

namespace {

namespace P = Norvik::Player;

// Records what the achievements layer is asked to report.
struct SocialRecorder : Norvik::Start::ISocialManager {
    // Keeps the ids of one call together, so one refresh of two titles reads {{20, 101}} and two
    // separate refreshes would read {{20}, {101}}.
    std::vector<std::vector<std::int64_t>> refreshed;
    std::vector<std::int64_t> progressed;
    void RefreshAchievements(const std::vector<std::int64_t>& ids) override { refreshed.push_back(ids); }
    // The progress value is dropped; the tests only ask whether a report was made and for which
    // id.
    void SendAchievemenProgressToPlatform(std::int64_t id, double) override { progressed.push_back(id); }
};

} // namespace

// Adds loaded tables and a recorder for achievements, and can serve a complete player state. The
// tables come first because stores such as parts and formations get their entries from them, and
// tests look those entries up before any reply arrives.
class FullStateTest : public MultiQueryTest {
protected:
    void SetUp() override {
        MultiQueryTest::SetUp();
        fullstate::LoadTables(size);
        // The link is given the address of a fixture member, so it must be unset before the
        // fixture is destroyed; TearDown does so ahead of the base class.
        Norvik::Start::SocialManagerLink::Set(&social);
    }
    void TearDown() override {
        Norvik::Start::SocialManagerLink::Unset(&social);
        MultiQueryTest::TearDown();
    }
    // Serves `body` for a request whose first method is `first` and completes `call`.
    bool Load(const std::shared_ptr<HttpAction>& call, const std::string& first, const std::string& body) {
        // `first` has to be the first name in the call's own list, because the server picks the
        // reply by it. For the full query that is "EmpireInfo".
        server.OnGraphQL(first, TestReply::Ok(body));
        return Complete(call);
    }
    bool LoadFull() { return Load(std::make_shared<HttpAction_MultiQuery_Full>(screen), "EmpireInfo", fullstate::Reply(size)); }

    // The tables, the reply and the expected counts are all drawn from this one object, which
    // keeps them in step when a size is changed.
    fullstate::Size size;
    SocialRecorder social;
};

TEST_F(FullStateTest, TheFullLoadFillsEveryStoreFromItsList) {
    size_t heroAdds = 0;
    auto heroSub = P::PlayerHero::Instance().RxInfoList->ObserveAdd([&](const auto&) { ++heroAdds; });
    // The entry is fetched before the load and read again after it, so this also checks that the
    // load updates the existing entry instead of putting a new one in its place.
    auto formation = P::PlayerFormation::Instance().GetRxInfoById(fullstate::kFormationLocked);
    ASSERT_NE(formation, nullptr);
    int formationNotes = 0;
    auto formationSub = formation->SubscribeChanges([&](const auto&) { ++formationNotes; });

    ASSERT_TRUE(LoadFull());

    EXPECT_EQ(P::PlayerEmpire::Instance()->GetInfo()->name, "Askel");
    EXPECT_EQ(PlayerSelect::Instance().EmpireLevel, 14);
    EXPECT_EQ(P::PlayerHero::Instance().Count(), size.heroes);
    // One add per hero: the count would differ if a record were added twice, even when the store
    // ended up with the right number.
    EXPECT_EQ(heroAdds, static_cast<size_t>(size.heroes));
    auto hero = P::PlayerHero::Instance().GetInfoOrNull(fullstate::HeroUid(1));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->status, "I");
    EXPECT_EQ(hero->assign_id, fullstate::IslandUid(0));
    EXPECT_EQ(hero->attack, 101);
    EXPECT_EQ(P::PlayerIsland::Instance().Count(), size.islands);
    EXPECT_EQ(P::PlayerFleet::Instance().Count(), size.fleets);
    EXPECT_EQ(P::PlayerGremlin::Instance().Count(), size.gremlins);
    EXPECT_EQ(P::PlayerPendant::Instance().Count(), size.pendants);
    // The ids in the reply link the records to each other: this gremlin belongs to hero 0, as hero
    // 1 above is assigned to island 0.
    EXPECT_EQ(P::PlayerGremlin::Instance().GetInfoOrNull(fullstate::GremlinUid(0))->assign_id, fullstate::HeroUid(0));

    // Table-built stores take the reply's values and never grow.
    auto& inventory = P::PlayerInventory::Instance();
    EXPECT_EQ(inventory.Count(), size.items);
    EXPECT_EQ(inventory.GetNumberById(fullstate::ItemId(2)), 5);
    auto reinforce = P::PlayerScienceReinforce::Instance().GetInfoOrNull(10200);
    ASSERT_NE(reinforce, nullptr);
    EXPECT_EQ(reinforce->current, 7);
    EXPECT_EQ(reinforce->level, 2);
    auto& parts = P::PlayerFleetPart::Instance();
    EXPECT_TRUE(parts.GetInfoById(fullstate::PartId(0))->unlocked);
    // size.parts is the number of researched parts, so index size.parts - 1 is the last one
    // unlocked and index size.parts the first one still locked. The tables therefore need at least
    // one part more than the reply researches.
    EXPECT_TRUE(parts.GetInfoById(fullstate::PartId(size.parts - 1))->unlocked);
    EXPECT_FALSE(parts.GetInfoById(fullstate::PartId(size.parts))->unlocked);   // not researched
    EXPECT_EQ(P::PlayerScienceTechnology::Instance().GetInfoOrNull(fullstate::PartId(0))->state, P::ScienceTechnologyStateKind::Done);
    EXPECT_TRUE(formation->Value()->unlocked);
    EXPECT_EQ(formationNotes, 1);

    for (int i = 0; i < size.heroes; ++i) EXPECT_TRUE(P::PlayerHeroCollection::Instance().GetInfoOrNull(fullstate::HeroNameId(i))->unlocked);
    // Two presets came, the empire owns four: the other two are empty slots.
    auto& presets = P::PlayerFleetPreset::Instance();
    ASSERT_EQ(presets.Count(), size.presetMax);
    EXPECT_EQ(presets.GetInfoOrNull(1)->name, "Preset 1");
    EXPECT_EQ(presets.GetInfoOrNull(3)->name, "");
    EXPECT_EQ(presets.GetInfoOrNull(3)->list[0], P::PlayerFleetPresetFleetList::EMPTY);

    P::PlayerTitle::InfoPtr title;
    ASSERT_TRUE(P::PlayerTitle::Instance().FindInfoByType(5, title));
    EXPECT_EQ(title->title_id, 20);
    EXPECT_EQ(title->status, "C");
    // Both titles are reported in a single refresh, not one call for each.
    EXPECT_EQ(social.refreshed, (std::vector<std::vector<std::int64_t>>{{20, 101}}));
    EXPECT_TRUE(social.progressed.empty());   // the full load reads without the progress check

    EXPECT_EQ(P::PlayerGiftBox::Instance().Count(), size.gifts);
    EXPECT_EQ(P::PlayerMissionDay::Instance().GetInfoById(11)->status, "C");
    EXPECT_EQ(P::PlayerMissionWeekly::Instance().GetInfoById(21)->cur, 4);
    EXPECT_EQ(P::PlayerMissionMain::Instance().GetInfoById(41)->status, "N");
    EXPECT_EQ(P::PlayerMissionCommander::Instance().GetInfoById(31)->status, "C");
    EXPECT_EQ(P::PlayerTutorial::Instance().GetIds(), (std::vector<std::int64_t>{1000, 1001}));
}

// A researched part that was locked is unlocked and its entry told once; one already unlocked is left
// untold, as is one not researched. A researched formation is told even when it was unlocked before.
TEST_F(FullStateTest, EachResearchedPartOrFormationIsToldOnceAndAnUnlockedPartNotAtAll) {
    auto& parts = P::PlayerFleetPart::Instance();
    auto& formations = P::PlayerFormation::Instance();
    // Each row sets either `part` or `formation` and leaves the other null; that choice decides
    // which entry is prepared, watched and checked.
    const struct {
        const char* what;
        std::shared_ptr<P::PlayerFleetPart::RxInfo> part;
        std::shared_ptr<P::PlayerFormation::RxInfo> formation;
        bool unlockedBefore;
        int notes;
        bool unlockedAfter;
    } cases[] = {
        {"researched part", parts.GetRxInfoById(fullstate::PartId(0)), nullptr, false, 1, true},
        {"researched part already unlocked", parts.GetRxInfoById(fullstate::PartId(1)), nullptr, true, 0, true},
        {"part not researched", parts.GetRxInfoById(fullstate::PartId(size.parts)), nullptr, false, 0, false},
        {"researched formation already unlocked", nullptr, formations.GetRxInfoById(6001), true, 1, true},
    };
    // Sized in full before any observer is attached. The observers hold a reference to the vector
    // and their own copy of the index, so both stay valid when the loop moves on.
    std::vector<int> notes(std::size(cases), 0);
    std::vector<engine::Subscription> subs;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        ASSERT_TRUE(c.part || c.formation) << c.what;
        if (c.part) {
            // The starting state is written before the observer is attached, so preparing it
            // cannot count as a notification.
            c.part->Value()->unlocked = c.unlockedBefore;
            subs.push_back(c.part->SubscribeChanges([&notes, i](const auto&) { ++notes[i]; }));
        } else {
            c.formation->Value()->unlocked = c.unlockedBefore;
            subs.push_back(c.formation->SubscribeChanges([&notes, i](const auto&) { ++notes[i]; }));
        }
    }

    ASSERT_TRUE(LoadFull());

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(notes[i], c.notes);
        EXPECT_EQ(c.part ? c.part->Value()->unlocked : c.formation->Value()->unlocked, c.unlockedAfter);
    }
}

TEST_F(FullStateTest, ALaterListMergesByIdAndOnlyTheMailboxAndRaidsAreReplaced) {
    ASSERT_TRUE(LoadFull());
    auto heroEntry = P::PlayerHero::Instance().GetRxInfoById(fullstate::HeroUid(2));
    auto islandEntry = P::PlayerIsland::Instance().GetRxInfoById(fullstate::IslandUid(0));
    int heroNotes = 0, islandNotes = 0;
    auto heroSub = heroEntry->SubscribeChanges([&](const auto&) { ++heroNotes; });
    auto islandSub = islandEntry->SubscribeChanges([&](const auto&) { ++islandNotes; });
    // Gives the raid store something to lose. The full query does not ask for raids, so without
    // this record the final count of 0 would prove nothing.
    P::PlayerRaid::Instance().AddInfo(std::make_shared<P::PlayerRaid::Info>());

    std::string body = R"({"data":{)";
    std::string methods;
    // This is the hero watched above, sent with just three members. The other heroes are left out
    // to show that a shorter list removes none of them.
    fullstate::Method(methods, "HeroInfoList", R"({"hero":[{"uid":10003,"name":"Renamed","status":"N"}]})");
    fullstate::Method(methods, "IslandInfoList", "{\"island\":[" + fullstate::IslandRecord(0) + "]}");
    fullstate::Method(methods, "GiftInfoList", R"({"gift":[{"uid":79999,"title":"Only"}]})");
    // For raids an object without members means that there are none, whereas the next test shows
    // that the same "{}" leaves heroes, islands and gifts as they were.
    fullstate::Method(methods, "RaidInfoList", R"({})");
    auto refresh = std::make_shared<HttpAction_MultiQuery_Custom>(
        screen, std::vector<std::string>{"HeroInfoList", "IslandInfoList", "GiftInfoList", "RaidInfoList"});
    ASSERT_TRUE(Load(refresh, "HeroInfoList", body + methods + "}}"));

    // New record objects notify their entries, forced or not; records the reply leaves out stay.
    EXPECT_EQ(heroNotes, 1);
    EXPECT_EQ(islandNotes, 1);
    EXPECT_EQ(heroEntry->Value()->name, "Renamed");
    EXPECT_EQ(P::PlayerHero::Instance().Count(), size.heroes);
    EXPECT_EQ(P::PlayerIsland::Instance().Count(), size.islands);
    // The gifts of the full load are gone and only the new one remains, so the mailbox follows the
    // reply instead of merging with it.
    EXPECT_EQ(P::PlayerGiftBox::Instance().GetIds(), (std::vector<std::int64_t>{79999}));
    EXPECT_EQ(P::PlayerRaid::Instance().Count(), 0);   // a raid list without members empties the store
}

TEST_F(FullStateTest, MembersThatAreMissingNullOrEmptyChangeNothing) {
    ASSERT_TRUE(LoadFull());
    // Swaps the loaded gifts for one blank record. The cases below send no usable gift, so the
    // count must stay as read here; a replacement by an empty list would show as a lower count.
    P::PlayerGiftBox::Instance().Clear();
    P::PlayerGiftBox::Instance().AddInfo(std::make_shared<P::PlayerGiftBox::Info>());
    const int giftCount = P::PlayerGiftBox::Instance().Count();
    size_t resets = 0, adds = 0;
    // The observers are attached after the first load and the mailbox change, so neither is
    // counted. The counters run on through the four cases and are checked once after the loop.
    std::vector<engine::Subscription> subs;
    subs.push_back(P::PlayerHero::Instance().RxInfoList->ObserveAdd([&](const auto&) { ++adds; }));
    subs.push_back(P::PlayerGiftBox::Instance().RxInfoList->ObserveReset([&] { ++resets; }));
    auto inventoryEntry = P::PlayerInventory::Instance().GetRxInfoById(fullstate::ItemId(0));
    int inventoryNotes = 0;
    subs.push_back(inventoryEntry->SubscribeChanges([&](const auto&) { ++inventoryNotes; }));

    struct Case {
        const char* name;
        std::string data;
    };
    // Each case's object is given to every method, and each list looks for its own member in it.
    // That lets one string test many lists at once, for example "hero" as an object where an array
    // is expected.
    const Case cases[] = {{"empty objects", "{}"},
                          {"null members", R"({"hero":null,"island":null,"item":null,"gift":null,"preset_list":null,"tutorial":null})"},
                          {"empty lists", R"({"hero":[],"island":[],"item":[],"gift":[],"preset_list":[],"collection":[],"title":[]})"},
                          {"wrong kinds", R"({"hero":{"uid":1},"island":"x","item":7,"gift":{},"technology":"y","empire":[]})"}};
    const std::vector<std::string> methods = HttpAction_MultiQuery_Full::FullMethods();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string body;
        // Every method of the full query needs a member in the reply, even one without useful
        // data, because an absent one would fail the whole call before these cases were reached.
        for (const auto& m : methods) fullstate::Method(body, m, c.data);
        ASSERT_TRUE(Load(std::make_shared<HttpAction_MultiQuery_Full>(screen), "EmpireInfo", R"({"data":{)" + body + "}}"));
        EXPECT_EQ(P::PlayerEmpire::Instance()->GetInfo()->name, "Askel");
        EXPECT_EQ(PlayerSelect::Instance().EmpireLevel, 14);
        EXPECT_EQ(P::PlayerHero::Instance().Count(), size.heroes);
        EXPECT_EQ(P::PlayerIsland::Instance().Count(), size.islands);
        EXPECT_EQ(P::PlayerFleetPreset::Instance().GetInfoOrNull(1)->name, "Preset 1");
        EXPECT_EQ(P::PlayerGiftBox::Instance().Count(), giftCount);
        EXPECT_EQ(P::PlayerTutorial::Instance().Count(), 2);
        EXPECT_EQ(P::PlayerInventory::Instance().GetNumberById(fullstate::ItemId(0)), 3);
    }
    EXPECT_EQ(adds, 0u);
    EXPECT_EQ(resets, 0u);
    EXPECT_EQ(inventoryNotes, 0);
    EXPECT_EQ(social.refreshed.size(), 1u);   // only the first load had titles
}

TEST_F(FullStateTest, AListThatFailsToApplyFailsTheCallAfterTheOthersAreApplied) {
    // A screen observing the islands throws while the list is written.
    auto sub = P::PlayerIsland::Instance().RxInfoList->ObserveAdd([](const auto&) -> void { throw std::runtime_error("observer"); });
    // The observer's exception does not escape from the pump: it comes back as a failed call
    // through the status callback. Hence "fail:" here, where the incomplete reply above gave
    // "error:".
    EXPECT_FALSE(LoadFull());
    EXPECT_EQ(rec.events, (std::vector<std::string>{"fail:11"}));
    EXPECT_EQ(P::PlayerHero::Instance().Count(), size.heroes);     // before the islands
    EXPECT_EQ(P::PlayerFleet::Instance().Count(), size.fleets);    // after them
    EXPECT_EQ(P::PlayerTutorial::Instance().Count(), 2);           // the last list
}

TEST_F(FullStateTest, ATutorialListStopsAtANullElement) {
    // The null stands between two valid records. Tutorial 1000 is kept, 1002 is never reached, and
    // the call still succeeds, so a null ends the list early without counting as a failure.
    std::string methods;
    fullstate::Method(methods, "TutorialList", R"({"tutorial":[{"tutorial_id":1000,"status":"C"},null,{"tutorial_id":1002,"status":"N"}]})");
    auto call = std::make_shared<HttpAction_MultiQuery_Custom>(screen, std::vector<std::string>{"TutorialList"});
    ASSERT_TRUE(Load(call, "TutorialList", R"({"data":{)" + methods + "}}"));
    EXPECT_EQ(P::PlayerTutorial::Instance().GetIds(), (std::vector<std::int64_t>{1000}));
}

} // namespace nettest
