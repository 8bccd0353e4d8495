/*
 * Checks gremlin records from the server reply through the store, the hatching forecast and the
 * views. Gremlins carry a status letter, and a good part of the store's queries turn on it, above
 * all on "I" for incubating. A hatch recipe is an ordinary gremlin record with three part ids set;
 * the predictor reads grade, level, type and options from the digits of those ids and from the
 * item table. Tests that touch stores or tables use a fixture that starts from fresh ones, while
 * pure calculations run without it.
 */
#include "player/PlayerGremlin.h"

#include "StoreTestSupport.h"
#include "player/PlayerGremlinInfoDto.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerPendant.h"
#include "player/PlayerSelect.h"

#include "core/SingletonRegistry.h"
#include "data/GremlinTables.h"
#include "data/InfoTermTable.h"
#include "data/ItemTables.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

using namespace Norvik;
using namespace Norvik::Player;

namespace {

// The defaults describe a gremlin that is not incubating and has no hero, as assign_id 0 stands
// for nobody.
std::shared_ptr<PlayerGremlinInfo> MakeGremlin(std::int64_t uid, std::string status = "N", int type = 1, int grade = 1,
                                           std::int64_t hero = 0) {
    auto g = std::make_shared<PlayerGremlinInfo>();
    g->uid = uid;
    g->status = std::move(status);
    g->type = type;
    g->grade = grade;
    g->assign_id = hero;
    return g;
}

// A part id of 0 means that the part has not been chosen.
std::shared_ptr<PlayerGremlinInfo> Recipe(std::int64_t egg, std::int64_t tonic, std::int64_t tube) {
    auto g = std::make_shared<PlayerGremlinInfo>();
    g->SetLocalHatchEggId(egg);
    g->SetLocalHatchTonicId(tonic);
    g->SetLocalHatchTubeId(tube);
    return g;
}

struct PlayerGremlinTest : storetest::FreshStores {
    PlayerGremlin& Gremlins() { return PlayerGremlin::Instance(); }
};

} // namespace

TEST_F(PlayerGremlinTest, MapsRepliesWithThreePartIdsAlways) {
    auto parsed = engine::json::Parse(R"([
      {"uid": 31, "status": "I", "assign_id": 0, "species_id": 4, "type": 2, "grade": 3, "level": 20, "skill": 5,
       "option_type1": 22, "option_val1": 300, "option_type2": 1, "option_val2": 12, "option_type3": null,
       "used_item": [1013, 1125, 1235], "remain_time": 43200000},
      {"uid": 32, "status": "N", "used_item": [1013], "level": "high"},
      {"uid": 33, "used_item": [1013, 1125, 1235, 1999, 7]},
      {"uid": 34, "used_item": null},
      {"uid": 35, "used_item": [1013, "x", 1235]}
    ])");
    ASSERT_TRUE(parsed);
    auto list = Gremlins().MakeInfoList(*parsed);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0]->type, 2);
    EXPECT_EQ(list[0]->option_val1, 300);
    EXPECT_EQ(list[0]->option_type3, 0);
    EXPECT_EQ(list[0]->remain_time, 43200000);
    EXPECT_EQ(list[0]->LocalHatchTubeId(), 1235);
    struct Case {
        std::size_t index;
        std::array<std::int64_t, 3> parts;
    };
    // The list is forced to three places: a short one is padded with 0, a long one is cut after
    // the third, and null gives three zeros. A mistyped entry blanks its own place without
    // shifting the next, so in the last case 1235 stays third. Shifting would turn a tube into a
    // tonic.
    const Case cases[] = {{0, {1013, 1125, 1235}}, {1, {1013, 0, 0}}, {2, {1013, 1125, 1235}}, {3, {0, 0, 0}}, {4, {1013, 0, 1235}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(list[c.index]->used_item.ids, c.parts);
    }
    EXPECT_EQ(list[1]->level, 0);
    // Written back, the parts stay three.
    EXPECT_NE(engine::json::ToJsonText(*list[1]).find(R"("used_item":[1013,0,0])"), std::string::npos);
    // Clearing brings the parts back to the default value, which compares equal to a recipe never
    // filled.
    list[0]->HatchClear();
    EXPECT_EQ(list[0]->used_item, GremlinUsedItems{});
}

TEST_F(PlayerGremlinTest, LookUps) {
    Gremlins().AddInfo(MakeGremlin(1, "N", 2, 3));
    Gremlins().AddInfo(MakeGremlin(2, "H", 2, 5, 77));
    Gremlins().AddInfo(MakeGremlin(3, "N", 2, 5));
    Gremlins().AddInfo(MakeGremlin(4, "I", 1, 4));
    Gremlins().AddInfo(MakeGremlin(5, "H", 1, 1, 77));
    Gremlins().GetInfoOrNull(1)->species_id = 9;
    Gremlins().GetInfoOrNull(4)->species_id = 9;

    // Higher grades come first: 2 and 3 have grade 5 and keep the order they were added in, and 1
    // with grade 3 follows.
    EXPECT_EQ(storetest::Ids(Gremlins().GetInfoList(GremlinTypeKind::Battle)), (std::vector<std::int64_t>{2, 3, 1}));
    // Gremlin 4 has the same species but is incubating, and it is not listed.
    EXPECT_EQ(storetest::Ids(Gremlins().GetInfoListBySpeicalId(9)), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(storetest::Ids(Gremlins().GetInfoListByIncubation()), (std::vector<std::int64_t>{4}));
    EXPECT_EQ(Gremlins().GetRxGremlinListWithoutIncubation().size(), 4u);
    // Both 4 and 5 are of the support type; leaving out the incubating 4 makes the count 1.
    EXPECT_EQ(Gremlins().GetRxGremlinListWithoutIncubation(GremlinTypeKind::Support).size(), 1u);
    EXPECT_TRUE(Gremlins().FindIncubatingStatus());
    std::vector<PlayerGremlin::InfoPtr> worn;
    EXPECT_TRUE(Gremlins().FindInfoByHeroId(77, worn));
    EXPECT_EQ(storetest::Ids(worn), (std::vector<std::int64_t>{2, 5}));
    EXPECT_FALSE(Gremlins().FindInfoByHeroId(78, worn));
    EXPECT_EQ(Gremlins().GetInfoByHeroId(77, GremlinTypeKind::Support)->uid, 5);
    PlayerGremlin::InfoPtr one;
    EXPECT_FALSE(Gremlins().FindInfoByHeroId(77, GremlinTypeKind::Battle, one) && one->uid != 2);
    // Gremlins 2 and 5 both have status "H", and the earlier one is returned.
    EXPECT_TRUE(Gremlins().FindInfoByStatus("H", one));
    EXPECT_EQ(one->uid, 2);
    EXPECT_FALSE(Gremlins().ExitsInfoByStatus("D"));
    EXPECT_FALSE(Gremlins().ExistsInfoByPendant(1));

    // Zero does not count as time left, so the search fails instead of returning an arbitrary
    // gremlin.
    EXPECT_FALSE(Gremlins().FindInfoByLargestLeftTime(one)) << "no time left anywhere";
    Gremlins().GetInfoOrNull(3)->remain_time = 5000;
    Gremlins().GetInfoOrNull(4)->remain_time = 9000;
    Gremlins().GetInfoOrNull(5)->remain_time = 9000;
    EXPECT_TRUE(Gremlins().FindInfoByLargestLeftTime(one));
    // Gremlins 4 and 5 tie at 9000, and the one added first is returned.
    EXPECT_EQ(one->uid, 4);
}

// A tick takes 1000 ms off incubating gremlins and stops at zero: 1500, 500, 0. The uid is
// returned just on the tick that reaches zero, so a caller hears of a finished egg once. Gremlin 6
// is not incubating and keeps its 1500.
TEST_F(PlayerGremlinTest, IncubationCountsDownToZero) {
    Gremlins().AddInfo(MakeGremlin(4, "I"));
    Gremlins().AddInfo(MakeGremlin(6, "N"));
    Gremlins().GetInfoOrNull(4)->remain_time = 1500;
    Gremlins().GetInfoOrNull(6)->remain_time = 1500;
    EXPECT_TRUE(Gremlins().TickSecond().empty());
    EXPECT_EQ(Gremlins().GetInfoOrNull(4)->remain_time, 500);
    EXPECT_EQ(Gremlins().TickSecond(), (std::vector<std::int64_t>{4}));
    EXPECT_EQ(Gremlins().GetInfoOrNull(4)->remain_time, 0);
    EXPECT_TRUE(Gremlins().TickSecond().empty());
    EXPECT_EQ(Gremlins().GetInfoOrNull(6)->remain_time, 1500);
}

// A gremlin qualifies when it wears no pendant, is not incubating and a free pendant suits its
// main option. Option 22 suits main type 2, so 101 fits gremlin 2; gremlin 1 already wears 100.
// Options 11 and 13 have no free match, and 5 is ruled out by its status, although 102 would suit
// it.
TEST_F(PlayerGremlinTest, GremlinsThatCanTakeAPendant) {
    auto pendant = [](std::int64_t uid, int mainType, std::int64_t gremlin) {
        auto p = std::make_shared<PlayerPendantInfo>();
        p->uid = uid;
        p->main_type = mainType;
        // The link is kept on the pendant: this is the wearer's uid, and 0 marks a free pendant.
        p->assign_id = gremlin;
        return p;
    };
    const std::pair<std::int64_t, int> gremlins[] = {{1, 22}, {2, 22}, {3, 11}, {4, 13}, {5, 24}};
    for (auto [uid, option] : gremlins) {
        auto g = MakeGremlin(uid);
        g->option_type1 = option;
        Gremlins().AddInfo(g);
    }
    Gremlins().GetInfoOrNull(5)->status = "I";
    PlayerPendant::Instance().AddInfo(pendant(100, 2, 1));   // worn by 1
    PlayerPendant::Instance().AddInfo(pendant(101, 2, 0));   // a free attack pendant
    PlayerPendant::Instance().AddInfo(pendant(102, 1, 0));   // a free command pendant, for the incubating 5
    EXPECT_EQ(storetest::Ids(Gremlins().GetInfoListCanEquipPendant()), (std::vector<std::int64_t>{2}));
}

TEST(PlayerGremlinUtil, OptionsFeedTheSevenStatTotals) {
    struct Case {
        int type;
        int slot;   // -1: none
    };
    // Main and sub option numbers feed the same totals, so 24 and 1 both land in slot 0. Numbers
    // without a slot, 0 included, must leave the totals untouched.
    const Case cases[] = {{1, 0}, {24, 0}, {2, 1}, {22, 1}, {3, 2}, {23, 2}, {4, 3}, {14, 3}, {5, 4}, {11, 4},
                          {13, 5}, {7, 6}, {6, -1}, {8, -1}, {12, -1}, {15, -1}, {21, -1}, {25, -1}, {0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GremlinStatusInfo expected{};
        if (c.slot >= 0) expected[static_cast<std::size_t>(c.slot)] = 9;
        EXPECT_EQ(PlayerGremlinUtil::GetStatusInfoFormOption(c.type, 9), expected);
    }
    PlayerGremlinInfo g;
    g.option_type1 = 22;
    g.option_val1 = 30;
    g.option_type2 = 2;
    g.option_val2 = 5;
    g.option_type3 = 7;
    g.option_val3 = 2;
    g.option_type4 = 0;
    g.option_val4 = 50;
    // Options 22 and 2 share slot 1, so 30 + 5 = 35. Option 7 puts 2 in the last slot, and the 50
    // is ignored because its option type is 0.
    EXPECT_EQ(PlayerGremlinUtil::GetStatusInfo(g), (GremlinStatusInfo{0, 35, 0, 0, 0, 0, 2}));
}

TEST(PlayerGremlinUtil, ImageIdsIconsAndQuickCost) {
    // The option type is followed by one digit, the grade plus one: 22 and 3 give 224.
    EXPECT_EQ(PlayerGremlinUtil::GetImageId(22, 3), 224);
    EXPECT_EQ(PlayerGremlinUtil::GetImageId(nullptr), 0);
    EXPECT_EQ(PlayerGremlinUtil::GetResId(224), "gremlin_22_4");
    // The last digit and the two before it are used, and the thousands are dropped: 1234 splits
    // into 23 and 4.
    EXPECT_EQ(PlayerGremlinUtil::GetResId(1234), "gremlin_23_4");
    // An option number without an icon gives 0. Main and sub options number the same effect
    // differently, so main 22 and sub 2 both map to icon 1 and the two functions are not
    // interchangeable.
    const std::pair<int, int> mainIcons[] = {{10, 0}, {11, 162}, {12, 0}, {13, 11}, {14, 3}, {15, 0}, {22, 1}, {23, 2}, {24, 4}, {25, 0}};
    for (auto [type, icon] : mainIcons) {
        SCOPED_TRACE(type);
        EXPECT_EQ(PlayerGremlinUtil::MainOptionTypeToImageId(type), icon);
    }
    const std::pair<int, int> subIcons[] = {{0, 0}, {1, 4}, {2, 1}, {3, 2}, {4, 3}, {5, 162}, {6, 0}, {7, 161}, {8, 0}};
    for (auto [type, icon] : subIcons) {
        SCOPED_TRACE(type);
        EXPECT_EQ(PlayerGremlinUtil::SubOptionTypeToImageId(type), icon);
    }
    // Twelve hours cost 100, so one unit covers 432 seconds and a started unit is charged in full:
    // 433 seconds cost 2. Negative time costs 0. 90000 seconds would come to 209 but are capped at
    // 100.
    const std::pair<float, int> costs[] = {{43200.f, 100}, {1.f, 1}, {0.f, 0}, {432.f, 1}, {433.f, 2}, {-5.f, 0}, {90000.f, 100}};
    for (auto [seconds, cost] : costs) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(PlayerGremlinUtil::CaculateQuickCost(seconds), cost);
    }
}

TEST_F(PlayerGremlinTest, HatchPredictionGrades) {
    struct Case {
        const char* name;
        std::int64_t egg, tonic, tube;
        PlayerGremlinHatchPredict::PartsGrade totals;
        const char* desc;
    };
    // The tens digit of an id sets the rarity of the part: 1 for normal, 2 for superior, 3 for
    // rare, and other digits add nothing. The first total decides whether S is within reach: it is
    // 0 for three normal parts, whose range ends at A, and 7 for the mixed recipe, whose range
    // ends at S.
    const Case cases[] = {
        {"three rare", 1031, 1132, 1233, {18, 84, 210, 210}, "A~S"},
        {"three normal", 1011, 1112, 1213, {0, 3, 27, 72}, "C~A"},
        {"rare, superior, normal", 1031, 1122, 1213, {7, 37, 104, 114}, "B~S"},
        {"tens digit 0 or 4 to 9", 1001, 1145, 1297, {0, 0, 0, 0}, "C~C"},
        {"no parts", 0, 0, 0, {0, 0, 0, 0}, "C~C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerGremlinHatchPredict predict(Recipe(c.egg, c.tonic, c.tube));
        EXPECT_EQ(predict.GetTotals(), c.totals);
        EXPECT_EQ(predict.GetGradeDesc(), c.desc);
    }
}

TEST_F(PlayerGremlinTest, HatchPredictionLevels) {
    ASSERT_TRUE(ItemTable::Instance().ApplyDocument(storetest::TableDoc(R"({"item_list":{"item_data":[
        {"id":1031,"level":3},{"id":1132,"level":4},{"id":1233,"level":5},
        {"id":1011,"level":1},{"id":1112,"level":1},{"id":1213,"level":0},
        {"id":1021,"level":2},{"id":1122,"level":2},{"id":1223,"level":2}]}})")));
    struct Case {
        const char* name;
        std::int64_t egg, tonic, tube;
        const char* desc;
    };
    // The lower level is three quarters of the summed part levels, rounded: 3 + 4 + 5 = 12 gives
    // 9, and 2 + 2 + 2 = 6 gives 4.5 and so 5. The upper level adds a width that depends on the
    // best possible grade: 25 for S, 20 for A and 10 for C. Ids with no item row count as level 0,
    // but their tens digit still sets the grade, hence 0~25.
    const Case cases[] = {
        {"levels 3, 4, 5 and maximum S", 1031, 1132, 1233, "9~34"},
        {"levels 1, 1, 0 round 1.5 up", 1011, 1112, 1213, "2~22"},
        {"levels 2, 2, 2 of superior parts", 1021, 1122, 1223, "5~30"},
        {"parts not held", 1039, 1138, 1237, "0~25"},
        {"no parts", 0, 0, 0, "0~10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayerGremlinHatchPredict(Recipe(c.egg, c.tonic, c.tube)).GetLevelDesc(), c.desc);
    }
}

TEST_F(PlayerGremlinTest, HatchPredictionTypeAndMainOptions) {
    ASSERT_TRUE(GremlinDataTable::Instance().ApplyDocument(storetest::TableDoc(R"({"gremlindatas":{"gremlindata":[
        {"tid":11,"effect":"ability"},{"tid":13,"effect":"luck"},{"tid":14,"effect":"govern"},
        {"tid":22,"effect":"attack"},{"tid":23,"effect":"defence"},{"tid":24,"effect":"command"}]}})")));
    // The type description is looked up in these terms, while the option names come from the
    // effect column above.
    InfoTermTable::SetTerms({{"gremlin_type_battle", "Battle"}, {"gremlin_type_support", "Support"}});
    struct Case {
        std::int64_t tube;
        GremlinTypeKind type;
        const char* options;
    };
    // The tube's hundreds digit can narrow the main options, as with 4 for attack and 5 for
    // defence. It does not settle the type by itself: 1225 and 1238 share the digit 2, yet one is
    // Battle and the other Support. The support names come in the order 13, 14, 11, which is not
    // the order of the table rows.
    const Case cases[] = {
        {1225, GremlinTypeKind::Battle, "attack+defence+command"},
        {1111, GremlinTypeKind::Battle, "attack+defence+command"},
        {1837, GremlinTypeKind::Battle, "attack+defence+command"},
        {1425, GremlinTypeKind::Battle, "attack"},
        {1525, GremlinTypeKind::Battle, "defence"},
        {1625, GremlinTypeKind::Battle, "command"},
        {1711, GremlinTypeKind::Battle, "command"},
        {1325, GremlinTypeKind::Support, "luck+govern+ability"},
        {1238, GremlinTypeKind::Support, "luck+govern+ability"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tube);
        // The egg and tonic stay fixed, so differences between the cases come from the tube.
        auto recipe = Recipe(1011, 1111, c.tube);
        // The recipe is both selected and passed to the predictor, so the two sources cannot
        // disagree.
        PlayerSelect::Instance().GremlinHatch.SetValue(recipe);
        PlayerGremlinHatchPredict predict(recipe);
        EXPECT_EQ(predict.GremlinType(), c.type);
        EXPECT_EQ(predict.GetGremlinTypeDesc(), c.type == GremlinTypeKind::Battle ? "Battle" : "Support");
        EXPECT_EQ(predict.GetMainOptionDesc(), c.options);
    }
}

TEST(PlayerGremlinHatchTime, ClockFromRemainingTime) {
    struct Case {
        std::int64_t remain;
        float left;
        bool completed;
    };
    // Milliseconds are cut to whole seconds, so 1999 leaves 1 second and 43199 elapsed. Negative
    // time is held at 0, which keeps the elapsed time from passing the full 43200.
    const Case cases[] = {{43200000, 43200.f, false}, {1999, 1.f, false}, {0, 0.f, true}, {-500, 0.f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remain);
        auto g = MakeGremlin(1, "I");
        g->remain_time = c.remain;
        PlayerGremlinHatchTime clock(g);
        // Running depends on the status, not on the time: an egg at zero is still running and
        // completed at once, until its status changes.
        EXPECT_TRUE(clock.IsRunning());
        EXPECT_FLOAT_EQ(clock.GetLeftSec(), c.left);
        EXPECT_FLOAT_EQ(clock.GetElapsedSec(), 43200.f - c.left);
        EXPECT_EQ(clock.IsCompleted(), c.completed);
    }
    EXPECT_FALSE(PlayerGremlinHatchTime(MakeGremlin(1, "N")).IsRunning());
}

TEST(PlayerGremlinHatchDto, PartsAndTheirImages) {
    PlayerGremlinHatchDto some(Recipe(1015, 0, 1237));
    EXPECT_FALSE(some.HaveAllParts());
    EXPECT_TRUE(some.HaveAnyParts());
    // The second value is the image id, which is the part id with its last digit set to 1, so
    // variants of a part share one picture.
    EXPECT_EQ(some.GetPartEgg(), (std::pair<std::int64_t, std::int64_t>{1015, 1011}));
    EXPECT_EQ(some.GetPartTube(), (std::pair<std::int64_t, std::int64_t>{1237, 1231}));
    EXPECT_TRUE(PlayerGremlinHatchDto(Recipe(1015, 1111, 1237)).HaveAllParts());
    EXPECT_FALSE(PlayerGremlinHatchDto(Recipe(0, 0, 0)).HaveAnyParts());
}

TEST_F(PlayerGremlinTest, InfoViewOptionsCarryThePendantBonus) {
    ASSERT_TRUE(GremlinDataTable::Instance().ApplyDocument(storetest::TableDoc(R"({"gremlindatas":{"gremlindata":[
        {"tid":22,"name":"Redclaw","effect":"attack"}]}})")));
    ASSERT_TRUE(GremlinOptionTable::Instance().ApplyDocument(storetest::TableDoc(R"({"gremlinoptiondatas":{"gremlinoptiondata":[
        {"opid":3,"name":"defence up"}]}})")));
    // The gremlin has status "H" but hero 0, so the hero image lookup at the end finds nobody.
    auto g = MakeGremlin(40, "H", 2, 3, 0);
    g->option_type1 = 22;
    g->option_val1 = 300;
    g->option_type2 = 3;
    g->option_val2 = 12;
    Gremlins().AddInfo(g);
    auto p = std::make_shared<PlayerPendantInfo>();
    p->uid = 900;
    p->main_type = 2;
    p->main_value = 45;
    // This uid is what makes the pendant count as worn; nothing is set on the gremlin itself.
    p->assign_id = 40;
    PlayerPendant::Instance().AddInfo(p);

    PlayerGremlinInfoDto dto(g);
    // The view's id is the main option type, not the uid 40, and it is also the key for the name.
    EXPECT_EQ(dto.GetId(), 22);
    EXPECT_EQ(dto.GetName(), "Redclaw");
    EXPECT_EQ(dto.GetImageId(), 224);
    EXPECT_TRUE(dto.IsEquipPendant());
    // The pendant's 45 is added to the first option: 300 + 45 = 345, with both parts kept for
    // display. The second option gets no bonus and takes its name from the option table rather
    // than from the effect column.
    EXPECT_EQ(dto.GetOptionData(1), (PlayerGremlinInfoDto::OptionData{true, "attack", 1, 345, 300, 45}));
    EXPECT_EQ(dto.GetOptionData(2), (PlayerGremlinInfoDto::OptionData{true, "defence up", 2, 12, 12, 0}));
    EXPECT_EQ(dto.GetOptionData(3), (PlayerGremlinInfoDto::OptionData{false, "", 0, 0, 0, 0}));
    // Options are numbered from 1. A number past the last one gives the same blank record as an
    // unused option, so callers can loop without a bounds check.
    EXPECT_EQ(dto.GetOptionData(5), (PlayerGremlinInfoDto::OptionData{false, "", 0, 0, 0, 0}));
    EXPECT_EQ(dto.GetHeroImageId(), (std::pair<bool, int>{false, 0}));
}
