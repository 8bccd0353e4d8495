/*
 * Checks the lookups that turn a science tree kind into its starting chain ids, text keys, icon,
 * child kinds and leaf kinds. The fixture resets the singletons and loads a small reinforcement
 * table before each test, so the expected ids can be worked out from the rows in SetUp. Most tests
 * walk a table of cases, with the kind as a plain number that is cast to the enum, which also lets
 * them pass values the lookups don't know. The trace in each loop names the kind that failed.
 */
#include "science/ScienceUtil.h"

#include "core/SingletonRegistry.h"
#include "data/ScienceTables.h"
#include "data/TableLoad.h"
#include "data/TextTables.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Norvik;
using namespace Norvik::Science;

namespace {

// Takes the rows as the text of a JSON array and wraps them in the sciencedata and scienceinfo
// objects before applying them as a loaded document. Malformed rows stop at the parse check,
// before the table is touched.
void LoadReinforceRows(const std::string& rows) {
    JsonDocumentResult doc;
    doc.address = "fixture";
    auto parsed = engine::json::Parse(R"({"sciencedata":{"scienceinfo":)" + rows + "}}");
    ASSERT_TRUE(parsed.has_value());
    doc.value = std::move(parsed.value());
    ASSERT_TRUE(TechReinforceTable::Instance().ApplyDocument(doc));
}

class ScienceUtilTest : public ::testing::Test {
protected:
    // Reset first, load second: the other way round the reset would throw the rows away.
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        // Two weapon chains listed out of order (sub type 4 first), a building chain and a fleet chain.
        LoadReinforceRows(R"([{"id":2305,"category":2,"sub_type":4},{"id":2102,"category":2,"sub_type":1},
            {"id":2301,"category":2,"sub_type":4},{"id":2101,"category":2,"sub_type":1},
            {"id":1101,"category":1,"sub_type":1},{"id":1102,"category":1,"sub_type":1},
            {"id":3103,"category":3,"sub_type":2},{"id":3102,"category":3,"sub_type":2}])");
    }
    // The table is a singleton that outlives the fixture, so without this the rows would still be
    // there for the next test in the same program.
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }
};

// Reinforcement kinds are worked out from the rows. For 1200 sub type 4 appears first with 2305
// and 2301, then sub type 1 with 2102 and 2101, which gives 2301, 2101. The technology kinds
// return ids such as 3001 that no row holds, so they don't depend on this table. The group kinds
// listed and the unknown 1234 give an empty list.
TEST_F(ScienceUtilTest, StartIdsPerKindInTheListedOrder) {
    struct Case {
        int kind;
        std::vector<int> ids;
    } cases[] = {
        {1100, {1101}},
        {1200, {2301, 2101}},   // sub types in order of first appearance, each its smallest id
        {1300, {3102}},
        {2101, {1101}},
        {2102, {3001}},
        {2103, {4001}},
        {2104, {5001}},
        {2201, {2101}},
        {2202, {2201}},
        {2203, {2301}},
        {2204, {2401}},
        {2300, {6001}},
        {2401, {2171, 2271, 2371, 2471}},
        {2402, {5701, 5601, 5801, 5711, 5611, 5811, 5721, 5621, 5821, 5731, 5631, 5831}},
        {0, {}},
        {1000, {}},
        {2000, {}},
        {2100, {}},
        {2400, {}},
        {1234, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Comparing the vectors checks the order as well as the ids.
        EXPECT_EQ(ScienceUtil::FindStartIdList(static_cast<ScienceTreeNodeKind>(c.kind)), c.ids);
    }
}

TEST_F(ScienceUtilTest, TextsIconsAndChildKindsPerKind) {
    using IA = ScienceUtil::IconAtlas;
    // The atlas and the icon number belong together. The weapon kinds listed use the equipment
    // atlas with the number of their starting chain, such as 2101 for kind 2201. Kinds 2401 and
    // 2402 name the science atlas with icon 0, while 0 and the unknown 999 have no atlas at all.
    struct Case {
        int kind;
        const char* title;
        const char* desc;
        std::vector<int> children;
        IA atlas;
        int icon;
    } cases[] = {
        {1000, "tech_reinforce", "tech_reinforce_desc", {1100, 1200, 1300}, IA::Science, 2},
        {1100, "tech_reinforce_buildling", "tech_reinforce_building_desc", {}, IA::Science, 201},
        {1200, "tech_reinforce_weapon", "tech_reinforce_weapon_desc", {}, IA::Science, 202},
        {1300, "tech_reinforce_ship", "tech_reinforce_ship_desc", {}, IA::Science, 203},
        {2000, "tech_research", "tech_research_desc", {2100, 2200, 2300, 2400}, IA::Science, 1},
        {2100, "tech_research_ship", "tech_research_ship_desc", {2101, 2102, 2103, 2104}, IA::Science, 101},
        {2101, "tech_research_hull", "tech_research_hull_desc", {}, IA::Science, 1011},
        {2104, "tech_research_device", "tech_research_device_desc", {}, IA::Science, 1014},
        {2200, "tech_research_weapon", "tech_research_weapon_desc", {2201, 2202, 2203, 2204}, IA::Science, 102},
        {2201, "tech_weapon_repeater", "tech_weapon_repeater_desc", {}, IA::TechEquipment, 2101},
        {2203, "tech_weapon_beam", "tech_weapon_beam_desc", {}, IA::TechEquipment, 2301},
        {2204, "tech_weapon_railgun", "tech_weapon_railgun_desc", {}, IA::TechEquipment, 2401},
        {2300, "tech_research_formation", "tech_research_formation_desc", {}, IA::Science, 103},
        {2400, "tech_research_alien", "tech_research_alien_desc", {2401, 2402}, IA::Science, 104},
        {2401, "tech_research_alien_weapon_desc", "tech_research_alien_weapon_desc", {}, IA::Science, 0},
        {2402, "tech_research_alien_device_desc", "tech_research_alien_device_desc", {}, IA::Science, 0},
        {0, "", "", {}, IA::None, 0},
        {999, "", "", {}, IA::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto kind = static_cast<ScienceTreeNodeKind>(c.kind);
        EXPECT_EQ(ScienceUtil::GetTitleKey(kind), c.title);
        EXPECT_EQ(ScienceUtil::GetDescKey(kind), c.desc);
        std::vector<int> children;
        // Cast to plain numbers so the list can be compared with the case's column, order
        // included.
        for (auto k : ScienceUtil::GetChildKinds(kind)) children.push_back(static_cast<int>(k));
        EXPECT_EQ(children, c.children);
        EXPECT_EQ(ScienceUtil::GetIconRef(kind).atlas, c.atlas);
        EXPECT_EQ(ScienceUtil::GetIconRef(kind).resId, c.icon);
    }
}

TEST_F(ScienceUtilTest, TitlesReadTheTermTableAndUnknownKindsStayEmpty) {
    // Only two terms are set. The second serves both the title and the description of the alien
    // devices, because that kind uses one key for both.
    InfoTermTable::SetTerms({{"tech_reinforce_buildling", "Building"}, {"tech_research_alien_device_desc", "Alien devices"}});
    EXPECT_EQ(ScienceUtil::GetTitle(ScienceTreeNodeKind::Reinforce_Building), "Building");
    EXPECT_EQ(ScienceUtil::GetTitle(ScienceTreeNodeKind::Tech_Alien_Device), "Alien devices");
    EXPECT_EQ(ScienceUtil::GetDesc(ScienceTreeNodeKind::Tech_Alien_Device), "Alien devices");
    EXPECT_EQ(ScienceUtil::GetTitle(static_cast<ScienceTreeNodeKind>(1234)), "");
    EXPECT_EQ(ScienceUtil::GetDesc(ScienceTreeNodeKind::None), "");
}

// A kind maps to a technology leaf or a reinforcement leaf, not both, and 0 means no leaf on that
// side. The weapon kinds listed share technology leaf 1, and the groups 2400 and 1000 have none on
// either side.
TEST_F(ScienceUtilTest, LeafKindsOfTreeKinds) {
    struct Case {
        int kind, tech, reinforce;
    } cases[] = {
        {2101, 5, 0}, {2102, 6, 0}, {2103, 7, 0}, {2104, 8, 0}, {2201, 1, 0}, {2202, 1, 0}, {2204, 1, 0},
        {2300, 9, 0}, {2401, 11, 0}, {2402, 12, 0}, {2400, 0, 0}, {1100, 0, 1}, {1200, 0, 2}, {1300, 0, 3}, {1000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto kind = static_cast<ScienceTreeNodeKind>(c.kind);
        EXPECT_EQ(static_cast<int>(ScienceUtil::ToTechnologyKind(kind)), c.tech);
        EXPECT_EQ(static_cast<int>(ScienceUtil::ToReinforceKind(kind)), c.reinforce);
    }
}

} // namespace
