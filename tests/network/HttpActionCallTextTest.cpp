/*
 * Checks what a call has built before it is sent: its kind, its exact request text and whether it
 * marked the multi-query dirty. `Make` turns a call type and its arguments into a factory, `Cases`
 * keeps one factory per row with the expected results, and the tests run each factory with the
 * fixture's `screen` as owner. Two pieces of state outlive a single call: the static dirty mark,
 * which is cleared before each row is built, and the tutorial manager link, which is set by the
 * tests and removed in `TearDown`. Neither test sends a request.
 */
#include "network/actions/HttpActionFriend.h"
#include "network/actions/HttpActionInventory.h"
#include "network/actions/HttpActionMission.h"
#include "network/actions/HttpActionScience.h"
#include "network/actions/HttpActionTutorial.h"

#include "NetworkFixture.h"
#include "tutorial/ITutorialManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nettest {

using namespace Norvik::Network;

namespace {

// The tutorial manager as the calls see it: one step id running, or none.
class RunningTutorial : public Norvik::ITutorialManager {
public:
    // 0 means that no tutorial runs, so it cannot serve as a step id.
    std::int64_t activeId = 0;
    bool IsActive() const override { return activeId != 0; }
    // The first condition keeps id 0 from matching while nothing runs.
    bool IsActiveId(std::int64_t id) const override { return activeId != 0 && id == activeId; }
    // Ignored, as the tests here only need the questions about the running step.
    void SetLink(Norvik::TutorialLinkFromScene*) override {}
    void Clear() override { activeId = 0; }
};

class HttpActionCallText : public NetworkTest {
protected:
    // The managers are local to the test bodies and gone by the time this runs, but the link still
    // holds the pointer if the test left it set. It is cleared before the base class tears down,
    // so nothing there can reach a destroyed manager through it.
    void TearDown() override {
        Norvik::TutorialManagerLink::Set(nullptr);
        NetworkTest::TearDown();
    }
};

// One expected result. The call is kept as a factory and not as an object, because the dirty mark
// has to be cleared before the call is built, and because the owner belongs to the running test
// while the table outlives it.
struct Case {
    const char* name;
    std::function<std::shared_ptr<HttpAction>(engine::Ref<engine::Behaviour>)> make;
    HttpRequestKind kind;
    std::string text;
    bool dirty;
};

// Only `T` is named; the argument types are deduced from the values and stored by copy. That is
// why the rows spell out `std::string(...)` and `std::int64_t{...}`: a plain literal would be
// stored as a `const char*` or an `int`.
template <class T, class... Args>
std::function<std::shared_ptr<HttpAction>(engine::Ref<engine::Behaviour>)> Make(Args... args) {
    // Each run of the factory builds a new call from the stored copies, with the owner as first
    // constructor argument.
    return [=](engine::Ref<engine::Behaviour> owner) { return std::make_shared<T>(owner, args...); };
}

// The table is built on first use and shared from then on. It is constant, so a test cannot change
// a row for the next one.
const std::vector<Case>& Cases() {
    using K = HttpRequestKind;
    // The texts are compared to the last space. A call without parameters has a space after its
    // name, as in "query{BanList }". Parameters are separated by a space and each value is quoted,
    // numbers too: item 401 three times gives ItemID : "401" ItemCnt : "3". A quote inside a name
    // is escaped, and an id list becomes "[3,7]" or "[]". The id 9007199254740993 is 2^53 + 1,
    // which a double cannot hold, so a detour through floating point would change its last digit.
    static const std::vector<Case> cases = {
        // Friends, profiles and the ranking.
        {"friend list", Make<HttpAction_Friend_InfoList>(), K::Friend_List, "query{FriendInfoList }", false},
        {"sent requests", Make<HttpAction_Friend_RequestList>(), K::Friend_List, "query{Friend_RequestList }", false},
        {"search", Make<HttpAction_Friend_Search>(std::string("Ask\"el"), 2), K::Friend_Search,
         R"(mutation{Friend_Find(UserName : "Ask\"el" eFindType : "2")})", false},
        {"invite", Make<HttpAction_Friend_Invite>(std::string("Brann")), K::Friend_Request, R"(mutation{Friend_Request(FName : "Brann")})",
         false},
        {"accept", Make<HttpAction_Friend_Accept>(std::string("Brann")), K::Friend_Accept, R"(mutation{Friend_Acceptance(FName : "Brann")})",
         false},
        {"reject", Make<HttpAction_Friend_Reject>(std::string("Brann")), K::Friend_Reject, R"(mutation{Friend_Avoid(FName : "Brann")})", false},
        {"delete", Make<HttpAction_Friend_Delete>(std::string("Brann")), K::Friend_Delete, R"(mutation{Friend_Delete(FName : "Brann")})", false},
        {"friend info", Make<HttpAction_Friend_Info>(std::int64_t{9007199254740993}), K::Friend_Info,
         R"(query{FriendInfo(FriendID : "9007199254740993")})", false},
        {"send heart", Make<HttpAction_Friend_SendHeart>(std::string("Brann")), K::Friend_SendHeart,
         R"(mutation{Friend_SendHeart(FName : "Brann")})", false},
        {"send all hearts", Make<HttpAction_Friend_SendHeartAll>(), K::Friend_SendHeartAll, "mutation{Friend_HeartAll }", false},
        {"receive heart", Make<HttpAction_Friend_ReceiveHeart>(std::string("Brann")), K::Friend_ReceiveHeart,
         R"(mutation{Friend_ReceiveHeart(FName : "Brann")})", false},
        {"block list", Make<HttpAction_Friend_BanList>(), K::Friend_BanList, "query{BanList }", false},
        {"block", Make<HttpAction_Friend_BanAdd>(std::string("Cato")), K::Friend_BanAdd, R"(mutation{Ban_Registration(BName : "Cato")})", false},
        {"unblock", Make<HttpAction_Friend_BanRemove>(std::string("Cato")), K::Friend_BanRemove,
         R"(mutation{Ban_Unregistration(BName : "Cato")})", false},
        {"profile", Make<HttpAction_Empire_Profile>(std::string("Cato")), K::Empire_Profile, R"(query{Empire_Profile(UserName : "Cato")})",
         false},
        {"rank by count", Make<HttpAction_Empire_RankByCount>(50), K::Empire_RankByCount, R"(query{RankList_ByCount(Count : "50")})", false},
        {"rank by page", Make<HttpAction_Empire_RankByPage>(2), K::Empire_RankByPage, R"(query{RankList_ByCount(Page : "2")})", false},
        // Items, purchases, drop events and gifts.
        {"item list", Make<HttpAction_Inven_ItemList>(), K::Inven_ItemList, "query{InventoryItemList }", false},
        {"use item", Make<HttpAction_Inven_UseItem>(401, 3), K::Inven_UseItem, R"(mutation{Inventory_UseItem(ItemID : "401" ItemCnt : "3")})",
         true},
        {"resource preview", Make<HttpAction_ShopGain_Resource>(std::int64_t{1112}), K::Market_Buy_ItemByDiamond,
         R"(query{ShopGain_Resource(ProductID : "1112")})", false},
        {"diamond product", Make<HttpAction_Buy_ProductByDiamond>(std::int64_t{1112}), K::Market_Buy_ItemByDiamond,
         R"(mutation{Shop_BuyProductByDiamond(ProductID : "1112")})", false},
        {"medal exchange", Make<HttpAction_Buy_ItemByMedal>(std::int64_t{2}), K::Market_Buy_ItemByMedal,
         R"(mutation{BuyShopItemByMedal(eExcahangeType : "2")})", false},
        {"cash purchase", Make<HttpAction_Buy_ItemByCash>(std::string("pack_01")), K::Market_Buy_ItemByCash,
         R"(mutation{BuyShopItemByCash(ItemCode : "pack_01")})", false},
        {"drop events", Make<HttpAction_DropEvent_InfoList>(), K::DropEvent_List, "query{Event_Drop_Switchboard }", false},
        {"drop exchange", Make<HttpAction_DropEvent_ExchangeProduct>(7), K::DropEvent_List,
         R"(mutation{Event_Drop_ExchangeProduct(BuyType : "7")})", false},
        {"gift list", Make<HttpAction_GiftBox_InfoList>(), K::GiftBox_List, "query{GiftInfoList }", false},
        {"claim one", Make<HttpAction_GiftBox_GetItem>(std::int64_t{9007199254740993}), K::GiftBox_GetItem,
         R"(mutation{Gift_Open(GiftID : "9007199254740993")})", false},
        {"claim several", Make<HttpAction_GiftBox_GetItemList>(std::vector<std::int64_t>{3, 7}), K::GiftBox_GetItem,
         R"(mutation{Gift_OpenList(GiftIDList : "[3,7]")})", false},
        {"claim none", Make<HttpAction_GiftBox_GetItemList>(std::vector<std::int64_t>{}), K::GiftBox_GetItem,
         R"(mutation{Gift_OpenList(GiftIDList : "[]")})", false},
        // Science.
        {"reinforce", Make<HttpAction_Science_Reinforce_Upgrade>(3010, 25), K::Science_Reinforce_Upgrade_ByNum,
         R"(mutation{Research_UpgradeByNum(ResearchNum : "3010" AP : "25")})", true},
        {"research", Make<HttpAction_Science_Technology_Upgrade>(9001), K::Science_Technology_Upgrade,
         R"(mutation{Technology_Upgrade(TechID : "9001")})", true},
        {"reinforce list", Make<HttpAction_Science_Reinforce_List>(), K::Science_Reinforce_List, "query{ResearchInfoAllList }", false},
        {"technology list", Make<HttpAction_Science_Technology_List>(), K::Science_Technology_List, "query{TechnologyInfoAllList }", false},
        // Missions.
        {"daily list", Make<HttpAction_MissionDaily_InfoList>(), K::MissionDaily_InfoList, "query{MissionDailyInfoList }", false},
        {"weekly list", Make<HttpAction_MissionWeekly_InfoList>(), K::MissionWeekly_InfoList, "query{MissionWeeklyInfoList }", false},
        {"main list", Make<HttpAction_MissionMain_InfoList>(), K::MissionMain_InfoList, "query{MissionInfoList }", false},
        {"commander list", Make<HttpAction_MissionCommander_InfoList>(), K::MissionCommander_InfoList, "query{MissionCommanderInfoList }",
         false},
        {"daily reward", Make<HttpAction_MissionDaily_GetReward>(std::int64_t{30001}), K::MissionDaily_GetReward,
         R"(mutation{Mission_GetDailyReward(MissionID : "30001")})", false},
        {"weekly reward", Make<HttpAction_MissionWeekly_GetReward>(std::int64_t{40001}), K::MissionWeekly_GetReward,
         R"(mutation{Mission_GetWeeklyReward(MissionID : "40001")})", false},
        {"main reward", Make<HttpAction_MissionMain_GetReward>(std::int64_t{20001}), K::MissionMain_GetReward,
         R"(mutation{Mission_GetReward(MissionID : "20001")})", false},
        {"commander reward", Make<HttpAction_MissionCommander_GetReward>(std::int64_t{50001}), K::MissionCommander_GetReward,
         R"(mutation{Mission_GetCommanderReward(MissionID : "50001")})", false},
        // Tutorials and titles.
        {"tutorial list", Make<HttpAction_Tutorial_List>(), K::Tutorial_List, "query{TutorialList }", false},
        {"tutorial start", Make<HttpAction_Tutorial_Start>(std::int64_t{1101}), K::Tutorial_Start,
         R"(mutation{Tutorial_Start(TutorialID : "1101")})", false},
        {"tutorial end", Make<HttpAction_Tutorial_End>(std::int64_t{1221}), K::Tutorial_End, R"(mutation{Tutorial_End(TutorialID : "1221")})",
         false},
        {"tutorial init", Make<HttpAction_Tutorial_Init>(), K::Tutorial_Init, "mutation{Tutorial_Init }", false},
        {"tutorial reward", Make<HttpAction_Tutorial_GetReward>(std::int64_t{1221}), K::Tutorial_GetReward,
         R"(mutation{Tutorial_GetReward(TutorialID : "1221")})", false},
        {"title list", Make<HttpAction_Title_InfoList>(), K::Empire_Title_InfoList, "query{TitleInfoList }", false},
        {"show title", Make<HttpAction_Title_SetDefault>(205), K::Empire_Title_SetDefault, R"(mutation{Title_SetDefault(TitleID : "205")})",
         true},
    };
    return cases;
}

} // namespace

// Some rows share a kind, such as the friend list and the sent requests, and the two ranking calls
// share a method name, so neither alone identifies a call. Four rows expect the dirty mark: using
// an item, the two science upgrades and showing a title.
TEST_F(HttpActionCallText, EveryCallBuildsItsKindTextAndDirtyMark) {
    // A tutorial step that none of these calls names changes no text.
    RunningTutorial tutorial;
    // 1051 is neither 1101 nor 1021, the steps for which the science calls add a parameter, so
    // their texts here must stay without one.
    tutorial.activeId = 1051;
    Norvik::TutorialManagerLink::Set(&tutorial);
    for (const auto& c : Cases()) {
        // The checks do not stop the loop, so one run can report several rows; the trace adds the
        // row's name to each failure.
        SCOPED_TRACE(c.name);
        // Must come before the call is built. Without it, the mark left by "use item" would still
        // be set for the "resource preview" row, which expects false.
        HttpAction::s_IsDirtyMultiQuery = false;
        auto call = c.make(screen);
        EXPECT_EQ(call->Kind(), c.kind);
        EXPECT_EQ(call->GetDataParams().MakeToGraph(), c.text);
        // Compared in both directions: a call that marks the multi-query without need fails here
        // just like one that forgets to.
        EXPECT_EQ(HttpAction::s_IsDirtyMultiQuery, c.dirty);
    }
}

// Each science upgrade has a step of its own: 1101 for reinforcing and 1021 for research. Only
// while that step runs does the text gain a Tutorial parameter, placed after the others.
TEST_F(HttpActionCallText, ScienceCallsNameTheirTutorialStepOnlyWhileItRuns) {
    struct TutorialCase {
        const char* name;
        std::int64_t running;   // 0: no tutorial
        std::function<std::shared_ptr<HttpAction>(engine::Ref<engine::Behaviour>)> make;
        std::string text;
    };
    // Both calls are also run in the other's step, which shows that an active tutorial is not
    // enough and that the step id has to match. The row with 0 has a manager linked but no step
    // running.
    const TutorialCase cases[] = {
        {"reinforce in its step", 1101, Make<HttpAction_Science_Reinforce_Upgrade>(3010, 25),
         R"(mutation{Research_UpgradeByNum(ResearchNum : "3010" AP : "25" Tutorial : "1101")})"},
        {"reinforce in the research step", 1021, Make<HttpAction_Science_Reinforce_Upgrade>(3010, 25),
         R"(mutation{Research_UpgradeByNum(ResearchNum : "3010" AP : "25")})"},
        {"reinforce without tutorial", 0, Make<HttpAction_Science_Reinforce_Upgrade>(3010, 25),
         R"(mutation{Research_UpgradeByNum(ResearchNum : "3010" AP : "25")})"},
        {"research in its step", 1021, Make<HttpAction_Science_Technology_Upgrade>(9001),
         R"(mutation{Technology_Upgrade(TechID : "9001" Tutorial : "1021")})"},
        {"research in the reinforce step", 1101, Make<HttpAction_Science_Technology_Upgrade>(9001),
         R"(mutation{Technology_Upgrade(TechID : "9001")})"},
    };
    RunningTutorial tutorial;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the call is built and its text made, so the row's step is in force for both.
        tutorial.activeId = c.running;
        Norvik::TutorialManagerLink::Set(&tutorial);
        EXPECT_EQ(c.make(screen)->GetDataParams().MakeToGraph(), c.text);
    }
    // Without a tutorial manager no call names a step.
    Norvik::TutorialManagerLink::Set(nullptr);
    // The first parentheses build the factory and the second the call. This covers the null link,
    // which differs from the row with 0 above, where a manager exists and answers that nothing
    // runs.
    EXPECT_EQ(Make<HttpAction_Science_Technology_Upgrade>(9001)(screen)->GetDataParams().MakeToGraph(),
              R"(mutation{Technology_Upgrade(TechID : "9001")})");
}

} // namespace nettest
