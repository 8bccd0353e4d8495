/*
 * Runs the tutorial and title calls with prepared replies and checks the tutorial records, the
 * empire record and the reward description handed back with the response. The set-up adds two
 * tutorials at "N", which the tests move on either through the id that was sent or through records
 * in the reply. Within a test the calls share these records, so later expectations rest on what
 * earlier calls left behind.
 */
#include "network/actions/HttpActionTutorial.h"

#include "CallFixture.h"
#include "player/TableFixture.h"

#include "data/LevelTables.h"

#include "player/PlayerTitle.h"
#include "player/PlayerTutorial.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nettest {

using namespace Norvik::Network;
using Norvik::Player::PlayerTutorial;
using Reward = HttpAction_Tutorial_GetReward::Extra;

namespace {

class HttpActionTutorial : public CallTest {
protected:
    void SetUp() override {
        CallTest::SetUp();
        for (int id : {1101, 1221}) {
            auto info = std::make_shared<PlayerTutorial::Info>();
            info->tutorial_id = id;
            info->status = "N";
            Tutorials().AddInfo(info);
        }
    }
    static PlayerTutorial& Tutorials() { return PlayerTutorial::Instance(); }
    // The id must have a record, because the lookup result is dereferenced without a check.
    static std::string Status(int id) { return Tutorials().GetInfoOrNull(id)->status; }
};

// Turns the reward items into plain pairs, so that a whole list can be compared at once, order
// included.
std::vector<std::pair<int, int>> Items(const std::vector<Reward::Item>& items) {
    std::vector<std::pair<int, int>> out;
    for (const auto& item : items) out.emplace_back(item.item_id, item.item_cnt);
    return out;
}

} // namespace

TEST_F(HttpActionTutorial, RewardMarksTheTutorialAndDescribesTheRewardWithoutCreditingIt) {
    struct Case {
        const char* name;
        int status;
        const char* data;
        std::string after;
        bool extra;
        int gold;
        // Empty means that the reply had no item list; an empty vector means that there was one
        // but nothing in it could be used.
        std::optional<std::vector<std::pair<int, int>>> items;
    };
    // Every accepted reply moves the tutorial to "R", even one without a reward or payload; these
    // two merely attach no Extra. A lone item object becomes a list of one. With values of the
    // wrong kind the Extra is still attached, with gold 0 and an empty item list.
    const Case cases[] = {
        {"resources and items", 100,
         R"({"reward":{"resources":{"gold":300,"mineral":20,"credit":5},"item_list":[{"item_id":506,"item_cnt":1},{"item_id":603,"item_cnt":2}]}})",
         "R", true, 300, std::vector<std::pair<int, int>>{{506, 1}, {603, 2}}},
        {"resources without items", 100, R"({"reward":{"resources":{"gold":300}}})", "R", true, 300, std::nullopt},
        {"one item as an object", 100, R"({"reward":{"item_list":{"item_id":506,"item_cnt":4}}})", "R", true, 0,
         std::vector<std::pair<int, int>>{{506, 4}}},
        {"items of the wrong kind", 100, R"({"reward":{"resources":{"gold":"many"},"item_list":7}})", "R", true, 0,
         std::vector<std::pair<int, int>>{}},
        {"no reward", 100, R"({"other":1})", "R", false, 0, std::nullopt},
        {"no payload", 100, "null", "R", false, 0, std::nullopt},
        {"refused", 1801, R"({"reward":{"resources":{"gold":300}}})", "N", false, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one record, so it is set back each time: to "C" for an accepted call and
        // to "N" for the refused one, which must leave it there.
        Tutorials().GetInfoOrNull(1221)->status = "C";
        if (c.status != 100) Tutorials().GetInfoOrNull(1221)->status = "N";
        empire->gold = 10;
        const auto out = Run(std::make_shared<HttpAction_Tutorial_GetReward>(screen, 1221), c.status, c.data);
        EXPECT_EQ(Status(1221), c.after);
        const auto* extra = std::any_cast<Reward>(&out.extra);
        ASSERT_EQ(extra != nullptr, c.extra);
        // The empire still has its 10 gold although the reply grants 300; the amount is only
        // described in the Extra.
        EXPECT_EQ(empire->gold, 10) << "the tutorial manager presents the reward";
        if (!extra) continue;
        EXPECT_EQ(extra->resources.gold, c.gold);
        ASSERT_EQ(extra->item_list.has_value(), c.items.has_value());
        if (c.items) {
            EXPECT_EQ(Items(*extra->item_list), *c.items);
        }
    }
}

TEST_F(HttpActionTutorial, EndCompletesTheTutorialAndAppliesTheTutorialsTheReplyCarries) {
    Heard<PlayerTutorial::InfoPtr> heard(*Tutorials().GetRxInfoById(1221));
    // The reply does not name 1221, so its "C" follows from the id that was sent. Tutorial 1101
    // takes its "R" from the reply.
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Tutorial_End>(screen, 1221), R"({"tutorial":{"tutorial_id":1101,"status":"R"}})").success);
    EXPECT_EQ(Status(1221), "C");
    EXPECT_EQ(Status(1101), "R");
    EXPECT_EQ(heard.count, 1);
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Tutorial_End>(screen, 4444), R"({})").success);
    EXPECT_EQ(Tutorials().Count(), 2) << "a tutorial without a record is not added";
    // Had the refused call been applied, 1101 would have gone from "R" to "C".
    Run(std::make_shared<HttpAction_Tutorial_End>(screen, 1101), 1801, "{}");
    EXPECT_EQ(Status(1101), "R");

    // Starting reports only; the list adds and updates records.
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Tutorial_Start>(screen, 1101), R"({"tutorial":[]})").success);
    EXPECT_EQ(Status(1101), "R");
    // The list overrides the local status even backwards, from "R" to "N", and unlike the end call
    // it creates the missing record 1301.
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Tutorial_List>(screen), R"({"tutorial":[{"tutorial_id":1101,"status":"N"},{"tutorial_id":1301,"status":"S"}]})").success);
    EXPECT_EQ(Status(1101), "N");
    EXPECT_EQ(Status(1301), "S");
}

TEST_F(HttpActionTutorial, ShownTitleIsSetLocallyAndTheTitleListMerges) {
    int heard = 0;
    auto sub = Norvik::Player::PlayerEmpire::Instance()->RxInfo().SubscribeChanges([&](const auto&) { ++heard; });
    // The reply is empty, so 205 can only come from the argument of the call. The refused attempt
    // with 301 below must leave it in place.
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Title_SetDefault>(screen, 205), R"({})").success);
    EXPECT_EQ(empire->show_title, 205);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(HttpAction::s_IsDirtyMultiQuery);
    Run(std::make_shared<HttpAction_Title_SetDefault>(screen, 301), 1701, R"({})");
    EXPECT_EQ(empire->show_title, 205);

    // Both table rows have type 5, so one type covers titles 10 and 20. After the list reply names
    // title 20, a lookup by type has to return that one with its progress of 4.
    Norvik::Testing::LoadRows<Norvik::TitleTable>(
        R"([{"id":10,"type":5,"grade":2,"use":1,"value":4},{"id":20,"type":5,"grade":3,"use":1,"value":9}])");
    auto& titles = Norvik::Player::PlayerTitle::Instance();
    ASSERT_TRUE(Run(std::make_shared<HttpAction_Title_InfoList>(screen), R"({"title":[{"title_id":20,"type":5,"status":"N","cur":4,"goal":9}]})").success);
    Norvik::Player::PlayerTitle::InfoPtr merged;
    ASSERT_TRUE(titles.FindInfoByType(5, merged));
    EXPECT_EQ(merged->title_id, 20);
    EXPECT_EQ(merged->cur, 4);
}

} // namespace nettest
