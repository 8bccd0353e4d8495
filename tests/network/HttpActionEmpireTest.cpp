#include "network/actions/HttpActionEmpire.h"

#include "CallFixture.h"
#include "core/GameContentLocker.h"
#include "core/HelperDateTime.h"
#include "player/PlayerAccount.h"
#include "player/PlayerEmpire.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include "NetworkFixture.h"

namespace nettest {

using namespace Norvik::Network;
using Norvik::GameContentLocker;
using Norvik::HelperDateTime;
using Norvik::Player::PlayerEmpire;

class EmpireCallTest : public CallTest {
protected:
    void SetUp() override {
        CallTest::SetUp();
        auto info = std::make_shared<PlayerEmpire::Info>();
        info->name = "Askel";
        info->gold = 100;
        info->credit = 7;
        info->hero_img_id = 1;
        info->buff_list.resize(1);
        Empire().UpdateInfo(info, true);
        sub = Empire().RxInfo().SubscribeChanges([this](const PlayerEmpire::InfoPtr&) { ++notes; });
    }
    static PlayerEmpire& Empire() { return *PlayerEmpire::Instance(); }
    const PlayerEmpire::Info& Record() { return *Empire().GetInfo(); }

    int notes = 0;
    engine::Subscription sub;
};

TEST_F(EmpireCallTest, EveryCallNamesItsKindMethodAndArguments) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<HttpAction>()> make;
        HttpRequestKind kind;
        std::string text;
        bool dirty;
    };
    const Case cases[] = {
        {"info", [&] { return std::make_shared<HttpAction_Empire_Info>(screen); }, HttpRequestKind::Empire_Info, "query{EmpireInfo }", false},
        {"raw", [&] { return std::make_shared<HttpAction_Empire_InfoRaw>(screen); }, HttpRequestKind::Empire_InfoRaw, "query{Empire_RawInfo }", false},
        {"create", [&] { return std::make_shared<HttpAction_Empire_Create>(screen, "Ask\"el", 2, int64_t{7}); }, HttpRequestKind::Empire_Create,
         R"(mutation{Empire_Create(UserName : "Ask\"el" SideID : "2" ServerNumber : "7")})", false},
        {"channel", [&] { return std::make_shared<HttpAction_Empire_SelectChannel>(screen, 3); }, HttpRequestKind::Empire_SelectChannel,
         R"(mutation{Empire_SelectChannel(ChannelNum : "3")})", false},
        {"portrait", [&] { return std::make_shared<HttpAction_Empire_HeroIcon>(screen, 301011); }, HttpRequestKind::Empire_Hero_SetDefault,
         R"(mutation{Empire_SetHeroIcon(HeroImgID : "301011")})", false},
        {"buff", [&] { return std::make_shared<HttpAction_Empire_AddBuff>(screen, 1, 20, int64_t{3600000}); }, HttpRequestKind::Empire_AddBuff,
         R"(mutation{Empire_AddBuff(eBuffType : "1" Ratio : "20" AddTime : "3600000")})", true},
        {"reset", [&] { return std::make_shared<HttpAction_Empire_Reset>(screen); }, HttpRequestKind::Empire_Reset, "mutation{Empire_Reset }", false},
        {"limits", [&] { return std::make_shared<HttpAction_Contents_Unlock>(screen); }, HttpRequestKind::Market_Buy_ItemByCash, "query{SettingInfo }", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpAction::s_IsDirtyMultiQuery = false;
        auto call = c.make();
        EXPECT_EQ(call->Kind(), c.kind);
        EXPECT_EQ(call->GetDataParams().MakeToGraph(), c.text);
        EXPECT_EQ(HttpAction::s_IsDirtyMultiQuery, c.dirty);
    }
}

TEST_F(EmpireCallTest, TheEmpireRepliesWriteTheRecordAndMissingMembersKeepIt) {
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Empire_Info>(screen), R"({"empire":{"name":"Brisa","level":9,"gold":55}})"));
    EXPECT_EQ(Record().name, "Brisa");
    EXPECT_EQ(Record().gold, 55);
    EXPECT_EQ(notes, 1);

    // The short record copies its ten values in place: missing keys read as defaults, the rest stays.
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Empire_InfoRaw>(screen),
                         R"({"empire":{"gold":5,"system_buff_list":[{"buff_type":3,"buff_ratio":10}]}})"));
    EXPECT_EQ(Record().gold, 5);
    EXPECT_EQ(Record().credit, 0);
    EXPECT_EQ(Record().name, "Brisa");
    ASSERT_EQ(Record().system_buff_list.size(), 1u);
    EXPECT_EQ(Record().system_buff_list[0].buff_type, 3);
    EXPECT_EQ(notes, 2);

    for (const char* data : {"{}", R"({"empire":null})", R"({"empire":[1]})"}) {
        SCOPED_TRACE(data);
        ASSERT_TRUE(Complete(std::make_shared<HttpAction_Empire_Info>(screen), data));
        ASSERT_TRUE(Complete(std::make_shared<HttpAction_Empire_InfoRaw>(screen), data));
        EXPECT_EQ(Record().name, "Brisa");
        EXPECT_EQ(Record().gold, 5);
    }
    EXPECT_EQ(notes, 2);
}

TEST_F(EmpireCallTest, APortraitBuffOrLimitReplyWritesWhatItNames) {
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Empire_HeroIcon>(screen, 301044), "{}"));
    EXPECT_EQ(Record().hero_img_id, 301044);
    EXPECT_EQ(notes, 1);   // changed in place, so told with force

    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Empire_AddBuff>(screen, 2, 30, int64_t{60000}),
                         R"([{"buff_type":2,"buff_ratio":30,"remain_time":60000},{"buff_type":4,"buff_ratio":5}])"));
    ASSERT_EQ(Record().buff_list.size(), 2u);
    EXPECT_EQ(Record().buff_list[0].remain_time, 60000);
    EXPECT_EQ(notes, 2);

    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Contents_Unlock>(screen), R"({"setting":{"limit_empire_level":50,"limit_hero_level":45}})"));
    EXPECT_EQ(GameContentLocker::PLAYER_LEVEL, 50);
    EXPECT_EQ(GameContentLocker::HERO_LEVEL, 45);
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Contents_Unlock>(screen), R"({"other":{}})"));
    EXPECT_EQ(GameContentLocker::PLAYER_LEVEL, 50);
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Contents_Unlock>(screen), R"({"setting":{"limit_empire_level":60}})"));
    EXPECT_EQ(GameContentLocker::PLAYER_LEVEL, 60);
    EXPECT_EQ(GameContentLocker::HERO_LEVEL, 0);   // both caps are written
    GameContentLocker::PLAYER_LEVEL = 40;
    GameContentLocker::HERO_LEVEL = 40;
}

TEST_F(EmpireCallTest, CreatingAnEmpireAndEnteringAChannelKeepTheAccountAndTheClock) {
    auto& account = PlayerAccount::Instance();
    account.EmpireId = 3;
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Empire_Create>(screen, "Ilsa", 1, int64_t{2}), R"({"uid":9000000001})"));
    EXPECT_EQ(account.EmpireId, 9000000001);
    EXPECT_EQ(account.EmpireName, "Ilsa");
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Empire_Create>(screen, "Oren", 1, int64_t{2}), R"({"uid":"x"})"));
    EXPECT_EQ(account.EmpireId, 9000000001);   // an unreadable id keeps the old one
    EXPECT_EQ(account.EmpireName, "Oren");

    const int before = HelperDateTime::OffsetHourForStdNow();
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Empire_SelectChannel>(screen, 1), "{}"));
    EXPECT_EQ(HelperDateTime::OffsetHourForStdNow(), before);
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Empire_SelectChannel>(screen, 1), R"({"add_hour":9})"));
    EXPECT_EQ(HelperDateTime::OffsetHourForStdNow(), 9);
    HelperDateTime::SetOffsetHourForStdNow(before);
}

TEST_F(EmpireCallTest, ARefusalLeavesTheStoresAsTheyWere) {
    EXPECT_FALSE(Complete(std::make_shared<HttpAction_Empire_Info>(screen), R"({"empire":{"name":"Refused"}})", 121));
    EXPECT_FALSE(Complete(std::make_shared<HttpAction_Empire_HeroIcon>(screen, 5), "{}", 121));
    EXPECT_FALSE(Complete(std::make_shared<HttpAction_Empire_Create>(screen, "No", 1, int64_t{1}), R"({"uid":77})", 611));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"fail:611"}));
    EXPECT_EQ(Record().name, "Askel");
    EXPECT_EQ(Record().hero_img_id, 1);
    EXPECT_NE(PlayerAccount::Instance().EmpireId, 77);
    EXPECT_EQ(notes, 0);
}

} // namespace nettest

namespace nettest {

using namespace Norvik::Network;
using Norvik::Player::PlayerEmpire;
using testsupport::TestReply;

namespace {

class HttpActionEmpireInfoRaw : public NetworkTest {
protected:
    std::shared_ptr<PlayerEmpire::Info> SignedIn() {
        auto info = std::make_shared<PlayerEmpire::Info>();
        info->name = "Nordholm";
        info->gold = 100;
        info->level = 12;
        info->a_point = 3;
        info->buff_list = {PlayerEmpire::Buff{{}, 5000, 1, 10}};
        PlayerEmpire::Instance()->UpdateInfo(info, true);
        return info;
    }
    // Sends the call and waits for its success callback.
    bool Send() {
        bool done = false;
        std::make_shared<HttpAction_Empire_InfoRaw>(screen)->RequestAsync()->OnCompleted([&](const HttpResponse&) { done = true; });
        return Pump([&] { return done; });
    }
};

TEST_F(HttpActionEmpireInfoRaw, CopiesTheShortRecordIntoTheCurrentOneAndTellsObservers) {
    auto info = SignedIn();
    int notified = 0;
    auto sub = PlayerEmpire::Instance()->RxInfo().SubscribeChanges([&](const auto&) { ++notified; });
    server.OnGraphQL("Empire_RawInfo", TestReply::Ok(GameReply("Empire_RawInfo", 100, R"({"empire":{"gold":5,"mineral":6,"credit":7,"medal":8,
        "a_point":9,"max_ap":10,"element1":11,"element2":12,"element3":13,"system_buff_list":[{"remain_time":900,"buff_type":4,"buff_ratio":5}]}})")));
    ASSERT_TRUE(Send());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].GraphQLMethod(), "Empire_RawInfo");
    EXPECT_EQ(server.Requests()[0].body.find("mutation"), std::string::npos);
    EXPECT_EQ(PlayerEmpire::Instance()->GetInfo(), info) << "changed in place";
    EXPECT_EQ(info->gold, 5);
    EXPECT_EQ(info->mineral, 6);
    EXPECT_EQ(info->credit, 7);
    EXPECT_EQ(info->medal, 8);
    EXPECT_EQ(info->a_point, 9);
    EXPECT_EQ(info->max_ap, 10);
    EXPECT_EQ(info->element3, 13);
    ASSERT_EQ(info->system_buff_list.size(), 1u);
    EXPECT_EQ(info->system_buff_list[0].remain_time, 900);
    EXPECT_EQ(info->level, 12) << "other fields stay";
    EXPECT_EQ(info->buff_list.size(), 1u);
    EXPECT_EQ(notified, 1);
}

TEST_F(HttpActionEmpireInfoRaw, MissingMembersReadAsDefaultsAndABadReplyChangesNothing) {
    struct Case {
        const char* name;
        const char* data;
        int gold;
        int a_point;
    };
    const Case cases[] = {
        {"only gold", R"({"empire":{"gold":5}})", 5, 0},
        {"no empire", R"({})", 100, 3},
        {"empire of the wrong form", R"({"empire":[1,2]})", 100, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = SignedIn();
        server.OnGraphQL("Empire_RawInfo", TestReply::Ok(GameReply("Empire_RawInfo", 100, c.data)));
        ASSERT_TRUE(Send()) << "the success callback runs either way";
        EXPECT_EQ(info->gold, c.gold);
        EXPECT_EQ(info->a_point, c.a_point);
        EXPECT_EQ(info->level, 12);
    }
}

} // namespace
} // namespace nettest
