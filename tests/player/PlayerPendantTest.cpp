/*
 * Checks the pendant store's lookups and the values a pendant's view derives from its type codes.
 * Two numberings meet here: a pendant's main type runs from 1 to 5, while gremlins and pendant
 * options use two-digit codes, and the utility functions translate between them. Lookup tests fill
 * the store, whereas view tests wrap a single record without storing it. Titles are built from the
 * terms the fixture sets, so the expected texts change with those terms.
 */
#include "player/PlayerGremlinInfo.h"
#include "player/PlayerPendant.h"
#include "player/PlayerPendantUtil.h"

#include "StoreTestSupport.h"

#include "core/SingletonRegistry.h"
#include "data/InfoTermTable.h"
#include "data/ItemTables.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

using namespace Norvik;
using namespace Norvik::Player;

namespace {

// Grade and main value are fixed, since most tests vary only type, owner and option. A gremlin id
// of 0 means the pendant is not assigned, and an option type of 0 means it has no option.
std::shared_ptr<PlayerPendantInfo> Pendant(std::int64_t uid, int mainType, std::int64_t gremlin, int optionType = 0,
                                           int optionValue = 0) {
    auto p = std::make_shared<PlayerPendantInfo>();
    p->uid = uid;
    p->grade = 1;
    p->main_type = mainType;
    p->main_value = 10;
    p->assign_id = gremlin;
    p->option_type = optionType;
    p->option_value = optionValue;
    return p;
}

struct PlayerPendantTest : ::testing::Test {
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        // The terms are set after the reset and before a title is asked for. Item names are not
        // loaded here; the test that needs them applies its own table.
        InfoTermTable::SetTerms({{"info_weapon_repeater", "Repeater"}, {"info_weapon_ballista", "Ballista"},
                                 {"info_weapon_beam", "Beam"}, {"info_weapon_railgun", "Railgun"},
                                 {"info_ship_accuracy", "accuracy"}, {"info_ship_evade", "evasion"},
                                 {"info_resist", "resistance"}, {"info_hero_attack", "Attack"},
                                 {"pendant_sort_adv", "Advanced"}, {"pendant_sort_general", "General"}});
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }
    PlayerPendant& Pendants() { return PlayerPendant::Instance(); }
};

} // namespace

// One bad member does not cost the record: a date that cannot be read becomes the zero date, and a
// text in main_value leaves 0. Both elements therefore stay in the list.
TEST_F(PlayerPendantTest, MapsARealShapedReply) {
    auto parsed = engine::json::Parse(R"([{"uid": 900, "grade": 2, "level": 4, "status": "N", "assign_id": 40,
        "main_type": 3, "main_value": 1500, "option_type": 23, "option_value": 7, "special": null,
        "c_date": "2026-01-01T00:00:00Z", "m_date": "bad date"}, {"uid": 901, "main_value": "lots"}])");
    ASSERT_TRUE(parsed);
    auto list = Pendants().MakeInfoList(*parsed);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->main_type, 3);
    EXPECT_EQ(list[0]->option_type, 23);
    EXPECT_EQ(list[0]->c_date.ToIsoString(), "2026-01-01T00:00:00Z");
    EXPECT_TRUE(list[0]->m_date.IsZero());
    EXPECT_EQ(list[1]->main_value, 0);
}

TEST_F(PlayerPendantTest, LookUpsByTypeAndGremlin) {
    Pendants().AddInfo(Pendant(1, 2, 40));
    Pendants().AddInfo(Pendant(2, 2, 0));
    Pendants().AddInfo(Pendant(3, 5, 41));
    Pendants().AddInfo(Pendant(4, 3, 40));
    Pendants().AddInfo(Pendant(5, 2, 0));

    // Types are listed once each in order of first appearance, not sorted, so 5 comes before 3.
    EXPECT_EQ(Pendants().GetPendantTypeList(), (std::vector<int>{2, 5, 3}));
    EXPECT_EQ(storetest::Ids(Pendants().GetInfoListByMainType(2)), (std::vector<std::int64_t>{1, 2, 5}));
    EXPECT_EQ(storetest::Ids(Pendants().GetInfoNotAssgiedList()), (std::vector<std::int64_t>{2, 5}));
    // The second argument is a gremlin option code, translated to a main type before the search:
    // 22 means type 2 and finds pendant 1, 23 means type 3 and finds pendant 4. Code 11 means type
    // 5, and the only pendant of that type is on gremlin 41, so the result is null.
    EXPECT_EQ(Pendants().GetInfoByGremlin(40, 22)->uid, 1);
    EXPECT_EQ(Pendants().GetInfoByGremlin(40, 23)->uid, 4);
    EXPECT_EQ(Pendants().GetInfoByGremlin(40, 11), nullptr);
    EXPECT_EQ(Pendants().GetInfoByAssignId(41)->uid, 3);
    PlayerPendant::RxInfoPtr entry;
    // Gremlin 40 wears two pendants, 1 and 4; a lookup by owner alone returns the one added first.
    EXPECT_TRUE(Pendants().FindRxInfoByAssignId(40, entry));
    EXPECT_EQ(entry->Value()->uid, 1);
    EXPECT_FALSE(Pendants().FindRxInfoByAssignId(42, entry));
    // Gives one id per assigned pendant and does not remove duplicates, so 40 appears twice.
    EXPECT_EQ(Pendants().GetGremlinIdsOnAssigned(), (std::vector<std::int64_t>{40, 41, 40}));

    PlayerGremlinInfo gremlin;
    gremlin.uid = 40;
    gremlin.option_type1 = 22;
    // Equipable means matching by type only: pendant 1 is listed although it is already assigned.
    // Code 13 has no pendant type, so nothing matches.
    EXPECT_EQ(storetest::Ids(Pendants().GetEquipableInfoListByGremlinInfo(gremlin)), (std::vector<std::int64_t>{1, 2, 5}));
    gremlin.option_type1 = 13;
    EXPECT_TRUE(Pendants().GetEquipableInfoListByGremlinInfo(gremlin).empty());
}

// The tens digit of a code selects the effect, 1 accuracy, 2 evasion, 3 resistance, and the ones
// digit the weapon: 1 repeater, 2 ballista, 3 beam, 4 railgun. Code 23 with value 7 is thus
// evasion against beams and fills the third slot.
TEST_F(PlayerPendantTest, OptionCodesBreakDownByWeaponKind) {
    struct Case {
        int code;
        std::array<int, 4> evasion, resist;
        // Accuracy is counted only if the asked flags include the code's weapon: code 13 gives 7
        // for repeater and beam together but 0 for repeater alone.
        int accuracyRepeaterBeam, accuracyRepeater;
        // The icon is a base for each effect plus the ones digit: 130 for accuracy, 150 for
        // evasion, 140 for resistance. The bases do not follow the order of the codes.
        int icon;
        const char* subTitle;
        const char* optionTitle;
    };
    const Case cases[] = {
        {13, {}, {}, 7, 0, 133, "Beam accuracy", "Beam accuracy"},
        {11, {}, {}, 7, 7, 131, "Repeater accuracy", "Repeater accuracy"},
        {14, {}, {}, 0, 0, 134, "Railgun accuracy", "Railgun accuracy"},
        {23, {0, 0, 7, 0}, {}, 0, 0, 153, "Beam evasion", "Beam evasion"},
        {21, {7, 0, 0, 0}, {}, 0, 0, 151, "Repeater evasion", "Repeater evasion"},
        {32, {}, {0, 7, 0, 0}, 0, 0, 142, "Ballista resistance", "Ballista resistance"},
        {34, {}, {0, 0, 0, 7}, 0, 0, 144, "Railgun resistance", "Railgun resistance"},
        {20, {}, {}, 0, 0, 0, "", ""},
        {9, {}, {}, 0, 0, 0, "", ""},
        {15, {}, {}, 0, 0, 0, "", "  accuracy"},
        {0, {}, {}, 0, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        PlayerPendantDto dto(Pendant(1, 2, 0, c.code, 7));
        EXPECT_EQ(dto.GetSubEvasion(), c.evasion);
        EXPECT_EQ(dto.GetSubResist(), c.resist);
        EXPECT_EQ(dto.GetSubAccuracy(FleetWeaponFlag::Repeater | FleetWeaponFlag::Beam), c.accuracyRepeaterBeam);
        EXPECT_EQ(dto.GetSubAccuracy(FleetWeaponFlag::Repeater), c.accuracyRepeater);
        EXPECT_EQ(dto.GetOptionTypeImageId(), c.icon);
        EXPECT_EQ(dto.GetSubOptionTitle(), c.subTitle);
        EXPECT_EQ(dto.GetOptionTitle(), c.optionTitle);
    }
}

TEST_F(PlayerPendantTest, NamesValuesAndMainBreakdown) {
    ASSERT_TRUE(ItemTable::Instance().ApplyDocument(storetest::TableDoc(
        R"({"item_list":{"item_data":[{"id":1903,"name":"Iron Charm"},{"id":1913,"name":"Steel Charm"}]}})")));
    // The item id is built from grade and type as 1900 + (grade - 1) * 10 + type, so grade 2, type
    // 3 reads row 1913 and grade 1, type 3 reads row 1903.
    EXPECT_EQ(PlayerPendantUtil::PendantName(2, 3), "Steel Charm");
    EXPECT_EQ(PlayerPendantUtil::PendantName(1, 3), "Iron Charm");
    EXPECT_EQ(PlayerPendantUtil::PendantName(3, 1), "");
    EXPECT_EQ(PlayerPendantUtil::PendantName(1, 4), "");   // no item row

    auto p = Pendant(1, 2, 0);
    p->main_value = 1500;
    // The view keeps the shared record and computes on each call, so the later changes to p show
    // up without making a new view.
    PlayerPendantDto dto(p);
    EXPECT_EQ(dto.GetMainTypeDesc(), "+1,500");
    // Main type 2 puts the value in slot 1, as slots count from 0. A type outside 1 to 5, such as
    // the 9 below, leaves all five slots at 0.
    EXPECT_EQ(dto.GetMain(), (std::array<int, 5>{0, 1500, 0, 0, 0}));
    EXPECT_EQ(dto.GetMainOptionTitle(), "Attack");
    EXPECT_EQ(dto.GetMainTypeImageId(), 1);
    // Missing values are shown as a single space, not as an empty text, and a main value of 0 is
    // treated the same way.
    EXPECT_EQ(dto.GetOptionTypeDesc(), " ");
    EXPECT_FALSE(dto.HaveOption());
    p->main_value = 0;
    EXPECT_EQ(dto.GetMainTypeDesc(), " ");
    p->main_type = 9;
    EXPECT_EQ(dto.GetMain(), (std::array<int, 5>{}));

    // The lookups by gremlin rely on this mapping; a result of 0 means that no pendant fits the
    // code.
    const std::pair<int, int> gremlinToPendant[] = {{11, 5}, {14, 4}, {22, 2}, {23, 3}, {24, 1}, {13, 0}, {0, 0}};
    for (auto [option, type] : gremlinToPendant) EXPECT_EQ(PlayerPendantUtil::GremlinTypeToPedantType(option), type) << option;
    // Icon ids do not run parallel to the types, so each is listed. The entries for 0 and 6 check
    // both ends of the range, where the result is 0.
    const std::pair<int, int> mainIcons[] = {{0, 0}, {1, 4}, {2, 1}, {3, 2}, {4, 3}, {5, 162}, {6, 0}};
    for (auto [type, icon] : mainIcons) EXPECT_EQ(PlayerPendantUtil::MainTypeToImageId(type), icon) << type;
    EXPECT_EQ(PlayerPendantUtil::GradeNumToStr(2), "Advanced");
    EXPECT_EQ(PlayerPendantUtil::GradeNumToStr(1), "General");
    EXPECT_EQ(PlayerPendantUtil::GradeNumToStr(0), " ");
}
