/*
 * Pins game rules to literal expected values: level locks, side and skill names, kinds chosen by
 * id, booster texts, island slots, typed text and sprite lookups. The base fixture loads the
 * singleton tables for each test, and the lock tests then put a level into the empire store and
 * ask the locker again. A derived fixture adds a temporary content pack, which a test loads
 * partway through so that it can compare lookups before and after the atlases arrive. Singletons
 * and scene registrations outlive a single test, so the teardown steps undo what setup and the
 * helpers put there.
 */
#include "data/TableTestSupport.h"

#include "core/EmpireSideKind.h"
#include "core/GameContentLocker.h"
#include "core/GameKindUtil.h"
#include "core/IslandRules.h"
#include "core/PlayerSkillUtil.h"
#include "core/PlayerUtil.h"
#include "core/HelperCoroutine.h"
#include "core/ResourceAtlas.h"
#include "core/VerifyFormat.h"
#include "data/CampaignTables.h"
#include "data/GremlinTables.h"
#include "data/HeroSkillTables.h"
#include "data/HeroSpecialTables.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/ShipTables.h"
#include "data/TextTables.h"
#include "player/PlayerCampaign.h"
#include "player/PlayerEmpire.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Scene.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace Norvik {
namespace {

// Gives each test freshly loaded tables and a reset locker. No empire record is signed in by
// SetUp, so a test that needs a level calls SetLevel itself.
class GameRules : public testsupport::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        GameContentLocker::ResetForTests();
        // The element type is spelled out because the addresses belong to different table classes.
        // A bare braced list could not deduce one common type, while here each pointer converts to
        // the loader base.
        for (ISingletonTableLoader* t : std::initializer_list<ISingletonTableLoader*>{
                 &InfoTermTable::Instance(), &InfoAbuseTable::Instance(), &HeroNameTable::Instance(), &HeroSkillTable::Instance(),
                 &HeroLeaderSkillTable::Instance(), &HeroAbilityTable::Instance(), &HeroSpecialsTable::Instance(),
                 &GremlinDataTable::Instance(), &GremlinSpecialsTable::Instance(), &ItemTable::Instance(), &WeaponDataTable::Instance(),
                 &CampaignChapterTable::Instance()})
            Load(*t);
    }
    void TearDown() override {
        GameContentLocker::ResetForTests();
        // The scene name is registered only if SetLevel ran, so it is removed only in that case.
        // Leaving it behind would let the registration reach later tests.
        if (m_empireScene) engine::SceneRegistry::Unregister("RulesEmpire");
        TableTest::TearDown();
    }
    // Signs in an empire record of that level (the locks read the empire store).
    void SetLevel(int level) {
        // Registers and loads the scene on the first call only. Tests call SetLevel several times
        // to cross a threshold, and later calls just replace the record.
        if (!m_empireScene) {
            engine::SceneRegistry::Register("RulesEmpire", [](engine::Scene&) {});
            world.Scenes().LoadScene("RulesEmpire");
            m_empireScene = true;
        }
        // Starts from a new record each time, so nothing but the level is set and no field carries
        // over from an earlier call.
        auto info = std::make_shared<Player::PlayerEmpire::Info>();
        info->level = level;
        Player::PlayerEmpire::Instance()->UpdateInfo(info, true);
    }

private:
    // Set by the first SetLevel and read by TearDown. GoogleTest builds a new fixture object for
    // each test, so it starts out false every time.
    bool m_empireScene = false;
};

TEST_F(GameRules, ContentLocksFollowThePlayerLevel) {
    EXPECT_TRUE(GameContentLocker::LockLevelIsGremlin().first);   // no empire record: level 0
    EXPECT_FALSE(GameContentLocker::IsLocked(WarSelectKind::A));
    SetLevel(10);
    // The expected lock is "level below unlock level". At level 10, kind 1 with unlock 10 is open,
    // while kind 3 with unlock 30 is locked. Kinds 4 and -1 report the largest 32-bit int, so they
    // stay locked, and level 1000 below confirms this for kind 4.
    struct Case {
        int kind;
        int unlock;
        bool lockedAt10;
    } cases[] = {{0, 0, false}, {1, 10, false}, {2, 40, true}, {3, 30, true}, {4, 2147483647, true}, {-1, 2147483647, true}};
    for (const auto& c : cases) {
        // Adds the row's id to any failure message inside the loop, since the expectation lines
        // are the same for all rows.
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(GameContentLocker::UnlockLevel(c.kind), c.unlock);
        EXPECT_EQ(GameContentLocker::IsLocked(c.kind), c.lockedAt10);
    }
    // The pair holds the locked flag and the level that opens the feature. At level 10 the first
    // feature has just opened at 10, and island discovery still waits for 20.
    EXPECT_EQ(GameContentLocker::LockLevelIsGremlin(), (std::pair<bool, int>{false, 10}));
    EXPECT_EQ(GameContentLocker::IsLockedIslandDiscover(), (std::pair<bool, int>{true, 20}));
    EXPECT_FALSE(GameContentLocker::IsLockScienceRinforce().first);
    // One level below the previous check, which brackets the threshold: open at 10, locked at 9.
    SetLevel(9);
    EXPECT_TRUE(GameContentLocker::IsLockScienceRinforce().first);
    SetLevel(1000);
    EXPECT_TRUE(GameContentLocker::IsLocked(4));
}

TEST_F(GameRules, ContentLocksReadTheSignedInEmpireRecord) {
    SetLevel(0);
    EXPECT_TRUE(GameContentLocker::LockLevelIsGremlin().first);   // the empty record is level 0
    // Level 12 lies between two thresholds, so features that open at 10 are free while island
    // discovery at 20 is still locked.
    SetLevel(12);
    EXPECT_EQ(GameContentLocker::PlayerLevel(), 12);
    EXPECT_FALSE(GameContentLocker::LockLevelIsGremlin().first);
    EXPECT_TRUE(GameContentLocker::IsLockedIslandDiscover().first);
    EXPECT_FALSE(GameContentLocker::IsLocked(WarSelectKind::B));
    // 45 is above the finite unlock levels 10, 30 and 40 expected in the previous test.
    SetLevel(45);
    EXPECT_FALSE(GameContentLocker::IsLocked(WarSelectKind::Bounty));
}

// A chapter is locked only when a record exists and the level is below its limit. For chapter 2
// with limit 15, level 10 is locked and level 15 is open, so the limit itself counts as reached.
TEST_F(GameRules, ChapterLocksNeedAChapterRecord) {
    SetLevel(10);
    EXPECT_TRUE(GameContentLocker::IsLockedChapter(2));    // the campaign store's record, level limit 15
    EXPECT_FALSE(GameContentLocker::IsLockedChapter(99));  // no record at all
    SetLevel(15);
    EXPECT_FALSE(GameContentLocker::IsLockedChapter(2));
    // Goes back to the level at which chapter 2 was locked. At level 15 the last check would pass
    // even with the record still there, and would prove nothing about removing it.
    SetLevel(10);
    ASSERT_TRUE(Player::PlayerCampaign::Instance().RemoveInfoById(2));
    EXPECT_FALSE(GameContentLocker::IsLockedChapter(2)) << "without its record a chapter is never locked";
}

// Sides 1 and 2 are each other's enemy, and a side outside that pair has its own fallback in each
// helper: side 3 gets enemy 0, aide id 0 and an empty aide name, yet still has a sprite name.
TEST_F(GameRules, EmpireSides) {
    EXPECT_EQ(EmpireSideKindUtil::ToStr(EmpireSideKind::Arvon), "Empire");
    EXPECT_EQ(EmpireSideKindUtil::ToStr(EmpireSideKind::Tessal), "Union");
    EXPECT_EQ(EmpireSideKindUtil::ToStr(EmpireSideKind::NPC), "");
    EXPECT_EQ(EmpireSideKindUtil::ToEnemy(EmpireSideKind::NPC), EmpireSideKind::Arvon);
    EXPECT_EQ(EmpireSideKindUtil::ToEnemy(EmpireSideKind::Arvon), EmpireSideKind::Tessal);
    EXPECT_EQ(EmpireSideKindUtil::ToEnemy(2), 1);
    EXPECT_EQ(EmpireSideKindUtil::ToEnemy(3), 0);
    EXPECT_EQ(EmpireSideKindUtil::ToAideId(2), 702);
    EXPECT_EQ(EmpireSideKindUtil::ToAideId(3), 0);
    EXPECT_EQ(EmpireSideKindUtil::ToAideName(EmpireSideKind::Arvon), "Aide Lena");
    EXPECT_EQ(EmpireSideKindUtil::ToAideName(3), "");
    EXPECT_EQ(EmpireSideKindUtil::ToSpriteThmName(3), "thm_3");
    EXPECT_EQ(EmpireSideKindUtil::ToSpriteThmName(4), "");
    // The result is the side's aide id followed by the last three digits of the number: side 2 has
    // aide 702, and 1234 ends in 234, giving 702234. Side 3 has no aide, so 15 comes back as it
    // is.
    EXPECT_EQ(EmpireSideKindUtil::VooiceToEmpireFile(2, 1234), "702234");
    EXPECT_EQ(EmpireSideKindUtil::VooiceToEmpireFile(3, 15), "15");
    // Only the aide prefix changes, from 702 to 701, and the digits 015 stay. A name without such
    // a prefix passes through untouched.
    EXPECT_EQ(EmpireSideKindUtil::VoiceForceToArvon("702015"), "701015");
    EXPECT_EQ(EmpireSideKindUtil::VoiceForceToArvon("voice_a"), "voice_a");
}

TEST_F(GameRules, SkillCategoriesNamesAndSprites) {
    // Rows sit on the range edges: 100 is still Hero and 101 is already Ability, 900 is still
    // Ability and 901 is Apostle. The category comes from the id alone, so 100 and 900 have one
    // although their name is empty. None shares sprite 16 with Hero.
    struct Case {
        long long id;
        PlayerSkillCategory category;
        int sprite;
        const char* name;
    } cases[] = {
        {0, PlayerSkillCategory::None, 16, ""},         {1, PlayerSkillCategory::Hero, 16, "Broadside"},
        {100, PlayerSkillCategory::Hero, 16, ""},       {101, PlayerSkillCategory::Ability, 15, "Repeater expert"},
        {900, PlayerSkillCategory::Ability, 15, ""},    {901, PlayerSkillCategory::Apostle, 17, ""},
        {3001, PlayerSkillCategory::Leader, 18, "Fleet command"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(PlayerSkillUtil::GetCategory(c.id), c.category);
        EXPECT_EQ(PlayerSkillUtil::GetInfo(c.id).second, c.name);
        EXPECT_EQ(PlayerSkillUtil::GetSpriteInfo(c.id).first, c.sprite);
    }
}

TEST_F(GameRules, ItemStringData) {
    using K = PlayerUtil::FindTypeKind;
    // An unknown id gives two empty strings rather than an error, and so does a kind outside the
    // enum, reached here by casting 9. Resource 3 shows that a title can exist without a text.
    struct Case {
        K kind;
        long long id;
        const char* title;
        const char* text;
    } cases[] = {
        {K::Hero, 1011, "Hero", "Rowan"},           {K::Hero, 9, "", ""},
        {K::SpecialHero, 2, "Hero", "Brann"},       {K::SpecialHero, 99, "", ""},
        {K::Gremlin, 2, "Gremlin", "Mossy"},        {K::SpecialGremlin, 11, "Gremlin", "Golden Sparky"},
        {K::Item, 101, "Gold booster", "Gold +10%"}, {K::Item, 4242, "", ""},
        {K::Resourse, 1, "Gold", "Shiny coins."},   {K::Resourse, 2, "Mineral", "Raw ore."},
        {K::Resourse, 3, "Diamond", ""},            {K::Resourse, 99, "", ""},
        {static_cast<K>(9), 1, "", ""},
    };
    for (const auto& c : cases) {
        // Traces kind and id together because ids such as 2 and 99 occur under more than one kind.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " " << c.id);
        EXPECT_EQ(PlayerUtil::GetItemStringData(c.kind, c.id), (std::pair<std::string, std::string>{c.title, c.text}));
    }
}

TEST_F(GameRules, SystemBoosterDetails) {
    const auto exp = PlayerUtil::GetSystemBoosterDetails(BoosterKind::ABS_HERO_EXP_BATTLE);
    EXPECT_EQ(exp.icon, "icon_buff_exp");
    EXPECT_EQ(exp.title, "Experience boost");
    EXPECT_EQ(exp.desc, "More experience from battles.");
    EXPECT_EQ(exp.bonusLabel, "EXP bonus");
    // The line break at the end is part of the expected text, so trimming the description would
    // fail here.
    EXPECT_EQ(exp.defaultDesc, "Heroes gain more experience.\n");
    const auto ap = PlayerUtil::GetSystemBoosterDetails(BoosterKind::ABS_BATTLE_AP);
    EXPECT_EQ(ap.icon, "icon_buff_ap");
    EXPECT_EQ(ap.bonusLabel, "");
    // 101 is a kind without an icon. The icon is then an absent optional, not an empty string,
    // while the title is an empty string.
    const auto plain = PlayerUtil::GetSystemBoosterDetails(static_cast<BoosterKind>(101));
    EXPECT_FALSE(plain.icon.has_value());
    EXPECT_EQ(plain.title, "");
}

TEST_F(GameRules, KindsByIdRange) {
    // Kinds do not follow one unbroken range each: 1111 and 1500 are both Tonic, with 1337 as Tube
    // between them. 1038 and 1838 fall in gaps and give None.
    struct PartCase {
        long long id;
        GremlinPartsKind kind;
    } parts[] = {{1011, GremlinPartsKind::Egg}, {1038, GremlinPartsKind::None}, {1111, GremlinPartsKind::Tonic},
                 {1337, GremlinPartsKind::Tube}, {1500, GremlinPartsKind::Tonic}, {1838, GremlinPartsKind::None}};
    for (const auto& c : parts) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GremlinPartsKindUtil::GetPartKind(c.id), c.kind);
    }
    // Several part ids can share one picture, so 1015 is drawn with the image of 1011.
    EXPECT_EQ(GremlinPartsKindUtil::GetImageId(1015), 1011);
    // The edges are exclusive below and inclusive above: 2000 is None and 2001 a weapon, 6000 is a
    // device and 6001 None.
    struct FleetCase {
        long long id;
        FleetPartKind kind;
    } fleet[] = {{2000, FleetPartKind::None}, {2001, FleetPartKind::Weapon}, {4000, FleetPartKind::Engine},
                 {6000, FleetPartKind::Device}, {6001, FleetPartKind::None}};
    for (const auto& c : fleet) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(FleetPartKindUtil::ToKind(c.id), c.kind);
    }
    using T = ScienceTechnologyKind;
    // Ids between the known groups must give None and not the nearest kind: 2050 lies between Ship
    // at 1001 and the repeater at 2150, and 2600 follows the railgun at 2500.
    struct TechCase {
        long long id;
        T kind;
    } tech[] = {{1001, T::Ship}, {2050, T::None}, {2150, T::Weapon_Repeater}, {2400, T::Weapon_ShockCannon},
                {2500, T::Weapon_Railgun}, {2600, T::None}, {6500, T::Fomation}, {7001, T::None}};
    for (const auto& c : tech) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ScienceTechnologyKindUtil::ToKind(c.id), c.kind);
    }
}

TEST_F(GameRules, WeaponFlags) {
    using F = FleetWeaponFlag;
    // 2399 and 2400 mark the step from Beam to Railgun. The low id 100 still counts as Repeater,
    // whereas 2999 is None. Do not mix this with the technology ids: there 2400 is a shock cannon,
    // here it is a railgun.
    struct Case {
        long long id;
        F flag;
    } cases[] = {{2101, F::Repeater}, {2301, F::Beam}, {2402, F::Railgun}, {2399, F::Beam}, {2400, F::Railgun},
                 {2250, F::Ballista}, {100, F::Repeater}, {2999, F::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(FleetWeaponFlagUtil::ToEnumById(c.id), c.flag);
    }
    EXPECT_EQ(FleetWeaponFlagUtil::ToEnumByType(3), F::Beam);
    EXPECT_EQ(FleetWeaponFlagUtil::ToEnumByType(5), F::None);
    EXPECT_EQ(FleetWeaponFlagUtil::WeaponKindToString(F::Railgun), "Railgun");
    // A value without its own label gives a single space, not an empty string. All is a mask and
    // not one weapon, so it falls in this group.
    EXPECT_EQ(FleetWeaponFlagUtil::WeaponKindToString(F::All), " ");
    EXPECT_EQ(FleetWeaponFlagUtil::OptionKindToString(4), "Resist");
    EXPECT_EQ(FleetWeaponFlagUtil::OptionKindToString(3), " ");
    // Tests for membership in a mask: All contains Beam, Repeater alone does not.
    EXPECT_TRUE(FleetWeaponFlagUtil::IsTrue(F::All, F::Beam));
    EXPECT_FALSE(FleetWeaponFlagUtil::IsTrue(F::Repeater, F::Beam));
    EXPECT_EQ(FleetWeaponFlagUtil::ResIdCommon(F::Ballista), "icon_stat_122");
    // An icon belongs to exactly one weapon, so a combination of two flags has none.
    EXPECT_EQ(FleetWeaponFlagUtil::ResIdCommon(F::Repeater | F::Beam), "");
}

TEST_F(GameRules, IslandEnvironmentsAndSlots) {
    // The two directions fall back differently. A number out of range, such as -1 or 6, is named
    // "forest", while converting 6 or an unknown name to the enum gives None. Names are
    // case-sensitive, so "Forest" is unknown.
    EXPECT_EQ(IslandEnvironment::NumToStr(-1), "forest");
    EXPECT_EQ(IslandEnvironment::NumToStr(6), "forest");
    EXPECT_EQ(IslandEnvironment::NumToStr(0), "none");
    EXPECT_EQ(IslandEnvironment::ToEnum("Forest"), IslandEnvironment::Kind::None);
    EXPECT_EQ(IslandEnvironment::ToEnum("polar"), IslandEnvironment::Kind::Polar);
    EXPECT_EQ(IslandEnvironment::ToEnum(6), IslandEnvironment::Kind::None);
    EXPECT_EQ(IslandEnvironment::GetDesc(2, 15), "Desert bonus+15%");
    EXPECT_EQ(IslandEnvironment::GetTitle(0), "");
    EXPECT_EQ(IslandEnvironment::GetIconName(0), "");
    // The draw is random, so the test checks its bounds over 50 draws: 1 to 5, never 0, the value
    // named "none". ASSERT stops at the first bad draw.
    for (int i = 0; i < 50; ++i) {
        const int k = static_cast<int>(IslandEnvironment::MakeRandom());
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 5);
    }

    // The slot helpers accept any empire type that has max_planet, so a minimal local struct is
    // enough here.
    struct Empire {
        int max_planet;
    };
    EXPECT_EQ(IslandSlot::GetLevelByIndex(0), 1);
    EXPECT_EQ(IslandSlot::GetLevelByIndex(3), 40);
    const Empire five{5}, eleven{11}, one{1}, twelve{12};
    // Indexes start at zero: with max_planet 5, index 4 is the fifth slot and open, and index 5 is
    // locked. A max_planet of 11 leaves index 4 locked, so the rule is more than a plain index <
    // max_planet.
    EXPECT_TRUE(IslandSlot::Create(4, &five).unlocked);
    EXPECT_FALSE(IslandSlot::Create(5, &five).unlocked);
    EXPECT_FALSE(IslandSlot::Create(4, &eleven).unlocked);
    // The type is written out because nullptr offers nothing to deduce it from. Without an empire,
    // even the first slot is locked.
    EXPECT_FALSE(IslandSlot::Create<Empire>(0, nullptr).unlocked);
    EXPECT_EQ(IslandSlot::Create(2, &five).userLevel, 30);
    // Plain capacity stops at 11, so 14 gives 11. The extension slot adds one to 1 and to 11,
    // giving 2 and 12, but 12 gives 11 with nothing added.
    EXPECT_EQ(IslandSlot::GetCapacity(14), 11);
    EXPECT_EQ(IslandSlot::GetCapacityWithExtendSlot(one), 2);
    EXPECT_EQ(IslandSlot::GetCapacityWithExtendSlot(eleven), 12);
    EXPECT_EQ(IslandSlot::GetCapacityWithExtendSlot(twelve), 11);
    // Counts the used slots plus one empty one, held to the empire's maximum: 4 used gives 5, and
    // 5 used stays at 5.
    EXPECT_EQ(IslandSlot::GetCapacityWithEmptySlot(4, five), 5);
    EXPECT_EQ(IslandSlot::GetCapacityWithEmptySlot(5, five), 5);
    EXPECT_TRUE(IslandSlot::isSlotFull(5, five));

    // The 7 is the level from before the reward. Without an empire in the reward there is nothing
    // to compare, so no level-up is reported; a new level of 8 exceeds 7 and is one.
    IslandReward reward(7);
    EXPECT_FALSE(reward.HavePlayerLevelUp());
    reward.empire = IslandReward::Empire{};
    reward.empire->level = 8;
    EXPECT_TRUE(reward.HavePlayerLevelUp());
    EXPECT_FALSE(reward.GetHeroOrNull().has_value());
}

TEST_F(GameRules, TypedTextChecks) {
    const auto green = VerifyFormat::kGreen;
    const auto white = VerifyFormat::kWhite;
    const auto refused = VerifyFormat::kRefused;
    // Each row passes through one checker that returns a verdict and a colour. Green goes with
    // valid text, while invalid text is either white, as for one that is too short, or refused, as
    // for a banned word. Comparing both fields keeps the two invalid outcomes apart.
    struct Case {
        const char* name;
        VerifyFormat::Result (*check)(std::string_view);
        std::string text;
        bool valid;
        engine::Color color;
    } cases[] = {
        {"nine latin letters", VerifyFormat::CheckNickName, "abcdefghi", true, green},
        {"nine with a hangul syllable", VerifyFormat::CheckNickName, "abcdefgh한", false, refused},
        {"eight with hangul", VerifyFormat::CheckNickName, "한글이름abcd", true, green},
        {"one character", VerifyFormat::CheckNickName, "a", false, white},
        {"exclamation mark", VerifyFormat::CheckNickName, "ab!", false, refused},
        {"banned word", VerifyFormat::CheckNickName, "xbadx", false, refused},
        {"blank", VerifyFormat::CheckNickName, "   ", false, refused},
        {"preset of two", VerifyFormat::CheckPresetName, "ab", false, white},
        {"preset of three", VerifyFormat::CheckPresetName, "abc", true, green},
        {"preset of eleven", VerifyFormat::CheckPresetName, "abcdefghijk", false, refused},
        {"e-mail", VerifyFormat::CheckEmail, "A.b+c@mail.example.com", true, green},
        {"e-mail without dot", VerifyFormat::CheckEmail, "a@localhost", false, white},
        {"e-mail hyphen label", VerifyFormat::CheckEmail, "a@-x.com", false, white},
        {"e-mail double dot", VerifyFormat::CheckEmail, "a..b@x.com", false, white},
        {"password", VerifyFormat::CheckPw, "pw", true, green},
        {"short password", VerifyFormat::CheckPw, "p", false, white},
        {"plain text", VerifyFormat::CheckStr, "hello", true, green},
        {"banned text", VerifyFormat::CheckStr, "so evil", false, refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = c.check(c.text);
        EXPECT_EQ(r.valid, c.valid);
        EXPECT_EQ(r.color, c.color);
    }
    // 56 letters plus a space and "bad" make exactly 60 characters, which is still accepted; 61 is
    // not. Unlike a nickname, a chat line with a banned word stays valid and has the word replaced
    // by as many asterisks.
    const auto sixty = VerifyFormat::CheckChat(std::string(56, 'a') + " bad");
    EXPECT_TRUE(sixty.valid);
    EXPECT_EQ(sixty.text, std::string(56, 'a') + " ***");
    EXPECT_FALSE(VerifyFormat::CheckChat(std::string(61, 'a')).valid);
    EXPECT_EQ(VerifyFormat::CheckChat("a").text, "");
    // Length is counted in UTF-16 units, not bytes. Two Hangul syllables are two units, although
    // they take six bytes in UTF-8. A four-byte UTF-8 sequence is one code point above U+FFFF and
    // needs a surrogate pair, so it also counts as two.
    EXPECT_EQ(VerifyFormat::Utf16Length("한글"), 2);
    EXPECT_EQ(VerifyFormat::Utf16Length("\xF0\x9F\x98\x80"), 2);
}

// A small content pack with five of the atlases.
class GameRulesSprites : public GameRules {
protected:
    // The random suffix gives each fixture object its own folder, so parallel or aborted runs do
    // not share files.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("norvik-rules-" + std::to_string(std::random_device{}()));

    void SetUp() override {
        GameRules::SetUp();
        // Each pair is an atlas name and its sprite names as a JSON array. Names left out on
        // purpose, such as thm_2, let the test check a missing sprite.
        const std::pair<const char*, const char*> atlases[] = {
            {"war", R"(["thm_arvon", "thm_3"])"},
            {"skill", R"(["skill_05", "ability_101", "leader_3001", "skill_901"])"},
            {"common", R"(["icon_buff_exp", "icon_common_enviroment"])"},
            {"fleet_small_arvon", R"(["fleet_1101"])"},
            {"item", R"(["item_7", "item_0007"])"},
        };
        std::string catalog = R"({"assets": [)";
        for (const auto& [name, sprites] : atlases) {
            std::string list;
            // Takes the quoted names out one by one. In ["thm_arvon", "thm_3"] the quotes are at 1
            // and 11, so substr(2, 9) is thm_arvon, and the scan goes on behind the second quote.
            // When only the closing bracket is left, no quote is found and the loop ends. Quotes
            // in the literals must come in pairs.
            for (std::string_view rest = sprites; !rest.empty();) {
                const auto open = rest.find('"');
                if (open == std::string_view::npos) break;
                const auto close = rest.find('"', open + 1);
                list += std::string(list.empty() ? "" : ", ") + R"({"name": ")" + std::string(rest.substr(open + 1, close - open - 1)) +
                        R"(", "width": 8, "height": 8})";
                rest = rest.substr(close + 1);
            }
            Write(std::string("atlas/") + name + ".json", R"({"sprites": [)" + list + "]}");
            catalog += std::string(R"({"address": "atlas/)") + name + R"(", "file": "atlas/)" + name + R"(.json", "kind": "atlas"},)";
        }
        // Every entry was added with a comma after it, and JSON allows none after the last
        // element. This relies on the list holding at least one atlas.
        catalog.pop_back();
        Write("catalog.json", catalog + "]}");
        engine::SceneRegistry::Register("RulesSprites", [](engine::Scene&) {});
        world.Scenes().LoadScene("RulesSprites");
        // The cache folder lies inside root, so deleting root removes it too. A fatal failure here
        // makes GoogleTest skip the test body.
        ASSERT_TRUE(world.Service<engine::AssetSystem>().Configure({root, root / "cache", "", {}}));
    }
    void TearDown() override {
        GameRules::TearDown();
        engine::SceneRegistry::Unregister("RulesSprites");
        // With an error code, remove_all reports a failed deletion instead of throwing, so
        // leftover files cannot fail the test.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void Write(const std::string& file, const std::string& text) {
        // An ofstream does not create missing folders, so "atlas/" must exist first. The temporary
        // stream closes at the end of its statement, so the file is complete when Write returns.
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    // Loads only the atlases this pack holds.
    void Preload() {
        for (const char* name : {"war", "skill", "common", "fleet_small_arvon", "item"}) {
            auto* holder = ResourceAtlas::Instance()->FindHolder(name);
            ASSERT_NE(holder, nullptr) << name;
            // Loading is a coroutine that advances only as the world runs, so each atlas is driven
            // to its end before the next one starts. Ending is not yet success, hence the separate
            // IsLoaded check.
            auto run = HelperCoroutine::Start(holder->DoLoad(0, 100, nullptr));
            ASSERT_TRUE(world.RunUntil([&] { return !run.IsRunning(); }, 20)) << name;
            ASSERT_TRUE(holder->IsLoaded()) << name;
        }
    }
};

TEST_F(GameRulesSprites, PicturesComeFromTheLoadedAtlases) {
    // Before the atlases are loaded every picture is absent, never a failure.
    EXPECT_FALSE(EmpireSideKindUtil::ToSpriteThmOrNull(1).has_value());
    EXPECT_FALSE(PlayerSkillUtil::GetSprite(PlayerSkillCategory::Hero, 5).has_value());
    // The icon name comes from the booster rules and is there without any atlas; only the sprite
    // has to wait for loading.
    EXPECT_EQ(PlayerUtil::GetSystemBoosterDetails(BoosterKind::ABS_HERO_EXP_BATTLE).icon, "icon_buff_exp");
    EXPECT_FALSE(PlayerUtil::GetSystemBoosterDetails(BoosterKind::ABS_HERO_EXP_BATTLE).iconSprite.has_value());
    Preload();

    EXPECT_EQ(EmpireSideKindUtil::ToSpriteThmOrNull(1)->name, "thm_arvon");
    EXPECT_EQ(EmpireSideKindUtil::ToSpriteThmOrNull(3)->name, "thm_3");
    EXPECT_FALSE(EmpireSideKindUtil::ToSpriteThmOrNull(2).has_value());   // the atlas lacks it
    EXPECT_FALSE(EmpireSideKindUtil::ToSpriteThmOrNull(4).has_value());

    // Ids 105 and 5 both lead to skill_05, whereas 901 keeps its full number. Ability 102 has a
    // valid category but no sprite in the pack, so it gives none.
    struct SkillCase {
        PlayerSkillCategory category;
        long long id;
        const char* sprite;   // empty: none
    } skills[] = {{PlayerSkillCategory::Hero, 105, "skill_05"},        {PlayerSkillCategory::Ability, 101, "ability_101"},
                  {PlayerSkillCategory::Leader, 3001, "leader_3001"}, {PlayerSkillCategory::Apostle, 901, "skill_901"},
                  {PlayerSkillCategory::None, 5, "skill_05"},         {PlayerSkillCategory::Hero, 0, ""},
                  {PlayerSkillCategory::Ability, 102, ""}};
    for (const auto& c : skills) {
        SCOPED_TRACE(c.id);
        const auto sprite = PlayerSkillUtil::GetSprite(c.category, c.id);
        EXPECT_EQ(sprite ? sprite->name : "", c.sprite);
    }

    EXPECT_EQ(PlayerUtil::GetSystemBoosterDetails(BoosterKind::ABS_HERO_EXP_BATTLE).iconSprite->name, "icon_buff_exp");
    // Absent for two different reasons: the first booster names icon_buff_ap, which the common
    // atlas lacks, and kind 101 names no icon at all.
    EXPECT_FALSE(PlayerUtil::GetSystemBoosterDetails(BoosterKind::ABS_BATTLE_AP).iconSprite.has_value());
    EXPECT_FALSE(PlayerUtil::GetSystemBoosterDetails(static_cast<BoosterKind>(101)).iconSprite.has_value());

    EXPECT_EQ(IslandEnvironment::GetIcon(5)->name, "icon_common_enviroment");
    EXPECT_FALSE(IslandEnvironment::GetIcon(0).has_value());
    EXPECT_FALSE(IslandEnvironment::GetIcon(6).has_value());

    ShipInfo hull;
    hull.id = 1101;
    EXPECT_EQ(hull.GetSprite(1)->name, "fleet_1101");
    EXPECT_EQ(hull.GetSprite(2), hull.GetSprite(1));   // both sides draw the first side's ships
    // Reuses the same object with another id, which shows that the sprite is looked up from the
    // current id on each call.
    hull.id = 1102;
    EXPECT_FALSE(hull.GetSprite(1).has_value());

    // The exchange asks the item atlas for the unpadded name.
    EXPECT_EQ(DropEventNeedItemUtil::GetSprite(7)->name, "item_7");
    EXPECT_FALSE(DropEventNeedItemUtil::GetSprite(8).has_value());
}

} // namespace
} // namespace Norvik
