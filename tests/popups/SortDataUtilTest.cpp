/*
 * Checks the lookup data behind sorting and filtering: the order and bit of each flag, the
 * combined masks, the record value a flag selects and the captions. Most of it is pure data and
 * runs without a world; only the caption test needs the fixture, for its terms. The bits and the
 * list order belong together, because an index is turned into a flag by BitOf.
 */
#include "popups/SortDataUtil.h"

#include "PopupFixture.h"

using namespace Norvik::Popups;
using SD = Norvik::Player::SortData;

namespace {

struct EnumCase {
    const char* name;
    SortFlagKind kind;
    std::vector<int> values;  // declaration order without None and All
};

TEST(SortDataUtil, EveryEnumerationRunsInDeclarationOrderAndItsIndexIsItsBit) {
    const EnumCase cases[] = {
        {"grade", SortFlagKind::Grade, {1, 2, 4, 8, 16, 32, 64}},
        {"island", SortFlagKind::Island, {1, 2, 4, 8, 16}},
        {"fleet", SortFlagKind::Fleet, {1, 2, 4, 8}},
        {"weapon", SortFlagKind::FleetWeapon, {1, 2, 4, 8}},
        {"gremlin", SortFlagKind::Gremlin, {1, 2, 4, 8, 16, 32}},
        {"parts", SortFlagKind::GremlinParts, {1, 2, 4}},
        {"pendant", SortFlagKind::Pendant, {1, 2, 4, 8, 16, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& values = SortDataUtil::Values(c.kind);
        // Two more than the case lists, for the 0 at the front and the 2147483647 at the back.
        ASSERT_EQ(values.size(), c.values.size() + 2);
        EXPECT_EQ(values.front().value, 0);
        EXPECT_EQ(values.back().value, 2147483647);
        // Skips both ends. Position 3 is index 2, for example, and has to hold bit 4.
        for (size_t p = 1; p + 1 < values.size(); ++p) {
            EXPECT_EQ(values[p].value, c.values[p - 1]);
            EXPECT_EQ(SortDataUtil::BitOf(static_cast<int>(p) - 1), values[p].value);
        }
    }
    const auto& keys = SortDataUtil::Group1Values();
    // Nine single-bit keys, up to 256, stand between the first and the last entry.
    ASSERT_EQ(keys.size(), 11u);
    for (size_t p = 1; p + 1 < keys.size(); ++p) EXPECT_EQ(SortDataUtil::BitOf(static_cast<int>(p) - 1), keys[p].value);
    EXPECT_EQ(SortDataUtil::BitOf(32), 1);  // taken modulo 32
}

TEST(SortDataUtil, CompositionsHoldTheirValues) {
    EXPECT_EQ(static_cast<int>(SD::Group1Composition::_Hero), 1 | 2 | 16 | 32 | 64 | 128);
    EXPECT_EQ(static_cast<int>(SD::Group1Composition::_Island), 1 | 2 | 8 | 128);
    EXPECT_EQ(static_cast<int>(SD::Group1Composition::_Pendant), 1 | 2 | 256);
    EXPECT_EQ(static_cast<int>(SD::GradeComposition::_island), 4 | 8 | 16 | 32);
    EXPECT_EQ(static_cast<int>(SD::GremlinComposition::_battle), 8 | 16 | 32);
    ASSERT_NE(SortDataUtil::FindView(SD::Group2::IslandGrade), nullptr);
    // 60 is 4 + 8 + 16 + 32, the same four grades as the island composition above.
    EXPECT_EQ(SortDataUtil::FindView(SD::Group2::IslandGrade)->offered, 60);
    EXPECT_EQ(SortDataUtil::FindView(SD::Group2::None), nullptr);
}

TEST(SortDataUtil, FilterValuesSelectTheirRecordValues) {
    using GF = SD::GradeFlag;
    struct Case {
        GF flag;
        int heroGrade, islandDegree;
    };
    // Heroes and islands use different scales, so one flag means different numbers: the third row
    // selects hero grade 3 but island degree 5. The first two have no island degree and give 0.
    const Case cases[] = {{GF::SR, 5, 0}, {GF::R, 4, 0}, {GF::S, 3, 5}, {GF::A, 2, 4},
                          {GF::B, 1, 3},  {GF::C, 0, 2}, {GF::D, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flag));
        EXPECT_EQ(SortDataUtil::HeroGradeOf(c.flag), c.heroGrade);
        EXPECT_EQ(SortDataUtil::IslandDegreeOf(c.flag), c.islandDegree);
    }
    EXPECT_EQ(SortDataUtil::PendantMainTypeOf(SD::PendantFlag::Skill), 7);
    EXPECT_EQ(SortDataUtil::IslandEnvOf(SD::IslandFlag::Paradise), 5);
    EXPECT_EQ(SortDataUtil::IslandEnvOf(SD::IslandFlag::Polar), 3);
    EXPECT_EQ(SortDataUtil::PartsKindOf(SD::GremlinPartsFlag::Egg), 2);
    EXPECT_EQ(SortDataUtil::SpeciesOf(SD::GremlinFlag::Kruppo), 24);
    // All names no single hull class, so the answer is 0.
    EXPECT_EQ(SortDataUtil::HullClassOf(SD::FleetFlag::All), 0);
}

struct SortDataLabels : popuptest::PopupFixture {
    SortDataLabels() : PopupFixture({{"island_sort_get", "Acquired"}, {"button_filter_arctic", "Polar"}}) {}
};

TEST_F(SortDataLabels, CaptionsComeFromTermsExceptGradeLetters) {
    EXPECT_EQ(SortDataUtil::Group1Label(SD::Group1::Day), "Acquired");
    EXPECT_EQ(SortDataUtil::FlagLabel(SortFlagKind::Island, 16), "Polar");
    // The fixture defines no term for this, so the letters must come from the code itself.
    EXPECT_EQ(SortDataUtil::FlagLabel(SortFlagKind::Grade, 1), "SR");
    EXPECT_FALSE(SortDataUtil::Group1Label(SD::Group1::None).has_value());
    EXPECT_FALSE(SortDataUtil::Group1Label(SD::Group1::All).has_value());
    // Grade bits end at 64, so 128 matches no entry and has no caption.
    EXPECT_FALSE(SortDataUtil::FlagLabel(SortFlagKind::Grade, 128).has_value());
}

} // namespace
