/*
 * Checks how a hero's attack, defence, govern and leadership are built from the base value, the
 * empire's title, the hero's special bonus and its gremlins, and how the results reach the roster,
 * island and level views. The fixture resets the singletons, fills the title table and shows title
 * 2005, so a test starts at +20 % attack until it calls ShowTitle. Tests put records into the
 * shared PlayerHero and PlayerGremlin stores, where a gremlin counts for the hero whose uid equals
 * its assign_id. Cached LocalTotal fields depend on title and gremlins, so they are read after a
 * refresh, an add or a merge.
 */
#include "player/PlayerHeroCalculatorUtil.h"

#include "StoreTestSupport.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerIsland.h"

#include "core/GameContentLocker.h"
#include "core/SingletonRegistry.h"
#include "data/HeroSkillTables.h"
#include "data/HeroTables.h"
#include "data/LevelTables.h"

#include "engine/json/Json.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace Norvik;
using namespace Norvik::Player;
using Status = PlayerHeroCalculatorUtil::Status;

namespace {

// An empire showing title 2005 (+20 % attack), the title tables, and a hero with a special attack bonus.
struct HeroFormulaTest : ::testing::Test {
    engine::testing::TestWorld world;
    // The reset comes first so that the title table and the empire info are written to fresh
    // instances. A failed ASSERT here makes gtest skip the test body, so no formula is checked
    // against an unfilled title table.
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Register("Empty", [](engine::Scene&) {});
        world.Scenes().LoadScene("Empty");
        // effect_type is a text list of bracketed codes, with or without a space after the comma,
        // and effect_value is a percentage. Row 2006 has a value but no codes, which keeps "a row
        // that affects nothing" apart from "no row at all" (9999).
        ASSERT_TRUE(TitleTable::Instance().ApplyDocument(storetest::TableDoc(R"({"title_datas":{"title_data":[
            {"id":2005,"type":2,"use":1,"effect_type":"[131], [201]","effect_value":20},
            {"id":2006,"type":2,"use":1,"effect_type":"","effect_value":50},
            {"id":2007,"type":2,"use":1,"effect_type":"[134],[133]","effect_value":7}]}})")));
        ShowTitle(2005);
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    // Hands the empire a new info record in which show_title alone is set. GetTotal uses the new
    // title on its next call; the roster tests call RefreshLocalTotals before they read cached
    // totals.
    void ShowTitle(int title) {
        auto info = std::make_shared<PlayerEmpire::Info>();
        info->show_title = title;
        PlayerEmpire::Instance()->UpdateInfo(info, true);
    }
    // Gremlins need 77 in assign_id to count for this hero. effect 2 with effect_val 15 is the
    // special bonus: it adds 15 to attack and nothing to the other three stats.
    static PlayerHeroInfo Hero() {
        PlayerHeroInfo h;
        h.uid = 77;
        h.attack = 100;
        h.defence = 80;
        h.govern = 250;
        h.leadership = 60;
        h.effect = 2;
        h.effect_val = 15;
        return h;
    }
    // Options are (type, value) pairs in slot order. There are four slots, so a caller must pass
    // at most four pairs; slots without a pair keep the record's defaults.
    static std::shared_ptr<PlayerGremlinInfo> Gremlin(std::int64_t uid, std::int64_t hero, std::vector<std::pair<int, int>> options) {
        auto g = std::make_shared<PlayerGremlinInfo>();
        g->uid = uid;
        g->assign_id = hero;
        // Pointers to the numbered fields let the loop below fill them by index.
        int* slots[][2] = {{&g->option_type1, &g->option_val1}, {&g->option_type2, &g->option_val2},
                           {&g->option_type3, &g->option_val3}, {&g->option_type4, &g->option_val4}};
        for (std::size_t i = 0; i < options.size(); ++i) {
            *slots[i][0] = options[i].first;
            *slots[i][1] = options[i].second;
        }
        return g;
    }
};

} // namespace

TEST_F(HeroFormulaTest, StatTotalsAddTitleSpecialAndGremlins) {
    // One gremlin worn by the hero (main option 22 attack 30, sub-options leadership 5 and govern 4),
    // one worn by another hero.
    PlayerGremlin::Instance().AddInfo(Gremlin(1, 77, {{22, 30}, {1, 5}, {4, 4}, {9, 100}}));
    // If gremlins were not filtered by assign_id, this 999 would swamp hero 77's attack.
    PlayerGremlin::Instance().AddInfo(Gremlin(2, 78, {{22, 999}}));
    struct Case {
        const char* name;
        int title;
        // The four numbers of a Status are the total, the base after the title, the special bonus
        // and the gremlin bonus.
        Status attack, defence, govern, leadership;
    };
    // The title multiplies the base alone: attack is 100 * 1.2 = 120, plus 15 and 30 makes 165,
    // not 145 * 1.2 = 174. Fractions are cut: govern 250 * 1.07 = 267.5 counts as 267, plus 4 is
    // 271, and leadership 60 * 1.07 = 64.2 counts as 64, plus 5 is 69. Gremlin option 9 adds to
    // none of the four. In the last two cases even the base is dropped and the parts are 0.
    const Case cases[] = {
        {"attack title", 2005, {165, 120, 15, 30}, {80, 80, 0, 0}, {254, 250, 0, 4}, {65, 60, 0, 5}},
        {"govern and leadership title", 2007, {145, 100, 15, 30}, {80, 80, 0, 0}, {271, 267, 0, 4}, {69, 64, 0, 5}},
        {"title row without effects", 2006, {}, {}, {}, {}},
        {"title without a row", 9999, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowTitle(c.title);
        // The bindings go by position and the four parts share one type, so a changed order would
        // still compile and show up just as wrong numbers.
        const auto [attack, defence, govern, leadership] = PlayerHeroCalculatorUtil::GetTotal(Hero());
        EXPECT_EQ(attack, c.attack);
        EXPECT_EQ(defence, c.defence);
        EXPECT_EQ(govern, c.govern);
        EXPECT_EQ(leadership, c.leadership);
        EXPECT_EQ(PlayerHeroCalculatorUtil::GetTypeAttack(Hero()), c.attack);
    }
}

TEST_F(HeroFormulaTest, TitleMultiplierMatchesWholeCodes) {
    using K = PlayerHeroCalculatorUtil::StatusKind;
    // 1 + 20 / 100 = 1.2 for attack. Defence is not among the codes of title 2005 and keeps the
    // neutral factor 1.0.
    EXPECT_FLOAT_EQ(PlayerHeroCalculatorUtil::StatusWithTitle(2005, K::attack), 1.2f);
    EXPECT_FLOAT_EQ(PlayerHeroCalculatorUtil::StatusWithTitle(2005, K::defence), 1.0f);
    EXPECT_FLOAT_EQ(PlayerHeroCalculatorUtil::StatusWithTitle(2007, K::goven), 1.07f);
    // Without a title row the factor is a neutral 1.0, while GetTotal gives zeros for the same
    // title. The two must not be taken as interchangeable.
    EXPECT_FLOAT_EQ(PlayerHeroCalculatorUtil::StatusWithTitle(9999, K::attack), 1.0f);
}

TEST_F(HeroFormulaTest, TheRosterCachesTotalsOnAddAndUpdate) {
    auto hero = std::make_shared<PlayerHeroInfo>(Hero());
    // AddInfo writes the totals into the record it is given, so the pointer held here sees them:
    // 100 * 1.2 + 15 = 135 attack, with no gremlin yet.
    PlayerHero::Instance().AddInfo(hero);
    EXPECT_EQ(hero->LocalTotalAttack, 135);
    EXPECT_EQ(hero->LocalTotalGovern, 250);

    // The gremlin arrives after the hero, so the cached totals are recomputed by the explicit
    // refresh: leadership 60 + 40 = 100.
    PlayerGremlin::Instance().AddInfo(Gremlin(1, 77, {{24, 40}}));
    PlayerHero::Instance().RefreshLocalTotals();
    EXPECT_EQ(hero->LocalTotalLeadership, 100);

    auto absent = std::make_shared<PlayerHeroInfo>(Hero());
    absent->uid = 5;
    EXPECT_FALSE(PlayerHero::Instance().UpdateInfo(absent, false));
    EXPECT_EQ(absent->LocalTotalAttack, 135) << "a record not in the store still gets its totals";
}

TEST_F(HeroFormulaTest, RefreshingTheRosterGivesEachHeroItsOwnGremlinsTotals) {
    // Hero 77 wears two gremlins, hero 78 one, hero 79 none; one gremlin is worn by nobody.
    auto& roster = PlayerHero::Instance();
    std::vector<std::shared_ptr<PlayerHeroInfo>> heroes;
    // The three heroes differ in uid alone, so differences in their totals can come from nothing
    // but their gremlins.
    for (std::int64_t uid : {77, 78, 79}) {
        auto hero = std::make_shared<PlayerHeroInfo>(Hero());
        hero->uid = uid;
        roster.AddInfo(hero);
        heroes.push_back(hero);
    }
    // Hero 78's gremlin sits between the two of hero 77, so grouping by hero must not rely on
    // neighbouring entries.
    PlayerGremlin::Instance().AddInfo(Gremlin(1, 77, {{22, 30}}));
    PlayerGremlin::Instance().AddInfo(Gremlin(2, 78, {{24, 40}}));
    PlayerGremlin::Instance().AddInfo(Gremlin(3, 77, {{24, 40}}));
    PlayerGremlin::Instance().AddInfo(Gremlin(4, 0, {{22, 500}}));
    struct Case {
        const char* name;
        int title;
        int attack77, leadership77, attack78, leadership78, attack79;
    };
    // With title 2005, hero 77 has 120 + 15 + 30 = 165 attack and 60 + 40 = 100 leadership. With
    // 2007 the attack base stays 100, giving 145, and leadership becomes 64 + 40 = 104.
    const Case cases[] = {
        {"attack title", 2005, 165, 100, 135, 100, 135},
        {"govern and leadership title", 2007, 145, 104, 115, 104, 115},
        {"title row without effects", 2006, 0, 0, 0, 0, 0},
    };
    // The same records go through the three titles, so a refresh has to overwrite the earlier
    // totals, down to 0 in the last case, and not add to them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowTitle(c.title);
        roster.RefreshLocalTotals();
        EXPECT_EQ(heroes[0]->LocalTotalAttack, c.attack77);
        EXPECT_EQ(heroes[0]->LocalTotalLeadership, c.leadership77);
        EXPECT_EQ(heroes[1]->LocalTotalAttack, c.attack78);
        EXPECT_EQ(heroes[1]->LocalTotalLeadership, c.leadership78);
        EXPECT_EQ(heroes[2]->LocalTotalAttack, c.attack79);
        for (const auto& hero : heroes) {
            const auto [attack, defence, govern, leadership] = PlayerHeroCalculatorUtil::GetTotal(*hero);
            EXPECT_EQ(hero->LocalTotalDefence, defence.total) << hero->uid;
            EXPECT_EQ(hero->LocalTotalGovern, govern.total) << hero->uid;
        }
    }
}

TEST_F(HeroFormulaTest, GovernorEffectComesFromTheIslandsHero) {
    ASSERT_TRUE(HeroAbilityTable::Instance().ApplyDocument(storetest::TableDoc(R"({"hero_abilitydatas":{"hero_abilitydata":[
        {"jid":302,"name":"Miner","abildatas":{"abildata":[{"grade":3,"min":1,"max":20,"delta":1}]}},
        {"jid":301,"name":"Banker","abildatas":{"abildata":[{"grade":3,"min":1,"max":20,"delta":1}]}}]}})")));
    struct Case {
        const char* name;
        int job, grade;
        double gov, gold, mineral, research;
    };
    // Gov is a hundredth of govern, 250 / 100 = 2.5, and the resource value a hundredth of
    // ability_val, 1500 / 100 = 15. The job picks the resource: 302 mineral, 301 gold. Without a
    // matching ability row the resource stays 0, but Gov still counts.
    const Case cases[] = {
        {"miner", 302, 3, 2.5, 0, 15.0, 0},
        {"banker", 301, 3, 2.5, 15.0, 0, 0},
        {"grade without an ability row", 302, 4, 2.5, 0, 0, 0},
        {"job without a resource", 306, 3, 2.5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse uid 77 and island 5001, so the previous case's hero has to go before the
        // next one is added.
        PlayerHero::Instance().Clear();
        auto hero = std::make_shared<PlayerHeroInfo>(Hero());
        hero->status = "I";
        hero->assign_id = 5001;
        hero->job = c.job;
        hero->grade = c.grade;
        hero->ability_val = 1500;
        PlayerHero::Instance().AddInfo(hero);
        PlayerIslandInfo island;
        island.uid = 5001;
        CalculatorHeroAbilityEffect effect(island);
        EXPECT_DOUBLE_EQ(effect.Gov, c.gov);
        EXPECT_DOUBLE_EQ(effect.Gold, c.gold);
        EXPECT_DOUBLE_EQ(effect.Mineral, c.mineral);
        EXPECT_DOUBLE_EQ(effect.Research, c.research);
        EXPECT_DOUBLE_EQ(effect.Element, 0);
        // The effect can also be built from a plain island id. No hero is assigned to 5002, so its
        // values are 0.
        CalculatorHeroAbilityEffect other(5002);
        EXPECT_DOUBLE_EQ(other.Gov, 0);
        EXPECT_DOUBLE_EQ(other.Mineral, 0);
    }
}

TEST_F(HeroFormulaTest, LevelProgressAndMaximum) {
    // exp is the total at which a level starts and up_exp the amount needed to leave it, so level
    // 39 runs from 1000 to 1200.
    ASSERT_TRUE(HeroLevelTable::Instance().ApplyDocument(storetest::TableDoc(R"({"herolv_datas":{"herolv_info":[
        {"level":39,"exp":1000,"up_exp":200},{"level":40,"exp":1200,"up_exp":100},{"level":41,"exp":1300,"up_exp":0}]}})")));
    auto hero = [](int level, std::int64_t exp) {
        auto h = std::make_shared<PlayerHeroInfo>();
        h->level = level;
        h->exp = exp;
        return h;
    };
    struct Case {
        const char* name;
        int level;
        std::int64_t exp;
        std::int64_t upValue, upMax, next;
        float fraction;
        bool max;
    };
    // At level 40, 1299 - 1200 = 99 of 100 gives 0.99, and the next level starts at 1200 + 100 =
    // 1300. The maximum needs both the cap level and 99 %: 98 % fails, and so does 99.5 % at level
    // 39. Progress below the level's start is held at 0. Without a row, start and span both read
    // 2147483647, so their sum needs 64 bits.
    const Case cases[] = {
        {"at the cap with 99 %", 40, 1299, 99, 100, 1300, 0.99f, true},
        {"at the cap with 98 %", 40, 1298, 98, 100, 1300, 0.98f, false},
        {"one level below the cap", 39, 1199, 199, 200, 1200, 0.995f, false},
        {"experience below the level's start", 39, 900, 0, 200, 1200, 0.0f, false},
        {"no level row", 12, 50, 0, 2147483647, 4294967294LL, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerHeroLevelDto dto(hero(c.level, c.exp));
        EXPECT_EQ(dto.GetUpValue(), c.upValue);
        EXPECT_EQ(dto.GetUpMax(), c.upMax);
        EXPECT_EQ(dto.GetTotalFameNext(), c.next);
        EXPECT_FLOAT_EQ(dto.GetExp(), c.fraction);
        EXPECT_EQ(dto.IsMax(), c.max);
    }
    // A level that asks for no experience divides by nothing: 0, and at the cap it counts as the maximum.
    GameContentLocker::HERO_LEVEL = 41;
    PlayerHeroLevelDto last(hero(41, 1300));
    EXPECT_FLOAT_EQ(last.GetExp(), 0.0f);
    EXPECT_TRUE(last.IsMax());
    // The cap is shared static state, so it is set back for later tests. The checks above are
    // EXPECTs, which do not leave the function on failure, so this line is still reached.
    GameContentLocker::HERO_LEVEL = 40;
    EXPECT_EQ(PlayerHeroLevelDto(nullptr).GetLevel(), 1);
}

TEST_F(HeroFormulaTest, InfoViewNamesJobsAndPlaces) {
    ASSERT_TRUE(HeroNameTable::Instance().ApplyDocument(storetest::TableDoc(R"({"heronametable":{"hero_data":[
        {"heroId":301012,"herograde":2,"heroname":"Ilsa","jobid":301,"use":1},
        {"heroId":302013,"herograde":3,"heroname":"","jobid":302,"use":1}]}})")));
    ASSERT_TRUE(HeroAbilityTable::Instance().ApplyDocument(storetest::TableDoc(R"({"hero_abilitydatas":{"hero_abilitydata":[
        {"jid":301,"name":"Banker"}]}})")));
    // The fixed "server name" shows whether a displayed name came from the record or from the name
    // table, which is looked up by img_idx.
    auto make = [](std::int64_t uid, int img, int job, const char* status, std::int64_t assign) {
        auto h = std::make_shared<PlayerHeroInfo>();
        h->uid = uid;
        h->img_idx = img;
        h->job = job;
        h->name = "server name";
        h->status = status;
        h->assign_id = assign;
        return h;
    };
    auto governor = make(1, 301012, 301, "I", 5001);
    auto commander = make(2, 302013, 302, "F", 701);
    PlayerHero::Instance().AddInfo(governor);
    PlayerHero::Instance().AddInfo(commander);

    PlayerHeroInfoDto a(governor);
    EXPECT_EQ(a.GetName(), "Ilsa");
    EXPECT_EQ(a.GetJobName(), "Banker");
    EXPECT_TRUE(a.IsAssginIsland());
    EXPECT_FALSE(a.IsAssginFleet());
    EXPECT_EQ(a.GetImageId(), 301012) << "no atlas: the default portrait";
    PlayerHeroInfoDto b(commander);
    EXPECT_EQ(b.GetName(), "server name") << "an empty table name gives the server's";
    EXPECT_EQ(b.GetJobName(), "");
    EXPECT_TRUE(b.IsAssginFleet());
    EXPECT_EQ(b.GetSkills(), (std::array<int, 3>{0, 0, 0}));

    auto entry = std::make_shared<PlayerHeroCollectionInfo>();
    entry->id = 302013;
    // This job differs from the 302 in the name table row of hero 302013. The grade 3 read below
    // comes from that row, as the entry's own grade is not set here.
    entry->jobId = 999;
    PlayerHeroCollectionInfoDto gallery(entry);
    EXPECT_EQ(gallery.GetGrade(), 3);
    EXPECT_EQ(gallery.GetJobName(), "") << "a job without an ability row";
    EXPECT_EQ(gallery.GetHeroImageId(), 302013);
}

// A list reply merged at once: each hero gets the totals of its own gremlins, a new hero is added and a
// stored one's entry takes the new record and is told, as one merge per hero would do.
TEST_F(HeroFormulaTest, AMergedListGivesEachHeroItsTotalsAndAddsOrUpdatesItsEntry) {
    auto& roster = PlayerHero::Instance();
    auto stored = std::make_shared<PlayerHeroInfo>(Hero());
    stored->uid = 78;
    // Stored before its gremlin exists, so its cached leadership lacks the 40 until the merge
    // replaces the record.
    roster.AddInfo(stored);
    PlayerGremlin::Instance().AddInfo(Gremlin(1, 77, {{22, 30}}));
    PlayerGremlin::Instance().AddInfo(Gremlin(2, 78, {{24, 40}}));
    int adds = 0, storedNotes = 0;
    auto addSub = roster.RxInfoList->ObserveAdd([&](const auto&) { ++adds; });
    // The subscription is on the roster's entry, not on the record in it, so it outlives the swap
    // of the record.
    auto entry = roster.GetRxInfoById(78);
    auto noteSub = entry->SubscribeChanges([&](const auto&) { ++storedNotes; });

    std::vector<std::shared_ptr<PlayerHeroInfo>> reply;
    for (std::int64_t uid : {77, 78, 79}) {
        reply.push_back(std::make_shared<PlayerHeroInfo>(Hero()));
        reply.back()->uid = uid;
    }
    // The reply is moved into the roster below, so the pointers are copied first to compare
    // identity and totals afterwards.
    const auto heroes = reply;
    roster.UpdateInfoListIfNotExistThenCreate(std::move(reply), false);

    // The stored hero keeps its position and new ones follow in reply order. The stored entry
    // notifies once although the last argument is false, because it now holds a different record.
    EXPECT_EQ(roster.GetIds(), (std::vector<std::int64_t>{78, 77, 79}));
    EXPECT_EQ(adds, 2);
    EXPECT_EQ(storedNotes, 1);
    EXPECT_EQ(entry->Value(), heroes[1]);
    const struct {
        int attack, leadership;
    } expected[] = {{165, 60}, {135, 100}, {135, 60}};
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        SCOPED_TRACE(heroes[i]->uid);
        EXPECT_EQ(heroes[i]->LocalTotalAttack, expected[i].attack);
        EXPECT_EQ(heroes[i]->LocalTotalLeadership, expected[i].leadership);
        const auto [attack, defence, govern, leadership] = PlayerHeroCalculatorUtil::GetTotal(*heroes[i]);
        EXPECT_EQ(heroes[i]->LocalTotalDefence, defence.total);
        EXPECT_EQ(heroes[i]->LocalTotalGovern, govern.total);
    }
}
