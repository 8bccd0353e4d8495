/*
 * Drives StandinHero, StandinFleet and StandinIslandExplore directly, with no client between, over
 * a database in a temporary folder. Call asks hero first and fleet second and turns the outcome
 * into a status with optional data; small readers such as Post, Worn and Items then ask the lists
 * anew to see what was kept. An empire takes its state from samples when that state is first read,
 * so a test that alters starting figures must do so before then or switch to a NewEmpire. Restart
 * rebuilds everything over the same folder to show that changes were saved.
 */
#include "StandinService.h"
#include "StandinHero.h"

#include "engine/fs/Files.h"
#include "engine/json/Json.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace json = boost::json;
using engine::json::GetInt;
using engine::json::GetInt64;
using engine::json::GetString;
using standin::StandinFleet;
using standin::StandinHero;

// A file that can't be read, doesn't parse or holds something other than an object at its top
// level gives an empty object. Nothing fails here; the gap shows up later, where a test looks for
// a reply or a table row.
json::object ReadObject(const fs::path& file) {
    auto parsed = engine::json::Parse(engine::fs::ReadAll(file).value_or(""));
    return parsed && parsed->is_object() ? parsed->as_object() : json::object{};
}

// The hero calls on the state the fleet calls keep, over a database of their own: the sample world's lists
// and the hero replies as the service reads them, which each test may change before an empire's state is
// first read.
class StandinHeroTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("norvik_standin_hero_" + std::to_string(rd()) + std::to_string(rd()));
        const fs::path world = standin::SampleWorldFolder();
        json::object all = ReadObject(world / "player.json");
        // Directory iteration has no fixed order, so the paths are sorted through a set first.
        // When two files hold a reply of the same name the later path wins, and any of them wins
        // over player.json; sorting keeps that outcome the same on every run.
        std::set<fs::path> files;
        for (const auto& entry : fs::directory_iterator(world / "replies")) files.insert(entry.path());
        for (const auto& file : files)
            for (auto& [name, reply] : ReadObject(file)) all[name] = reply;
        samples = std::move(all);
        store = std::make_unique<standin::StandinStore>(m_dir, standin::StandinPasswordCost::Minimum());
        Open();
        empire = NewEmpire();
    }
    void TearDown() override {
        Close();
        // With an error code passed in, remove_all reports a folder it can't delete there instead
        // of throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // The hero service is built from the other two, so they must exist first. Close takes them
    // down in the opposite order, which keeps hero from outliving what it was given.
    void Open() {
        fleet = std::make_unique<StandinFleet>(*store);
        islands = std::make_unique<standin::StandinIslandExplore>(*store);
        hero = std::make_unique<StandinHero>(*fleet, *islands);
    }
    void Close() {
        hero.reset();
        islands.reset();
        fleet.reset();
    }
    // A new program over the same database.
    void Restart() {
        Close();
        // The old store has to go before the new one is made: make_unique runs before the
        // assignment would destroy the old object, and two stores would then share one folder. The
        // samples and the current empire are left as they are, so changes a test made to the
        // replies still hold after a restart.
        store.reset();
        store = std::make_unique<standin::StandinStore>(m_dir, standin::StandinPasswordCost::Minimum());
        Open();
    }
    // Registers a fresh account and founds one empire on it, with a counter in the name: Heroes1,
    // Heroes2 and so on. Tests call it again after changing samples, because an empire whose state
    // was already read keeps its old figures. A failure is only recorded, and the empire is
    // returned all the same.
    standin::StandinEmpire NewEmpire() {
        const auto account = store->Register();
        standin::StandinEmpire out;
        const std::string name = "Heroes" + std::to_string(++m_empires);   // names are one a server
        EXPECT_TRUE(account && store->CreateEmpire(account->userIdx, name, 1, 1, out.idx) == standin::StoreResult::Saved);
        return out;
    }
    // Returns a reference into samples, so writing through it changes what later calls are given.
    // The name must already stand for an object there; an unknown name would be inserted as null,
    // and as_object fails on that.
    json::object& Sample(const char* name) { return samples.as_object()[name].as_object(); }

    // {"status": n, "data": ...} as the service answers a method; `args` name, value, name, value...
    json::value Call(const std::string& name, std::vector<std::string> args = {}, const standin::StandinEmpire* of = nullptr) {
        standin::GraphQLMethod method;
        method.name = name;
        // Arguments are taken in pairs, and a last name without a value is dropped. An empty list
        // sends a method without arguments.
        for (size_t i = 0; i + 1 < args.size(); i += 2) method.args.emplace_back(args[i], args[i + 1]);
        int status = 100;
        bool storeFailed = false;
        const auto& e = of ? *of : empire;
        // An empty optional means that the service doesn't know the method, and only then is the
        // fleet service asked. A payload holding JSON null is an answer without data, so the reply
        // gets no data member. The status starts at 100 and stays so unless a service changes it.
        auto payload = hero->Answer(e, samples, method, status, storeFailed);
        if (!payload) payload = fleet->Answer(e, samples, method, status, storeFailed);
        EXPECT_TRUE(payload) << name << " is neither a hero nor a fleet call";
        EXPECT_FALSE(storeFailed);
        json::object out{{"status", status}};
        if (payload && !payload->is_null()) out["data"] = *payload;
        return out;
    }
    int StatusOf(const std::string& name, std::vector<std::string> args = {}) { return GetInt(Call(name, std::move(args)), "status"); }
    // A refused call and a reply without the member both come back as an empty array, so a test
    // that relies on the entries should also check the size or a known uid.
    json::array List(const char* name, const char* member) {
        const auto reply = Call(name);
        const auto* list = engine::json::FindArray(reply, std::string("data.") + member);
        return list ? *list : json::array{};
    }
    // Copies the first entry whose key holds the number and gives JSON null when there is none.
    // The key can be changed because items are found by item_id and table rows by names of their
    // own.
    json::value ByUid(const json::array& list, int64_t uid, const char* key = "uid") {
        for (const auto& entry : list)
            if (GetInt64(entry, key) == uid) return entry;
        return nullptr;
    }
    json::value Hero(int64_t uid) { return ByUid(List("HeroInfoList", "hero"), uid); }
    // Puts the post into one short text for comparing: F 8001 is a fleet's commander, I 6101 an
    // island's governor, N 0 a free hero, and gone a hero no longer in the roster.
    std::string Post(int64_t uid) {
        const auto h = Hero(uid);
        return h.is_null() ? "gone" : GetString(h, "status") + " " + std::to_string(GetInt64(h, "assign_id"));
    }
    int64_t Worn(int64_t gremlin) { return GetInt64(ByUid(List("GremlinInfoList", "gremlin"), gremlin), "assign_id"); }
    int64_t Items(int64_t item) { return GetInt64(ByUid(List("InventoryItemList", "item"), item, "item_id"), "item_cnt"); }
    json::object Empire() {
        // Starts from zeros and lets the fleet service write the kept figures over them. The tests
        // expect values such as 25000 gold or 30 heroes, so a figure left unwritten can't pass.
        json::object record{{"gold", 0}, {"credit", 0}, {"max_hero", 0}};
        fleet->PatchEmpire(empire.idx, samples, record);
        return record;
    }

    fs::path m_dir;
    json::value samples;
    // Members are destroyed in the reverse of this order, so the store outlives the services built
    // on it even when Close was not called.
    std::unique_ptr<standin::StandinStore> store;
    std::unique_ptr<StandinFleet> fleet;
    std::unique_ptr<standin::StandinIslandExplore> islands;
    std::unique_ptr<StandinHero> hero;
    standin::StandinEmpire empire;
    int m_empires = 0;
};

// The sample world's ids are rows of the sample content pack: the hero screens draw every one of them.
TEST_F(StandinHeroTest, TheSampleRosterIsMadeOfTheContentPacksRows) {
    const fs::path tables = ::testsupport::SourceDir() / "content" / "Table" / "en";
    // Reads one list out of a table file by its path, for example hero_name.json at
    // heronametable.hero_data. A missing file or path gives an empty list, and the row checks
    // below then fail.
    auto rows = [&](const char* table, const char* root, const char* list) {
        const json::value doc = ReadObject(tables / (std::string(table) + ".json"));
        const auto* found = engine::json::FindArray(doc, std::string(root) + "." + list);
        return found ? *found : json::array{};
    };
    auto row = [&](const json::array& list, const char* key, int64_t id) { return ByUid(list, id, key); };
    const auto names = rows("hero_name", "heronametable", "hero_data");
    const auto abilities = rows("hero_ability", "hero_abilitydatas", "hero_abilitydata");
    const auto skills = rows("hero_skill", "hero_skilldatas", "hero_skilldata");
    const auto items = rows("item", "item_list", "item_data");

    const auto heroes = List("HeroInfoList", "hero");
    ASSERT_EQ(heroes.size(), 8u);
    std::set<int> grades;
    for (const auto& h : heroes) {
        SCOPED_TRACE(GetInt64(h, "uid"));
        const auto name = row(names, "heroId", GetInt64(h, "img_idx"));
        ASSERT_FALSE(name.is_null());
        EXPECT_EQ(GetInt(name, "herograde"), GetInt(h, "grade"));
        EXPECT_EQ(GetInt(name, "jobid"), GetInt(h, "job"));
        EXPECT_EQ(GetInt(name, "use"), 1);
        const auto ability = row(abilities, "jid", GetInt64(h, "job"));
        ASSERT_FALSE(ability.is_null());
        // Having a row for the job isn't enough: that row holds a list of its own by grade, and
        // the hero's grade must be in it.
        EXPECT_FALSE(row(*engine::json::FindArray(ability, "abildatas.abildata"), "grade", GetInt(h, "grade")).is_null()) << "no grade row";
        EXPECT_FALSE(row(skills, "id", GetInt64(h, "skill")).is_null());
        grades.insert(GetInt(h, "grade"));
    }
    EXPECT_EQ(grades, (std::set<int>{1, 2, 3, 4, 5}));

    const auto gremlinRows = rows("gremlin_data", "gremlindatas", "gremlindata");
    const auto optionRows = rows("gremlin_option", "gremlinoptiondatas", "gremlinoptiondata");
    for (const auto& g : List("GremlinInfoList", "gremlin")) {
        SCOPED_TRACE(GetInt64(g, "uid"));
        EXPECT_FALSE(row(gremlinRows, "tid", GetInt64(g, "species_id")).is_null());
        // The first option is looked up among the gremlin rows, the other three among the option
        // rows. Zero or less in those three means no option and needs no row.
        EXPECT_FALSE(row(gremlinRows, "tid", GetInt64(g, "option_type1")).is_null());
        for (const char* sub : {"option_type2", "option_type3", "option_type4"})
            EXPECT_TRUE(GetInt(g, sub) <= 0 || !row(optionRows, "opid", GetInt64(g, sub)).is_null()) << sub;
        // A gremlin may be worn by no one, but a wearer it does name has to be in the sample
        // roster.
        const int64_t wearer = GetInt64(g, "assign_id");
        EXPECT_TRUE(wearer <= 0 || !ByUid(heroes, wearer).is_null());
    }
    for (const auto& i : List("InventoryItemList", "item")) EXPECT_FALSE(row(items, "id", GetInt64(i, "item_id")).is_null());

    // The quotes are the prices the content shows: the skill table's row of the level and the training row
    // of the level for every job of the roster.
    auto sameAs = [&](const char* quotes, const json::array& table, const char* levelKey) {
        // Walks the levels the samples quote, not the table's rows, so a table level without a
        // quote passes unnoticed. The levels are member names and therefore text, and each is
        // parsed to a number to find its row.
        for (const auto& [level, quote] : *engine::json::FindObject(samples, quotes)) {
            SCOPED_TRACE(std::string(quotes) + " " + std::string(level));
            const auto r = row(table, levelKey, *engine::json::ParseInt64Text(level));
            EXPECT_EQ(GetInt(r, "cost"), GetInt(quote, "gold"));
            EXPECT_EQ(GetInt(r, "need_item"), GetInt(quote, "item_id"));
            EXPECT_EQ(GetInt(r, "need_num"), GetInt(quote, "item_cnt"));
            EXPECT_FALSE(row(items, "id", GetInt64(quote, "item_id")).is_null());
        }
    };
    sameAs("HeroCost_SkillUpgrade.levels", *engine::json::FindArray(row(skills, "id", 1), "specdatas.specdata"), "lv");
    // Both job groups are compared with the same quotes, as there is one price list for all jobs.
    // The group is found by its whole job text, so the numbers must stand in exactly this order.
    for (const char* jobs : {"101,102,103", "105,202,208,301"})
        for (const auto& group : rows("hero_training", "z4mdata_herodatas", "hero_jobtrain"))
            if (GetString(group, "job") == jobs) sameAs("HeroCost_AbilityUpgrade.levels", *engine::json::FindArray(group, "herotraindata"), "level");
}

TEST_F(StandinHeroTest, TheSampleWorldPostsLocksAndEquipsItsHeroes) {
    EXPECT_EQ(Post(9001), "F 8001");
    EXPECT_EQ(Post(9004), "I 6101");
    EXPECT_TRUE(islands->Has(empire.idx, samples, 6101));
    EXPECT_EQ(GetInt(Hero(9002), "locked_sell"), 1);
    EXPECT_EQ(GetInt(Hero(9005), "locked_sell"), 1);
    EXPECT_EQ(Worn(7001), 9002);
    EXPECT_EQ(GetInt64(samples, "PendantInfoList.pendant[0].assign_id"), 7001);
    EXPECT_EQ(GetInt(Empire(), "max_hero"), 30);
}

TEST_F(StandinHeroTest, LockingKeepsAHeroAndDismissingFreesItsPostAndGremlins) {
    const auto locked = Call("Hero_Lock", {"HeroID", "9003", "eLock", "1"});
    ASSERT_EQ(GetInt(locked, "status"), 100);
    // The reply names only the hero that changed and only its lock. Comparing the text also fixes
    // the order of the members and the fact that a single hero comes in an array.
    EXPECT_EQ(engine::json::Serialize(*engine::json::Find(locked, "data.hero")), R"([{"uid":9003,"locked_sell":1}])");
    EXPECT_EQ(GetInt(Hero(9003), "locked_sell"), 1);
    EXPECT_EQ(StatusOf("Hero_Fire", {"HeroID", "9003"}), StandinHero::kLocked);
    EXPECT_EQ(StatusOf("Hero_Lock", {"HeroID", "9003", "eLock", "0"}), 100);
    EXPECT_EQ(StatusOf("Hero_Fire", {"HeroID", "9003"}), 100);
    EXPECT_EQ(Post(9003), "gone");
    EXPECT_EQ(GetInt(Call("HeroInfo", {"HeroID", "9003"}), "status"), StandinFleet::kNoHero);

    // The governor goes with its post; its gremlin stays, worn by no one.
    ASSERT_EQ(StatusOf("Hero_Fire", {"HeroID", "9004"}), 100);
    EXPECT_EQ(Worn(7002), 0);
    for (const auto& h : List("HeroInfoList", "hero")) EXPECT_NE(GetString(h, "status"), "I");

    // A list goes all or nothing.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
    };
    // The first two lists begin with 9008, which could be dismissed on its own. Going through them
    // one hero at a time would lose it before the second entry refuses, and the count of 6 further
    // down would catch that.
    const std::vector<Case> refused = {
        {"a locked hero", {"HeroIDList", "[9008,9005]"}, StandinHero::kLocked},
        {"an unknown hero", {"HeroIDList", "[9008,4242]"}, StandinFleet::kNoHero},
        {"not a list", {"HeroIDList", "9008"}, StandinHero::kWrongNumber},
        {"not numbers", {"HeroIDList", R"(["9008"])"}, StandinHero::kWrongNumber},
        {"broken text", {"HeroIDList", "[9008,"}, StandinHero::kWrongNumber},
        {"no list", {}, StandinHero::kWrongNumber},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StatusOf("Hero_FireList", c.args), c.status);
    }
    // Zero, a negative number and text that is no number are all treated as a hero that doesn't
    // exist. For the lock value below, the same kinds of input are a wrong number instead.
    for (const char* args : {"4242", "0", "-1", "nine"}) EXPECT_EQ(StatusOf("Hero_Fire", {"HeroID", args}), StandinFleet::kNoHero) << args;
    for (const char* lock : {"2", "-1", "yes"}) EXPECT_EQ(StatusOf("Hero_Lock", {"HeroID", "9008", "eLock", lock}), StandinHero::kWrongNumber) << lock;
    EXPECT_EQ(StatusOf("Hero_Lock", {"HeroID", "4242", "eLock", "1"}), StandinFleet::kNoHero);
    EXPECT_EQ(List("HeroInfoList", "hero").size(), 6u);

    // Naming 9008 twice is allowed and dismisses it once: six heroes less two leaves four.
    ASSERT_EQ(StatusOf("Hero_FireList", {"HeroIDList", "[9008,9006,9008]"}), 100);
    EXPECT_EQ(Post(9008), "gone");
    EXPECT_EQ(Post(9006), "gone");
    EXPECT_EQ(List("HeroInfoList", "hero").size(), 4u);
}

TEST_F(StandinHeroTest, ASlotCostsThePriceListedAtTheCurrentLimit) {
    struct Case {
        int limit, credit, status, price;
    };
    // Listed from 0, 40, 50 ... 90 on: 200, 250, 300 ... 500; none past 300.
    const std::vector<Case> cases = {{20, 1500, 100, 200}, {30, 1500, 100, 200}, {39, 1500, 100, 200}, {40, 1500, 100, 250}, {80, 1500, 100, 450},
                                     {95, 1500, 100, 500}, {299, 1500, 100, 500}, {300, 1500, StandinHero::kSlotsFull, 0},
                                     {30, 199, StandinHero::kNotEnough, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.limit) + " with " + std::to_string(c.credit));
        Sample("EmpireInfo")["empire"].as_object()["max_hero"] = c.limit;
        Sample("EmpireInfo")["empire"].as_object()["credit"] = c.credit;
        // The limit and credit just written count only for an empire whose state hasn't been read
        // yet, so each case gets its own.
        empire = NewEmpire();
        const auto bought = Call("Hero_AddSlot");
        ASSERT_EQ(GetInt(bought, "status"), c.status);
        const int limit = c.status == 100 ? c.limit + 1 : c.limit;
        const int credit = c.credit - c.price;
        if (c.status == 100) {
            EXPECT_EQ(GetInt(bought, "data.empire.max_hero"), limit);
            EXPECT_EQ(GetInt(bought, "data.empire.credit"), credit);
        }
        // The reply has been checked by now; this asks for the kept record, which must agree with
        // it, or be unchanged after a refusal.
        EXPECT_EQ(GetInt(Empire(), "max_hero"), limit);
        EXPECT_EQ(GetInt(Empire(), "credit"), credit);
    }
}

TEST_F(StandinHeroTest, AnUpgradeChargesItsQuoteAndRaisesTheLevelUntilTheTop) {
    // Cass's skill at 14: 1400 gold and 14 of the 30 skill books, then the top.
    const auto quote = Call("HeroCost_SkillUpgrade", {"HeroID", "9002"});
    ASSERT_EQ(GetInt(quote, "status"), 100);
    EXPECT_EQ(engine::json::Serialize(*engine::json::Find(quote, "data")), R"({"cost":{"gold":1400},"cost_item":{"item_id":300,"item_cnt":14}})");
    const auto up = Call("Hero_Skill_Upgrade", {"HeroID", "9002"});
    ASSERT_EQ(GetInt(up, "status"), 100);
    EXPECT_EQ(GetInt(up, "data.empire.gold"), 25000 - 1400);
    EXPECT_EQ(GetInt(up, "data.hero.skill_lvl"), 15);
    EXPECT_EQ(engine::json::Serialize(*engine::json::Find(up, "data.inven")), R"({"item_id":300,"item_cnt":16})");
    EXPECT_EQ(GetInt(Hero(9002), "skill_lvl"), 15);
    EXPECT_EQ(Items(300), 16);
    EXPECT_EQ(GetInt(Empire(), "gold"), 23600);
    // At the top level the quote is refused as well as the upgrade, so no price is ever given for
    // a level that can't be bought.
    for (const char* name : {"HeroCost_SkillUpgrade", "Hero_Skill_Upgrade"}) EXPECT_EQ(StatusOf(name, {"HeroID", "9002"}), StandinHero::kTopLevel) << name;

    // Edda's ability: level 1 takes Book I, level 2 two of Book II; the value grows by the sample's step.
    EXPECT_EQ(engine::json::Serialize(*engine::json::Find(Call("HeroCost_AbilityUpgrade", {"HeroID", "9003"}), "data")),
              R"({"cost":{"gold":200},"cost_item":{"item_id":1,"item_cnt":1}})");
    // The tutorial's call does the same upgrade as the plain one, which carries on from it below:
    // the level goes from 1 to 2 to 3 and the value from 15 to 20.
    const auto trained = Call("Tutorial_Hero_Ability_Upgrade", {"HeroID", "9003", "TutorialID", "1121"});
    ASSERT_EQ(GetInt(trained, "status"), 100);
    EXPECT_EQ(engine::json::Serialize(*engine::json::Find(trained, "data.hero")), R"({"uid":9003,"ability_lvl":2,"ability_val":15})");
    ASSERT_EQ(StatusOf("Hero_Ability_Upgrade", {"HeroID", "9003"}), 100);
    EXPECT_EQ(GetInt(Hero(9003), "ability_lvl"), 3);
    EXPECT_EQ(GetInt(Hero(9003), "ability_val"), 20);
    EXPECT_EQ(Items(1), 4);
    EXPECT_EQ(Items(97), 1);
    // The 200 and 400 gold of the two ability levels come on top of the skill's 1400, which leaves
    // 23000. Later checks expect this same sum after a refused upgrade.
    EXPECT_EQ(GetInt(Empire(), "gold"), 23600 - 200 - 400);
    EXPECT_EQ(StatusOf("HeroCost_AbilityUpgrade", {"HeroID", "9003"}), StandinHero::kTopLevel);

    // One Book II left: Jorund's ability needs two and nothing is taken.
    EXPECT_EQ(StatusOf("Hero_Ability_Upgrade", {"HeroID", "9008"}), StandinHero::kNeedMore);
    EXPECT_EQ(GetInt(Hero(9008), "ability_lvl"), 2);
    EXPECT_EQ(Items(97), 1);
    EXPECT_EQ(GetInt(Empire(), "gold"), 23000);
    for (const char* name : {"HeroCost_SkillUpgrade", "Hero_Skill_Upgrade", "HeroCost_AbilityUpgrade", "Hero_Ability_Upgrade"})
        EXPECT_EQ(StatusOf(name, {"HeroID", "4242"}), StandinFleet::kNoHero) << name;

    // Too little gold: nothing is taken either.
    Sample("EmpireInfo")["empire"].as_object()["gold"] = 50;
    // A new empire starts with its own 30 of item 300, not the 16 left to the one before, so the
    // count below shows that the refusal took none.
    empire = NewEmpire();
    EXPECT_EQ(StatusOf("Hero_Skill_Upgrade", {"HeroID", "9007"}), StandinHero::kNeedMore);
    EXPECT_EQ(GetInt(Hero(9007), "skill_lvl"), 1);
    EXPECT_EQ(Items(300), 30);
}

TEST_F(StandinHeroTest, PostingAHeroSwapsPostsAndAWeakerCommanderKeepsFewerShips) {
    // A free hero to a fleet without a commander.
    ASSERT_EQ(StatusOf("Fleet_AssignHeroTo", {"FleetID", "8003", "HeroID", "9003"}), 100);
    EXPECT_EQ(Post(9003), "F 8003");
    // Replacing a commander frees it; moving one from another fleet swaps the two.
    ASSERT_EQ(StatusOf("Fleet_AssignHeroTo", {"FleetID", "8001", "HeroID", "9006"}), 100);
    EXPECT_EQ(Post(9006), "F 8001");
    EXPECT_EQ(Post(9001), "N 0");
    // Hero 9003 leaves fleet 8003 for 8001, and the commander it pushes out takes over 8003
    // instead of becoming free. In the step before, 9006 had no fleet to give in exchange, so 9001
    // ended without a post.
    ASSERT_EQ(StatusOf("Fleet_AssignHeroTo", {"FleetID", "8001", "HeroID", "9003"}), 100);
    EXPECT_EQ(Post(9003), "F 8001");
    EXPECT_EQ(Post(9006), "F 8003");

    // Ingrid's leadership of 60 carries one of the fourth fleet's 5 ships at 40 power each; four go back at
    // 110 gold, and its commander before her is free.
    const auto weaker = Call("Fleet_AssignHeroTo", {"FleetID", "8004", "HeroID", "9007"});
    ASSERT_EQ(GetInt(weaker, "status"), 100);
    EXPECT_EQ(GetInt(weaker, "data.ship.number"), 1);
    EXPECT_EQ(GetInt64(weaker, "data.ship.uid"), 8004);
    EXPECT_EQ(engine::json::Serialize(*engine::json::Find(weaker, "data.empire_gain")), R"({"gold":440,"mineral":0})");
    EXPECT_EQ(GetInt(weaker, "data.empire.gold"), 25440);
    EXPECT_EQ(GetInt(ByUid(List("FleetInfoList", "fleet"), 8004), "number"), 1);
    EXPECT_EQ(GetInt(Empire(), "gold"), 25440);
    EXPECT_EQ(Post(9005), "N 0");
    // A commander who carries all the ships changes none: no refund in the reply.
    const auto stronger = Call("Fleet_AssignHeroTo", {"FleetID", "8004", "HeroID", "9005"});
    // The fleet went down to one ship under the weaker commander and stays there: bringing the
    // stronger one back doesn't return the four that were sold.
    EXPECT_EQ(GetInt(stronger, "data.ship.number"), 1);
    EXPECT_FALSE(engine::json::Find(stronger, "data.empire_gain"));
    EXPECT_EQ(Post(9007), "N 0");

    // Governors: a free hero takes the island and frees its governor; a fleet's commander may not.
    const auto governed = Call("Island_AssignHero", {"IslandID", "6101", "HeroID", "9008"});
    ASSERT_EQ(GetInt(governed, "status"), 100);
    EXPECT_EQ(Post(9008), "I 6101");
    EXPECT_EQ(Post(9004), "N 0");
    // Two heroes changed, the new governor and the one it replaced, and the reply has to report
    // both.
    EXPECT_EQ(engine::json::FindArray(governed, "data.hero")->size(), 2u);
    struct Case {
        const char* name;
        const char* method;
        std::vector<std::string> args;
        int status;
    };
    // These rows rely on the posts reached above: 9005 commands fleet 8004, 9008 governs island
    // 6101 and 9004 is free. A missing island argument counts as an unknown island. The two checks
    // after the loop show that 9005 and 9004 kept their posts.
    const std::vector<Case> refused = {
        {"a commander to an island", "Island_AssignHero", {"IslandID", "6101", "HeroID", "9005"}, StandinHero::kWrongPost},
        {"a governor to a fleet", "Fleet_AssignHeroTo", {"FleetID", "8003", "HeroID", "9008"}, StandinHero::kWrongPost},
        {"an unknown island", "Island_AssignHero", {"IslandID", "6102", "HeroID", "9004"}, StandinHero::kNoIsland},
        {"no island", "Island_AssignHero", {"HeroID", "9004"}, StandinHero::kNoIsland},
        {"an unknown hero to an island", "Island_AssignHero", {"IslandID", "6101", "HeroID", "4242"}, StandinFleet::kNoHero},
        {"an unknown fleet", "Fleet_AssignHeroTo", {"FleetID", "8999", "HeroID", "9004"}, StandinFleet::kNoFleet},
        {"an unknown hero to a fleet", "Fleet_AssignHeroTo", {"FleetID", "8003", "HeroID", "0"}, StandinFleet::kNoHero},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StatusOf(c.method, c.args), c.status);
    }
    EXPECT_EQ(Post(9005), "F 8004");
    EXPECT_EQ(Post(9004), "N 0");

    // An island found later takes a governor too; selling it frees the governor again.
    standin::GraphQLMethod explore;
    explore.name = "Island_StartExploration";
    explore.args = {{"eExploreType", "2"}};
    int status = 100;
    bool exploreFailed = false;
    // Exploring belongs to the island service, which Call doesn't ask, so it is questioned
    // directly. Both services work on the same store and empire, and the new island's uid is read
    // from this reply because the test can't know it beforehand.
    const auto found = islands->Answer(empire.idx, samples, explore, status, exploreFailed);
    ASSERT_TRUE(found && !exploreFailed);
    const std::string uid = std::to_string(GetInt64(*found, "island[0].uid"));
    ASSERT_EQ(StatusOf("Island_AssignHero", {"IslandID", uid, "HeroID", "9004"}), 100);
    EXPECT_EQ(Post(9004), "I " + uid);
    bool storeFailed = false;
    standin::GraphQLMethod sell;
    sell.name = "Island_Sell";
    sell.args = {{"IslandID", uid}};
    // AfterIslandCall is told what an island call was and how it ended, and frees the governor
    // only when the status is 100. Nothing is sold in the island service here; the two calls
    // differ only in the status passed, which singles that condition out. Hero 9008 governs
    // another island and must be left alone.
    hero->AfterIslandCall(empire, samples, sell, StandinHero::kWrongPost, storeFailed);
    EXPECT_EQ(Post(9004), "I " + uid) << "a refused sale changes nothing";
    hero->AfterIslandCall(empire, samples, sell, 100, storeFailed);
    EXPECT_EQ(Post(9004), "N 0");
    EXPECT_EQ(Post(9008), "I 6101");
}

TEST_F(StandinHeroTest, AHeroWearsOneGremlinOfEachType) {
    // 7004 is a battle gremlin like the 7001 Cass wears: it takes its place.
    const auto worn = Call("Gremlin_AssignToHero", {"GremlinID", "7004", "HeroID", "9002"});
    ASSERT_EQ(GetInt(worn, "status"), 100);
    // Both changes are in the reply, the gremlin taken off and the one put on, so that a client
    // can update the two without asking for the list.
    EXPECT_EQ(engine::json::Serialize(*engine::json::Find(worn, "data.gremlin")), R"([{"uid":7001,"assign_id":0},{"uid":7004,"assign_id":9002}])");
    EXPECT_EQ(Worn(7004), 9002);
    EXPECT_EQ(Worn(7001), 0);
    // A support gremlin goes beside it; one worn by another hero moves over.
    ASSERT_EQ(StatusOf("Gremlin_AssignToHero", {"GremlinID", "7002", "HeroID", "9002"}), 100);
    EXPECT_EQ(Worn(7002), 9002);
    EXPECT_EQ(Worn(7004), 9002);

    ASSERT_EQ(StatusOf("Gremlin_ReleaseAssignedFromHero", {"GremlinID", "7004"}), 100);
    EXPECT_EQ(Worn(7004), 0);
    // The two refusals tell apart a gremlin that exists without a wearer and a gremlin that isn't
    // in the list at all.
    EXPECT_EQ(StatusOf("Gremlin_ReleaseAssignedFromHero", {"GremlinID", "7004"}), StandinFleet::kNoHero) << "worn by no one";
    EXPECT_EQ(StatusOf("Gremlin_ReleaseAssignedFromHero", {"GremlinID", "7999"}), StandinHero::kNoGremlin);
    EXPECT_EQ(StatusOf("Gremlin_AssignToHero", {"GremlinID", "7999", "HeroID", "9002"}), StandinHero::kNoGremlin);
    EXPECT_EQ(StatusOf("Gremlin_AssignToHero", {"GremlinID", "7004", "HeroID", "4242"}), StandinFleet::kNoHero);
    EXPECT_EQ(Worn(7004), 0);
}

TEST_F(StandinHeroTest, ASampleStatusRefusesEachCallAndChangesNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
    };
    const std::vector<Case> cases = {
        {"Hero_Lock", {"HeroID", "9003", "eLock", "1"}, 122},
        {"Hero_Fire", {"HeroID", "9003"}, 654},
        {"Hero_FireList", {"HeroIDList", "[9003]"}, 654},
        {"Hero_AddSlot", {}, 631},
        {"HeroCost_SkillUpgrade", {"HeroID", "9003"}, 641},
        {"HeroCost_AbilityUpgrade", {"HeroID", "9003"}, 641},
        {"Hero_Skill_Upgrade", {"HeroID", "9003"}, 641},
        {"Hero_Ability_Upgrade", {"HeroID", "9003"}, 642},
        {"Tutorial_Hero_Ability_Upgrade", {"HeroID", "9003"}, 642},
        {"Fleet_AssignHeroTo", {"FleetID", "8002", "HeroID", "9003"}, 653},
        {"Island_AssignHero", {"IslandID", "6101", "HeroID", "9003"}, 653},
        {"Gremlin_AssignToHero", {"GremlinID", "7004", "HeroID", "9003"}, 127},
        {"Gremlin_ReleaseAssignedFromHero", {"GremlinID", "7001"}, 122},
        {"GremlinInfoList", {}, 9901},
        {"InventoryItemList", {}, 9902},
    };
    // Taken before any reply is replaced, because the gremlin list is among the calls refused
    // below. This is also where the empire's state is first read, so the replaced samples can't
    // become its starting figures.
    const auto before = engine::json::Serialize(List("HeroInfoList", "hero"));
    const auto gremlins = engine::json::Serialize(List("GremlinInfoList", "gremlin"));
    // Each sample is replaced by nothing but a status, and the call has to answer with exactly
    // that number and no data. The arguments would mostly be accepted otherwise, so the refusal
    // comes from the sample.
    for (const auto& c : cases) Sample(c.name) = json::object{{"status", c.status}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = Call(c.name, c.args);
        EXPECT_EQ(GetInt(reply, "status"), c.status);
        EXPECT_FALSE(engine::json::Find(reply, "data"));
    }
    // Without a sample reply a call is unknown to the stand-in.
    samples.as_object().erase("Hero_Lock");
    EXPECT_EQ(StatusOf("Hero_Lock", {"HeroID", "9003", "eLock", "1"}), 2500);
    // With their refusing samples removed, these two lists answer again from the state read at the
    // start of the test. Unlike Hero_Lock above, they don't need a sample reply to be answered.
    samples.as_object().erase("GremlinInfoList");
    samples.as_object().erase("InventoryItemList");
    EXPECT_EQ(engine::json::Serialize(List("HeroInfoList", "hero")), before);
    // The egg's time left counts down; the rest is as it was.
    auto withoutTimes = [](json::array list) {
        // The list was passed by value, so the time left is removed from a copy before the texts
        // are compared.
        for (auto& gremlin : list) gremlin.as_object().erase("remain_time");
        return engine::json::Serialize(list);
    };
    EXPECT_EQ(withoutTimes(List("GremlinInfoList", "gremlin")), withoutTimes(*engine::json::Parse(gremlins)->if_array()));
    EXPECT_EQ(Items(300), 30);
    EXPECT_EQ(GetInt(Empire(), "max_hero"), 30);
    EXPECT_EQ(GetInt(Empire(), "gold"), 25000);
}

TEST_F(StandinHeroTest, WhatTheCallsChangedIsKeptAcrossARestart) {
    ASSERT_EQ(StatusOf("Hero_Lock", {"HeroID", "9003", "eLock", "1"}), 100);
    ASSERT_EQ(StatusOf("Hero_FireList", {"HeroIDList", "[9006,9007]"}), 100);
    ASSERT_EQ(StatusOf("Hero_AddSlot"), 100);
    ASSERT_EQ(StatusOf("Hero_Skill_Upgrade", {"HeroID", "9008"}), 100);
    ASSERT_EQ(StatusOf("Fleet_AssignHeroTo", {"FleetID", "8001", "HeroID", "9003"}), 100);
    // This works only after the line before it: posting 9003 to fleet 8001 frees 9001, and a hero
    // still in command of a fleet would be refused as governor.
    ASSERT_EQ(StatusOf("Island_AssignHero", {"IslandID", "6101", "HeroID", "9001"}), 100);
    ASSERT_EQ(StatusOf("Gremlin_AssignToHero", {"GremlinID", "7005", "HeroID", "9001"}), 100);
    // The lists are kept as whole texts, so the comparison after the restart covers every member
    // and not just those changed above.
    const auto heroes = engine::json::Serialize(List("HeroInfoList", "hero"));
    const auto gremlins = engine::json::Serialize(List("GremlinInfoList", "gremlin"));
    const auto items = engine::json::Serialize(List("InventoryItemList", "item"));
    const auto record = engine::json::Serialize(Empire());
    EXPECT_EQ(Post(9001), "I 6101");
    EXPECT_EQ(GetInt(Hero(9008), "skill_lvl"), 8);

    Restart();
    EXPECT_EQ(engine::json::Serialize(List("HeroInfoList", "hero")), heroes);
    // The egg's time left goes on counting down; the rest is as it was.
    auto withoutTimes = [](json::array list) {
        for (auto& gremlin : list) gremlin.as_object().erase("remain_time");
        return engine::json::Serialize(list);
    };
    EXPECT_EQ(withoutTimes(List("GremlinInfoList", "gremlin")), withoutTimes(*engine::json::Parse(gremlins)->if_array()));
    EXPECT_EQ(engine::json::Serialize(List("InventoryItemList", "item")), items);
    EXPECT_EQ(engine::json::Serialize(Empire()), record);
    EXPECT_EQ(GetInt(Empire(), "max_hero"), 31);
}

TEST_F(StandinHeroTest, AStateSavedBeforeGremlinsAndItemsWereKeptTakesThemFromTheSampleWorld) {
    // Has to be saved before any list is asked, because the first read fixes the empire's state.
    // The document has no gremlins, items or hero limit, and those come from samples. What it does
    // have wins: 900 gold stays, and the empty fleet list stays empty instead of being filled with
    // the sample's fleets.
    ASSERT_EQ(store->SaveEmpireDocument(empire.idx, "fleets", R"({"empire": {"gold": 900, "credit": 40}, "fleets": [], "heroes": [
        {"uid": 9001, "img_idx": 1021, "status": "N", "assign_id": 0, "skill": 1, "skill_lvl": 1}], "presets": [], "next_uid": 810001})"),
              standin::StoreResult::Saved);
    EXPECT_EQ(List("HeroInfoList", "hero").size(), 1u);
    EXPECT_EQ(List("FleetInfoList", "fleet").size(), 0u);
    EXPECT_EQ(List("GremlinInfoList", "gremlin").size(), samples.as_object().at("GremlinInfoList").at("gremlin").as_array().size());
    EXPECT_EQ(Items(300), 30);
    const auto record = Empire();
    EXPECT_EQ(GetInt(record, "gold"), 900);
    EXPECT_EQ(GetInt(record, "max_hero"), 30);
    // Its gremlins' wearers are gone: they can be put on the hero it has.
    EXPECT_EQ(StatusOf("Gremlin_AssignToHero", {"GremlinID", "7001", "HeroID", "9001"}), 100);
    // The slot costs 200 at a limit of 30, and the document's credit is 40.
    EXPECT_EQ(StatusOf("Hero_AddSlot"), StandinHero::kNotEnough);
}


// A recruit deals the next heroes of the sample pool in order, each with a new uid and no post, into the
// roster the later lists answer; it takes a ticket per hero and refuses arguments outside the enumerations.
TEST_F(StandinHeroTest, ARecruitDealsThePoolInOrderIntoTheRoster) {
    // Eleven heroes are dealt before the tickets are counted, so the stack is raised to 20 first.
    // It must happen before the roster is asked for below, since that reads the state and later
    // changes to the sample would not count.
    for (auto& item : Sample("InventoryItemList")["item"].as_array())
        if (GetInt64(item, "item_id") == StandinHero::kNormalTicket) item.as_object()["item_cnt"] = 20;
    const auto& pool = Sample("Hero_Scout").at("pool").as_array();
    ASSERT_EQ(pool.size(), 10u);
    const auto before = List("HeroInfoList", "hero").size();
    const auto credit = GetInt64(Empire(), "credit");
    // Pays with tickets in each deal; the number argument 21 deals one hero and 30 deals ten.
    auto deal = [&](const char* number) {
        const auto reply = Call("Hero_Scout", {"eInviteType", "1", "ePaymentType", "15", "eNumType", number});
        EXPECT_EQ(GetInt(reply, "status"), 100);
        const auto* heroes = engine::json::FindArray(reply, "data.hero");
        return heroes ? *heroes : json::array{};
    };
    const auto one = deal("21");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(GetInt64(one[0], "img_idx"), GetInt64(pool[0], "img_idx"));
    const auto ten = deal("30");
    ASSERT_EQ(ten.size(), 10u);
    std::set<int64_t> uids{GetInt64(one[0], "uid")};
    for (size_t i = 0; i < ten.size(); ++i) {
        SCOPED_TRACE(i);
        // The single deal used pool entry 0, so this one starts at 1. It reaches entry 9 at i = 8
        // and begins again at entry 0 for i = 9, which shows that the pool wraps around.
        EXPECT_EQ(GetInt64(ten[i], "img_idx"), GetInt64(pool[(i + 1) % pool.size()], "img_idx"));
        EXPECT_EQ(GetString(ten[i], "status"), "N");
        uids.insert(GetInt64(ten[i], "uid"));
    }
    EXPECT_EQ(uids.size(), 11u);
    for (int64_t uid : uids) EXPECT_FALSE(Hero(uid).is_null()) << uid;
    EXPECT_EQ(List("HeroInfoList", "hero").size(), before + 11);
    // Tickets paid for all eleven, so the credit must be what it was before the first deal.
    EXPECT_EQ(GetInt64(Empire(), "credit"), credit);
    EXPECT_EQ(Items(StandinHero::kNormalTicket), 20 - 11);
    // The roster and the pool's place survive a restart.
    Restart();
    EXPECT_FALSE(Hero(*uids.begin()).is_null());
    // Eleven deals from a pool of ten leave the next place at 11 % 10 = 1. Had the place been lost
    // with the restart, entry 0 would be dealt.
    EXPECT_EQ(GetInt64(deal("21")[0], "img_idx"), GetInt64(pool[1], "img_idx"));

    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    // Each of the first three has one value out of range and the other two as in the accepted
    // deals, so that value alone is the reason. The last leaves out payment and number. All get
    // the same status, so the cases carry none.
    const Case refused[] = {
        {"no pool", {"eInviteType", "6", "ePaymentType", "15", "eNumType", "21"}},
        {"no payment", {"eInviteType", "1", "ePaymentType", "19", "eNumType", "21"}},
        {"no number", {"eInviteType", "1", "ePaymentType", "15", "eNumType", "5"}},
        {"missing", {"eInviteType", "1"}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StatusOf("Hero_Scout", c.args), StandinHero::kWrongNumber);
    }
}

} // namespace
