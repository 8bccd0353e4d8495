/*
 * Checks the hero tables: names, profiles, levels, training costs, skills, abilities, and special
 * and unique heroes. Most lookups return a pointer into a loaded singleton table and null when
 * nothing matches, while skill texts fall back to a word instead. HeroAbilityTableDto takes one
 * job row with a grade and level and turns it into a bonus record, so its tests either load the
 * ability table or build the row by hand. Several cases repeat an id on purpose, because which of
 * the rows wins is part of the contract.
 */
#include "TableTestSupport.h"

#include "data/HeroSkillTables.h"
#include "data/HeroSpecialTables.h"
#include "data/HeroTables.h"

namespace Norvik {
namespace {

using testsupport::TableTest;

class HeroTables : public TableTest {};

TEST_F(HeroTables, NamesProfilesAndLevels) {
    Load(HeroNameTable::Instance());
    Load(HeroProfileTable::Instance());
    Load(HeroLevelTable::Instance());
    auto& names = HeroNameTable::Instance();
    // 1011 has jobid 701, but the job look-up compares hero ids.
    EXPECT_EQ(names.GetInfoByJobId(701)->heroId, 701);
    EXPECT_EQ(names.GetInfoIsUseConfirmed()->heroId, 1021);
    // Rank narrows the rows of job 101 to hero 1031; a rank that the job does not have gives null
    // rather than another hero of that job.
    EXPECT_EQ(names.GetInfoByJobIdAndRank(101, 3)->heroId, 1031);
    EXPECT_EQ(names.GetInfoByJobIdAndRank(101, 4), nullptr);
    EXPECT_EQ(names.GetInfoByheroId(9999), nullptr);
    EXPECT_EQ(HeroProfileTable::Instance().GetInfoByHeroImageId(1011)->text, "A young captain.");
    EXPECT_EQ(HeroProfileTable::Instance().GetInfoByHeroImageId(1021)->text, "A veteran gunner.");
    EXPECT_EQ(HeroProfileTable::Instance().GetInfoByHeroImageId(1031), nullptr);
    EXPECT_EQ(HeroLevelTable::Instance().GetInfoByLevel(2)->exp, 100);   // the earlier of two level-2 rows
    EXPECT_FALSE(HeroLevelTable::Instance().ExistsInfoByLevel(31));   // past the last row
}

TEST_F(HeroTables, TrainingRowsMatchWholeJobIds) {
    Load(HeroTrainingTable::Instance());
    auto& t = HeroTrainingTable::Instance();
    // The job column holds a list in text form, so a plain substring search would be wrong: 10 is
    // contained in "101,102,103" but is not a job there, and 1 must find the row "1" instead of
    // the longer lists.
    struct Case {
        int job;
        const char* rowJob;   // null: no row
    } cases[] = {{1, "1"}, {11, "11"}, {101, "101,102,103"}, {103, "101,102,103"}, {10, nullptr}, {0, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        const auto* row = t.GetInfoById(c.job);
        if (c.rowJob) {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->job, c.rowJob);
        } else {
            EXPECT_EQ(row, nullptr);
            // For an unknown job the level list is an empty optional, which callers must test
            // before using it.
            EXPECT_FALSE(t.GetDataArrayById(c.job).has_value());
        }
    }
    EXPECT_EQ(t.GetDataArrayById(101)->size(), 3u);
    // Job 102 is the middle entry of the shared row "101,102,103", so it reads the same level rows
    // as 101. A missing level and a missing job both end in null.
    EXPECT_EQ(t.GetDataByJobAndLevel(102, 2)->cost, 400);
    EXPECT_EQ(t.GetDataByJobAndLevel(102, 9), nullptr);
    EXPECT_EQ(t.GetDataByJobAndLevel(77, 1), nullptr);
}

TEST(HeroTrainingJobs, AreSplitOnAnySeparator) {
    // ServesJob looks at nothing but the row passed in, so no table is loaded and one row can be
    // reused with different texts.
    HeroTrainDatas row;
    for (const char* text : {"5 12;312", "5|12|312", "[5,12,312]"}) {
        SCOPED_TRACE(text);
        row.job = text;
        EXPECT_TRUE(HeroTrainingTable::ServesJob(row, 12));
        EXPECT_TRUE(HeroTrainingTable::ServesJob(row, 312));
        // 1 and 31 are both prefixes of listed numbers (12 and 312), so a match must cover a whole
        // run of digits.
        EXPECT_FALSE(HeroTrainingTable::ServesJob(row, 1));
        EXPECT_FALSE(HeroTrainingTable::ServesJob(row, 31));
    }
    row.job = "";
    // An empty job text serves no job, not even 0, so it must not be read as the number zero.
    EXPECT_FALSE(HeroTrainingTable::ServesJob(row, 0));
}

TEST_F(HeroTables, SkillLookupsAndTheirFallbacks) {
    Load(HeroSkillTable::Instance());
    Load(HeroLeaderSkillTable::Instance());
    auto& s = HeroSkillTable::Instance();
    EXPECT_EQ(s.GetSkillNameById(1), "Broadside");
    // Row 3 exists with an empty name. The integer overload returns that name as it is, while the
    // text overload turns it into "unknown"; both give "unknown" when no row is found.
    EXPECT_EQ(s.GetSkillNameById(3), "");
    EXPECT_EQ(s.GetSkillNameById(std::string_view("3")), "unknown");
    EXPECT_EQ(s.GetSkillNameById(std::string_view("1")), "Broadside");
    // The text has to be a number as a whole; the digit after the x is not picked out.
    EXPECT_EQ(s.GetSkillNameById(std::string_view("x1")), "unknown");
    EXPECT_EQ(s.GetSkillNameById(404), "unknown");
    EXPECT_EQ(s.GetSkillDescById(2), "unknown");
    EXPECT_EQ(s.GetSkillDescById(1), "Fires every gun.");
    EXPECT_TRUE(s.IsAdvSkill(2));   // the first row of id 2 has adv_skill 3
    EXPECT_FALSE(s.IsAdvSkill(1));
    EXPECT_FALSE(s.IsAdvSkill(404));
    EXPECT_EQ(s.GetSkillMaxLevel(1), 15);
    // Skill 3 has no level rows, so its maximum is 0 and asking for its level 1 gives null.
    EXPECT_EQ(s.GetLevelMaxById(3), 0);
    EXPECT_EQ(s.GetSpecDataById(1, 15)->cost, 1500);
    EXPECT_EQ(s.GetSpecDataById(1, 16), nullptr);
    EXPECT_EQ(s.GetSpecDataById(3, 1), nullptr);
    EXPECT_TRUE(s.IsLevelMaxById(1, 15));
    EXPECT_FALSE(s.IsLevelMaxById(1, 14));
    // The list follows the row order of the document and keeps repeats, which is why 2 appears
    // twice. Callers that need distinct or sorted ids must do that themselves.
    EXPECT_EQ(s.GetSkillIdList(), (std::vector<int>{1, 2, 3, 2, 3001, 44, 71, 144, 171, 244, 344, 45, 46, 47, 72, 73}));
    EXPECT_EQ(s.GetSkillNameList().size(), 16u);
    EXPECT_EQ(HeroLeaderSkillTable::Instance().GetInfoById(3001)->leveldatas->leveldata.size(), 1u);
    EXPECT_FALSE(HeroLeaderSkillTable::Instance().ExistsInfoById(1));
}

TEST_F(HeroTables, SkillLoadFromTextReplacesRowsOnlyWhenItParses) {
    auto& s = HeroSkillTable::Instance();
    EXPECT_TRUE(s.Load(R"({"hero_skilldatas":{"hero_skilldata":[{"id":9,"name":"Nine"}]}})"));
    EXPECT_EQ(s.CountOfInfo(), 1);
    // Text that does not parse makes Load return false and leaves the previous rows untouched, so
    // skill 9 can still be found.
    EXPECT_FALSE(s.Load("{ nope"));
    EXPECT_EQ(s.GetSkillNameById(9), "Nine");
}

TEST_F(HeroTables, IsAdvSkillReadsTheFirstRowOfAnId) {
    UseMemory();
    // Both rows have id 4, and the answer comes from the first, whose adv_skill is 0; the 3 in the
    // later row has no influence.
    Doc("hero_skill", R"({"hero_skilldatas":{"hero_skilldata":[{"id":4,"adv_skill":0},{"id":4,"adv_skill":3}]}})");
    Load(HeroSkillTable::Instance());
    EXPECT_FALSE(HeroSkillTable::Instance().IsAdvSkill(4));
}

TEST_F(HeroTables, AbilityValuesAndBonuses) {
    Load(HeroAbilityTable::Instance());
    auto& a = HeroAbilityTable::Instance();
    // The cases cover one weapon, all weapons, no weapon and a grade that is not there. Without a
    // matching grade there is no info, the value is 0, and the support checks answer false instead
    // of failing.
    struct Case {
        int jid, grade, level;
        bool hasInfo;
        int value;
        FleetWeaponFlag weapon;
        bool supportsRailgun, supportsNone;
        const char* desc;
    } cases[] = {
        {101, 2, 3, true, 30, FleetWeaponFlag::Repeater, false, false, "Repeater damage +20%"},
        {105, 1, 1, true, 10, FleetWeaponFlag::All, true, false, "All damage +10%"},
        {208, 1, 2, true, 15, FleetWeaponFlag::None, false, false, ""},
        {101, 9, 1, false, 0, FleetWeaponFlag::None, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jid);
        // The row pointer is dereferenced at once, so a case may use only a job that exists in the
        // loaded table, even when its grade does not.
        HeroAbilityTableDto dto(*a.GetInfoByJobId(c.jid), c.grade, c.level);
        ASSERT_EQ(dto.GetInfo().has_value(), c.hasInfo);
        EXPECT_EQ(dto.GetValue(), c.value);
        EXPECT_EQ(dto.IsSupportWeapon(FleetWeaponFlag::Railgun), c.supportsRailgun);
        // None is not a weapon that can be supported: even an ability for All answers false here.
        EXPECT_EQ(dto.IsSupportWeapon(FleetWeaponFlag::None), c.supportsNone);
        EXPECT_FALSE(dto.IsSupportShip(FleetShipFlag::All));
        if (c.hasInfo) {
            EXPECT_EQ(dto.GetInfo()->weapon_flag, c.weapon);
            EXPECT_EQ(dto.GetInfo()->tb_desc, c.desc);
        }
    }
    HeroAbilityTableDto gold(*a.GetInfoByJobId(301), 2, 1);
    EXPECT_EQ(gold.GetInfo()->people_gold, 20);
    // Two rows of job 202: only the second has grade 1.
    EXPECT_EQ(a.GetAbilDataById(202, 1)->min, 10);
    // GetInfoByJobId returns the first row of job 202, so the view cannot see grade 1.
    // GetAbilDataById above goes on to the second row and does find it.
    EXPECT_FALSE(HeroAbilityTableDto(*a.GetInfoByJobId(202), 1, 1).GetInfo().has_value());
    HeroAbilityTableDto caraval(*a.GetInfoByJobId(202), 2, 1);
    EXPECT_TRUE(caraval.IsSupportShip(FleetShipFlag::Caraval));
    EXPECT_FALSE(caraval.IsSupportShip(FleetShipFlag::Cog));
    EXPECT_EQ(caraval.GetInfo()->ship_dur, 20);
}

// The value is the second number plus the fourth for each level above the first. Level 3 gives 10
// + 2 * 5 = 20, and 0 + 2 * -5 = -10 is raised to 0. The zero in third place does not cap the
// result.
TEST(HeroAbilityTableDtoValues, AreClampedAtZero) {
    EXPECT_EQ(HeroAbilityTableDto::CalcValueByAbilData({1, 10, 0, 5}, 1), 10);
    EXPECT_EQ(HeroAbilityTableDto::CalcValueByAbilData({1, 10, 0, 5}, 3), 20);
    EXPECT_EQ(HeroAbilityTableDto::CalcValueByAbilData({1, 0, 0, -5}, 3), 0);
}

TEST_F(HeroTables, BodiesOfEveryAbilityRange) {
    // The job id alone decides which flags and fields are filled. Each case expects the same value
    // in the marked fields and 0 in the others, so a job that falls into the wrong range shows up
    // as a misplaced 7.
    struct Case {
        int jid;
        int weaponFlag, shipFlag;
        bool dmg, acc, rss, dur, eva;
    } cases[] = {
        {103, 4, 0, true, false, false, false, false},   {108, 4, 0, false, true, false, false, false},
        {114, 8, 0, true, true, false, false, false},    {204, 0, 8, false, false, false, true, false},
        {212, 2, 0, false, false, true, false, false},   {216, 0, 2, false, false, false, true, true},
        {305, 0, 0, false, false, false, false, false},  {999, 0, 0, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jid);
        HeroJobData job;
        job.jid = c.jid;
        // One grade-1 entry with base 7 and no step, so level 1 gives exactly 7.
        job.abildatas = HeroAbilDatas{{{1, 7, 0, 0}}};
        HeroAbilityTableDto dto(job, 1, 1);
        const auto& i = *dto.GetInfo();
        EXPECT_EQ(static_cast<int>(i.weapon_flag), c.weaponFlag);
        EXPECT_EQ(static_cast<int>(i.ship_flag), c.shipFlag);
        EXPECT_EQ(i.weapon_dmg, c.dmg ? 7 : 0);
        EXPECT_EQ(i.weapon_acc, c.acc ? 7 : 0);
        EXPECT_EQ(i.weapon_rss, c.rss ? 7 : 0);
        // Recovery and evasion share one expected flag because job 212 fills both weapon_rss and
        // weapon_eva.
        EXPECT_EQ(i.weapon_eva, c.rss ? 7 : 0);
        EXPECT_EQ(i.ship_dur, c.dur ? 7 : 0);
        EXPECT_EQ(i.ship_eva, c.eva ? 7 : 0);
    }
}

TEST_F(HeroTables, SpecialAndUniqueHeroes) {
    Load(HeroSpecialsTable::Instance());
    Load(HeroUnique2Table::Instance());
    auto& s = HeroSpecialsTable::Instance();
    EXPECT_EQ(s.GetInfoByImage(1011)->id, 1);   // the earlier of two rows of that image
    EXPECT_FALSE(s.ExistsInfoById(5));           // row 2 has job 5, not id 5
    EXPECT_TRUE(s.ExistsInfoById(2));
    EXPECT_EQ(HeroUnique2Table::Instance().GetInfoById(50)->herodatas->herodata.size(), 2u);
    // Group 50 exists, but the second argument must match as well, so this lookup gives null
    // rather than the group.
    EXPECT_EQ(HeroUnique2Table::Instance().GetInfoById(50, 10), nullptr);
}

} // namespace
} // namespace Norvik
