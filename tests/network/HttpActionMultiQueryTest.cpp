#include "network/actions/HttpActionMultiQuery.h"

#include "NetworkFixture.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerSelect.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        bool ok = false;
        call->RequestAsync()->OnCompleted([&](const HttpResponse&) { ok = true; },
                                          [&](HttpStatusCode s) { rec.Add("fail:" + std::to_string(Norvik::Network::ToInt(s))); },
                                          [&](int64_t code) { rec.Add("error:" + std::to_string(code)); });
        Pump([&] { return call->IsCompleted(); });
        return ok;
    }
    testsupport::Recorder rec;
};

TEST_F(MultiQueryTest, RequestsNameTheirListsInOrderWithoutArguments) {
    struct Case {
        const char* name;
        std::shared_ptr<HttpAction> call;
        HttpRequestKind kind;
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
    server.OnGraphQL("TutorialList", TestReply::Ok(MultiReply({{"TutorialList", R"({"tutorial":[]})"},
                                                                {"EmpireInfo", R"({"empire":{"name":"Askel","level":14,"gold":321}})"}})));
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
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].body, "query{TutorialList EmpireInfo }");
}

TEST_F(MultiQueryTest, AnEmpireWithoutItsLevelStillAppliesAndUnlistedOrEmptyMembersChangeNothing) {
    PlayerSelect::Instance().EmpireLevel = 5;
    // "HeroInfoList" refused without data; "EmpireInfo" is in the reply but not asked for in the second case.
    server.OnGraphQL("EmpireInfo", TestReply::Ok(R"({"data":{"EmpireInfo":{"status":100,"data":{"empire":{"name":"NoLevel"}}},)"
                                                 R"("HeroInfoList":{"status":121}}})"));
    auto call = std::make_shared<HttpAction_MultiQuery_Custom>(screen, std::vector<std::string>{"EmpireInfo", "HeroInfoList"});
    ASSERT_TRUE(Complete(call));
    EXPECT_EQ(call->Response()->statusCode, HttpStatusCode::SUCCESS);
    EXPECT_EQ(PlayerEmpire::Instance()->GetInfo()->name, "NoLevel");
    EXPECT_EQ(PlayerSelect::Instance().EmpireLevel, 5);

    server.OnGraphQL("HeroInfoList", TestReply::Ok(MultiReply({{"HeroInfoList", "{}"}, {"EmpireInfo", R"({"empire":{"name":"Other"}})"}})));
    auto heroesOnly = std::make_shared<HttpAction_MultiQuery_Custom>(screen, std::vector<std::string>{"HeroInfoList"});
    ASSERT_TRUE(Complete(heroesOnly));
    EXPECT_EQ(PlayerEmpire::Instance()->GetInfo()->name, "NoLevel");
}

TEST_F(MultiQueryTest, AMissingMethodMemberFailsTheWholeCall) {
    server.OnGraphQL("EmpireInfo", TestReply::Ok(MultiReply({{"EmpireInfo", R"({"empire":{"name":"Half"}})"}})));
    auto call = std::make_shared<HttpAction_MultiQuery_Custom>(screen, std::vector<std::string>{"EmpireInfo", "GremlinInfoList"});
    EXPECT_FALSE(Complete(call));
    // A parse failure (status 5) is a transport failure that came with a normal HTTP reply.
    EXPECT_EQ(call->ErrorCode(), HttpStatusCode::ERROR_DOWNLOAD_TEXT_PARSE);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"error:200"}));
    EXPECT_NE(PlayerEmpire::Instance()->GetInfo()->name, "Half");
}

TEST_F(MultiQueryTest, EveryListOfTheApplyTableIsOneTheFullQueryOrARaidCallerCanName) {
    const auto& table = HttpAction_MultiQuery_Base::ApplierTable();
    const auto& full = HttpAction_MultiQuery_Full::FullMethods();
    size_t inFull = 0;
    for (const auto& row : table) inFull += std::find(full.begin(), full.end(), row.method) != full.end();
    EXPECT_EQ(inFull, full.size());
    EXPECT_EQ(table.size(), full.size() + 1);  // "RaidInfoList" only when a caller lists it
    EXPECT_EQ(table.front().method, "EmpireInfo");
    EXPECT_NE(table.front().applier, nullptr);
}

} // namespace nettest
