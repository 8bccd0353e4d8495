/*
 * Checks how table documents are found, loaded and turned into rows. Loads are coroutines started
 * on the test world, which is stepped until a done flag is set; documents come from the sample
 * folder, from memory, from a hand-driven slow source or from the asset system. ResourceText
 * builds each address from the language folder and the table label, so source and language must be
 * set before a load starts. The tables are singletons, and tests that go through several cases
 * reset them in between so that rows of one case cannot satisfy the next. Progress ranges and the
 * handling of broken documents are checked as well.
 */
#include "TableTestSupport.h"

#include "data/AssetTableDocumentSource.h"
#include "data/CampaignTables.h"
#include "data/GremlinTables.h"
#include "data/HeroSkillTables.h"
#include "data/HeroSpecialTables.h"
#include "data/HeroTables.h"
#include "data/IslandTables.h"
#include "data/ItemTables.h"
#include "data/LevelTables.h"
#include "data/MissionTables.h"
#include "data/NpcTables.h"
#include "data/ScienceTables.h"
#include "data/ShipDeviceTable.h"
#include "data/ShipFormationTable.h"
#include "data/ShipTables.h"
#include "data/TableCatalog.h"
#include "data/TextTables.h"
#include "data/TutorialTables.h"
#include "data/WordsTables.h"
#include "player/PlayerSetting.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"

#include <functional>
#include <map>

namespace Norvik {
namespace {

using testsupport::TableTest;

// How much each table holds after its sample document loaded.
std::map<std::string, std::function<int()>> Holdings() {
    // Keys are the loaders' labels, and the counts are taken only when an entry is called, so the
    // map can be built before or after loading. Tables that hold a single text are compared with
    // the fallback they answer when empty ("unknown" or "null"). For term_of_use the two sizes are
    // multiplied, so the result is zero if either list is empty.
    return {
        {"info_term", [] { return InfoTermTable::GetValue("union") == "unknown" ? 0 : 1; }},
        {"info_abuse", [] { return static_cast<int>(InfoAbuseTable::Instance().Words().size()); }},
        {"term_of_use", [] { return static_cast<int>(TermOfUseTable::Instance().GetUserTerm().size() * TermOfUseTable::Instance().GetPersonalTerm().size()); }},
        {"maket_refuse", [] { return static_cast<int>(MaketRefuseTable::Instance().GetUserTerm().size()); }},
        {"aide_words", [] { return AideWordsTable::Instance().CountOfInfo(); }},
        {"hero_words", [] { return HeroWordsTable::Instance().CountOfInfo(); }},
        {"npc_words", [] { return NpcWordsTable::Instance().CountOfInfo(); }},
        {"prologue_word", [] { return PrologueTable::Instance().GetPrologue() == "null" ? 0 : 1; }},
        {"user_level", [] { return UserLevelTable::Instance().CountOfInfo(); }},
        {"user_level_unlock", [] { return static_cast<int>(UserLevelUnLockTable::Instance().GetInfoArray().size()); }},
        {"level_bonus", [] { return LevelBonusTable::Instance().CountOfInfo(); }},
        {"title", [] { return static_cast<int>(TitleTable::Instance().GetTypeList().size()); }},
        {"tutorial", [] { return TutorialTable::Instance().CountOfInfo(); }},
        {"tutorial_guide", [] { return TutorialGuideTable::Instance().CountOfInfo(); }},
        {"hero_name", [] { return HeroNameTable::Instance().CountOfInfo(); }},
        {"hero_profile", [] { return HeroProfileTable::Instance().CountOfInfo(); }},
        {"hero_level", [] { return HeroLevelTable::Instance().CountOfInfo(); }},
        {"hero_training", [] { return HeroTrainingTable::Instance().CountOfInfo(); }},
        {"hero_skill", [] { return HeroSkillTable::Instance().CountOfInfo(); }},
        {"hero_leaderskill", [] { return HeroLeaderSkillTable::Instance().CountOfInfo(); }},
        {"hero_ability", [] { return HeroAbilityTable::Instance().CountOfInfo(); }},
        {"hero_specials", [] { return HeroSpecialsTable::Instance().CountOfInfo(); }},
        {"hero_unique2", [] { return HeroUnique2Table::Instance().CountOfInfo(); }},
        {"gremlin_data", [] { return GremlinDataTable::Instance().CountOfInfo(); }},
        {"gremlin_option", [] { return GremlinOptionTable::Instance().CountOfInfo(); }},
        {"gremlin_specials", [] { return GremlinSpecialsTable::Instance().CountOfInfo(); }},
        {"gremlin_unique", [] { return GremlinUniqueTable::Instance().CountOfInfo(); }},
        {"ship_type", [] { return ShipTypeTable::Instance().CountOfInfo(); }},
        {"ship_data", [] { return ShipDataTable::Instance().CountOfInfo(); }},
        {"ship_armor", [] { return ShipArmorTable::Instance().CountOfInfo(); }},
        {"ship_engine", [] { return ShipEngineTable::Instance().CountOfInfo(); }},
        {"weapon_data", [] { return WeaponDataTable::Instance().CountOfInfo(); }},
        {"ship_device", [] { return ShipDeviceTable::Instance().CountOfInfo(); }},
        {"ship_formation", [] { return ShipFormationTable::Instance().CountOfInfo(); }},
        {"tech_reinforce", [] { return TechReinforceTable::Instance().CountOfInfo(); }},
        {"tech_research", [] { return TechResearchTable::Instance().CountOfInfo(); }},
        {"island_data", [] { return IslandDataTable::Instance().CountOfInfo(); }},
        {"island_building", [] { return IslandBuildingTable::Instance().CountOfInfo(); }},
        {"fleet_npc", [] { return FleetNpcTable::Instance().CountOfInfo(); }},
        {"campaign_npc", [] { return CampaignNpcTable::Instance().CountOfInfo(); }},
        {"bounty_npc", [] { return BountyNpcTable::Instance().CountOfInfo(); }},
        {"raid_npc", [] { return RaidNpcTable::Instance().CountOfInfo(); }},
        {"campaign", [] { return CampaignTable::Instance().CountOfInfo(); }},
        {"campaign_chapter", [] { return CampaignChapterTable::Instance().CountOfInfo(); }},
        {"item", [] { return ItemTable::Instance().CountOfInfo(); }},
        {"drop_event", [] { return DropEventTable::Instance().CountOfInfo(); }},
        {"shop", [] { return ShopTable::Instance().CountOfInfo(); }},
        {"mission_data", [] { return static_cast<int>(MissionDataTable::Instance().GetDayIds().size()); }},
        {"mission_dailybonus", [] { return MissionDailyBounsTable::Instance().CountOfInfo(); }},
    };
}

class TableLoad : public TableTest {};

TEST_F(TableLoad, EveryTableLoadsItsSampleDocumentsInBothLanguages) {
    for (const std::string lang : {"en", "ko"}) {
        SCOPED_TRACE(lang);
        // Without the reset, rows left by the English pass would satisfy the checks below even if
        // no Korean document loaded.
        SingletonRegistry::ResetAllForTests();
        UseContent(lang);
        engine::LogCapture log;
        std::vector<float> progress;
        bool done = false;
        // The outer lambda captures nothing and takes its targets as parameters. A coroutine's
        // parameters live in its frame, but captures live in the lambda object, which is gone once
        // this statement ends while the routine may still be suspended. The vector and the flag
        // are passed by reference and so must outlive the run.
        world.StartRoutine([](std::vector<float>& out, bool& finished) -> engine::Routine {
            engine::Routine load = DoLoadTables(AllTableLoaders(), [&out](float p) { out.push_back(p); });
        co_await std::move(load);
            finished = true;
        }(progress, done));
        // An assertion, because everything below reads tables and progress that are complete only
        // once the routine has ended.
        ASSERT_TRUE(world.RunUntil([&] { return done; }, 500));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warn, "")) << "a sample document did not load cleanly";

        const auto holdings = Holdings();
        const auto loaders = AllTableLoaders();
        // Pins the number of loaders. A new table needs this count raised, an entry in Holdings
        // and a sample document in both languages.
        EXPECT_EQ(loaders.size(), 49u);
        for (ISingletonTableLoader* loader : loaders) {
            SCOPED_TRACE(loader->GetLabel());
            auto it = holdings.find(loader->GetLabel());
            // Stops before the iterator is used, since a label without an entry would leave it at
            // end().
            ASSERT_NE(it, holdings.end()) << "no holding check for this table";
            EXPECT_GT(it->second(), 0);
        }
        ASSERT_FALSE(progress.empty());
        EXPECT_FLOAT_EQ(progress.back(), 100.0f);
        // Equal neighbours are allowed, because the same value can be reported twice, and the
        // small tolerance absorbs float rounding where one table's slice meets the next.
        for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1] - 1e-4f);
    }
}

TEST_F(TableLoad, DocumentsComeFromTheLanguageFolder) {
    struct Case {
        int language;
        // A language code without a folder of its own falls back to English, which is why the last
        // case expects the same name as the second.
        const char* name;
    } cases[] = {{ResourceText::kLanguageKorean, "로완"}, {ResourceText::kLanguageEnglish, "Rowan"}, {22 /* Japanese */, "Rowan"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        SingletonRegistry::ResetAllForTests();
        UseContent("en");
        // Overrides the language chosen by UseContent. It has to come before the load, because the
        // language decides which folder the document is read from.
        ResourceText::Instance().SetLanguage(c.language);
        Load(HeroNameTable::Instance());
        ASSERT_NE(HeroNameTable::Instance().GetInfoByheroId(1011), nullptr);
        EXPECT_EQ(HeroNameTable::Instance().GetInfoByheroId(1011)->heroname, c.name);
    }
}

TEST_F(TableLoad, TheSettingsRecordChoosesTheLanguageFolder) {
    // This test never calls SetLanguage. The reset drops any choice made earlier, so the folder
    // can only follow from the player's setting.
    SingletonRegistry::ResetAllForTests();
    ResourceText::Instance().SetDocumentSource(std::make_shared<FolderTableDocumentSource>(testsupport::ContentFolder()));
    Player::PlayerSetting::SetLang(ResourceText::kLanguageKorean);
    Load(HeroNameTable::Instance());
    ASSERT_NE(HeroNameTable::Instance().GetInfoByheroId(1011), nullptr);
    EXPECT_EQ(HeroNameTable::Instance().GetInfoByheroId(1011)->heroname, "로완");
}

TEST_F(TableLoad, ProgressStaysWithinTheGivenRange) {
    // A source whose load takes frames reports its fraction through the forwarder.
    class SlowLoad : public TableDocumentLoad {};
    class SlowSource : public TableDocumentSource {
    public:
        // Returns a load that is not finished yet and keeps a second reference to it, so the test
        // can move its progress and complete it by hand.
        std::shared_ptr<TableDocumentLoad> Load(const std::string&) override { return load = std::make_shared<SlowLoad>(); }
        std::shared_ptr<TableDocumentLoad> load;
    };
    auto source = std::make_shared<SlowSource>();
    ResourceText::Instance().SetDocumentSource(source);
    std::vector<float> reported;
    bool done = false;
    world.StartRoutine([](std::vector<float>& out, bool& finished) -> engine::Routine {
        engine::Routine load = ItemTable::Instance().DoLoad(20, 40, [&out](float p) { out.push_back(p); });
        co_await std::move(load);
        finished = true;
    }(reported, done));
    // One step lets the routine ask the source for its document; only then does source->load exist
    // to be driven.
    world.Step();
    ASSERT_TRUE(source->load);
    // A fraction f maps to 20 + f * 20 after being limited to 0..1: 0.5 gives 30, 1.7 gives 40 and
    // -0.3 gives 20. The reports may therefore move backwards if the source does; they only stay
    // inside the range.
    for (float f : {0.5f, 1.7f, -0.3f}) {
        source->load->SetProgress(f);
        world.Step();
    }
    source->load->Succeed(R"({"item_list":{"item_data":[{"id":1}]}})");
    ASSERT_TRUE(world.RunUntil([&] { return done; }, 10));
    // Only the last four reports are compared: one for each fraction and one for the end of the
    // load. Earlier reports are not counted, just checked against the range below.
    const std::vector<float> tail(reported.end() - 4, reported.end());
    EXPECT_FLOAT_EQ(tail[0], 30.0f);
    EXPECT_FLOAT_EQ(tail[1], 40.0f);
    EXPECT_FLOAT_EQ(tail[2], 20.0f);
    EXPECT_FLOAT_EQ(tail[3], 40.0f);
    for (float p : reported) {
        EXPECT_GE(p, 20.0f);
        EXPECT_LE(p, 40.0f);
    }
    EXPECT_EQ(ItemTable::Instance().CountOfInfo(), 1);
}

TEST_F(TableLoad, ALoadThatIsAlreadyDoneReportsNoProgress) {
    // A load that is done when it is first looked at fills the table but never calls the progress
    // callback. Whoever shows progress must therefore report the end of the range on its own.
    EXPECT_TRUE(Load(UserLevelTable::Instance(), 0, 50).empty());
    EXPECT_GT(UserLevelTable::Instance().CountOfInfo(), 0);
}

TEST_F(TableLoad, SlicesOfTheTableListCoverTheWholeRange) {
    UseMemory();
    std::vector<float> reported;
    bool done = false;
    world.StartRoutine([](std::vector<float>& out, bool& finished) -> engine::Routine {
        // Each of the three tables gets a third of 0..100, in list order. The unlock table is
        // last, so its own report falls on 100.
        std::vector<ISingletonTableLoader*> three = {&ItemTable::Instance(), &ShopTable::Instance(), &UserLevelUnLockTable::Instance()};
        engine::Routine load = DoLoadTables(std::move(three), [&out](float p) { out.push_back(p); });
        co_await std::move(load);
        finished = true;
    }(reported, done));
    ASSERT_TRUE(world.RunUntil([&] { return done; }, 20));
    // The two missing documents end at once; the unlock table reports its upper bound itself.
    ASSERT_EQ(reported.size(), 4u);
    EXPECT_NEAR(reported[0], 100.0f / 3, 1e-3);
    EXPECT_NEAR(reported[1], 200.0f / 3, 1e-3);
    EXPECT_FLOAT_EQ(reported[2], 100.0f);
    EXPECT_FLOAT_EQ(reported[3], 100.0f);
}

TEST_F(TableLoad, InstanceIsMadeOnceAndRowArraysAreCopies) {
    EXPECT_EQ(&ItemTable::Instance(), &ItemTable::Instance());
    Load(ItemTable::Instance());
    auto rows = ItemTable::Instance().GetInfoArray();
    const int count = ItemTable::Instance().CountOfInfo();
    // Clears only the caller's vector; the table must still count the same rows afterwards.
    rows.clear();
    EXPECT_EQ(ItemTable::Instance().CountOfInfo(), count);
    EXPECT_EQ(ItemTable::Instance().GetInfoByIndex(0)->id, 1);
    EXPECT_EQ(ItemTable::Instance().GetInfoByIndex(-1), nullptr);
    EXPECT_EQ(ItemTable::Instance().GetInfoByIndex(count), nullptr);
    // The copied array holds pointers to the table's own rows. Copying it does not copy the rows,
    // so a change made through one would show in the table.
    EXPECT_EQ(ItemTable::Instance().GetInfoByIndex(count - 1), ItemTable::Instance().GetInfoArray().back());
}

// A broken document never stops start-up: what can be read is kept, the rest keeps its defaults.
TEST_F(TableLoad, BrokenDocumentsKeepWhatCanBeKept) {
    const std::string good = R"({"level_data":{"level_info":[{"level":1,"exp":0,"up_exp":100},{"level":2,"exp":100,"up_exp":200}]}})";
    // A document that cannot be parsed, has the wrong root or has no array leaves the rows of the
    // earlier load untouched: two rows, up_exp 200. Once the array is readable the old rows are
    // replaced, so a null or mistyped up_exp ends at the default 0, not at the old 200. Entries
    // that are not objects are dropped, leaving one row with 7.
    struct Case {
        const char* name;
        std::string text;
        int expectedRows;      // after loading `good` first, then this
        int levelTwoUpExp;     // up_exp of the level 2 row afterwards
        // Null means that no log text is checked for the case; it does not demand a silent load.
        const char* logged;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2), 2, 200, "not valid JSON"},
        {"wrong root", R"({"levels":{"level_info":[]}})", 2, 200, "no object \"level_data\""},
        {"list not an array", R"({"level_data":{"level_info":{"level":3}}})", 2, 200, "expected array"},
        {"null fields", R"({"level_data":{"level_info":[{"level":1,"exp":null},{"level":2,"up_exp":null,"exp":5}]}})", 2, 0, nullptr},
        {"mistyped field", R"({"level_data":{"level_info":[{"level":1},{"level":2,"up_exp":"lots","exp":5}]}})", 2, 0, "level_info[1].up_exp"},
        {"null and odd rows", R"({"level_data":{"level_info":[null,{"level":2,"up_exp":7},5]}})", 1, 7, "not rows"},
        {"not a document", "", 2, 200, "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty table, so the two rows checked below come from the good
        // document and not from the case before.
        SingletonRegistry::ResetAllForTests();
        UseMemory();
        Doc("user_level", good);
        Load(UserLevelTable::Instance());
        ASSERT_EQ(UserLevelTable::Instance().CountOfInfo(), 2);
        Doc("user_level", c.text);
        // Made after the good document has loaded, so it collects only what the second load logs.
        engine::LogCapture log;
        Load(UserLevelTable::Instance());
        EXPECT_EQ(UserLevelTable::Instance().CountOfInfo(), c.expectedRows);
        const auto* two = UserLevelTable::Instance().GetInfoByLevel(2);
        ASSERT_NE(two, nullptr);
        EXPECT_EQ(two->up_exp, c.levelTwoUpExp);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, c.logged)) << "expected a log line with " << c.logged;
        }
    }
}

TEST_F(TableLoad, BackslashNInRowTextsBecomesALineBreak) {
    // The raw strings hold the text exactly as it stands in the JSON. Two backslashes and an n
    // reach the table as one backslash and an n, which it turns into a line feed, while a single
    // backslash and n is already a line feed after parsing. In the third case a backslash before
    // another letter must stay, so C:\temp is not altered.
    struct Case {
        const char* name;
        std::string desc;    // as the document writes it, JSON-escaped
        std::string shown;
    } cases[] = {
        {"one marker", R"(Training\\nbook)", "Training\nbook"},
        {"several, and a real line feed", R"(a\\nb\nc\\n)", "a\nb\nc\n"},
        {"another backslash stays", R"(C:\\temp)", "C:\\temp"},
        {"no marker", "plain", "plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SingletonRegistry::ResetAllForTests();
        UseMemory();
        // The text is put into the JSON unescaped, so a new case must already be written the way a
        // document would write it.
        Doc("item", R"({"item_list":{"item_data":[{"id":1,"name":"Book","desc":")" + c.desc + R"("}]}})");
        Load(ItemTable::Instance());
        const auto* row = ItemTable::Instance().GetInfoById(1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->desc, c.shown);
    }
    // The sample pack's rows, read as the screens read them.
    SingletonRegistry::ResetAllForTests();
    UseContent("en");
    Load(ItemTable::Instance());
    ASSERT_NE(ItemTable::Instance().GetInfoById(1), nullptr);
    EXPECT_EQ(ItemTable::Instance().GetInfoById(1)->desc, "Training\nbook");
}

TEST_F(TableLoad, StartUpGoesOnWhenEveryDocumentIsBroken) {
    auto& memory = UseMemory();
    // Writes under the full address, folder, language and extension included, because the memory
    // source is filled directly here. Every document is cut off inside an array.
    for (ISingletonTableLoader* t : AllTableLoaders()) memory.Set("Table/en/" + t->GetLabel() + ".json", "{\"broken\": [");
    std::vector<float> reported;
    bool done = false;
    world.StartRoutine([](std::vector<float>& out, bool& finished) -> engine::Routine {
        engine::Routine load = DoLoadTables(AllTableLoaders(), [&out](float p) { out.push_back(p); });
        co_await std::move(load);
        finished = true;
    }(reported, done));
    ASSERT_TRUE(world.RunUntil([&] { return done; }, 500));
    // Each failed table still uses up its share of the range, so a progress display reaches its
    // end even when nothing could be read.
    EXPECT_FLOAT_EQ(reported.back(), 100.0f);
    EXPECT_EQ(InfoTermTable::GetValue("union"), "unknown");
    EXPECT_EQ(ItemTable::Instance().CountOfInfo(), 0);
}

TEST_F(TableLoad, EachLoadFillsItsOwnResult) {
    auto& memory = UseMemory();
    memory.Set("Table/en/a.json", R"({"x":1})");
    // Each load gets a result object of its own. The routine takes the pointers by value, which
    // keeps both objects alive while it is suspended.
    auto first = std::make_shared<JsonDocumentResult>();
    auto second = std::make_shared<JsonDocumentResult>();
    bool done = false;
    world.StartRoutine([](std::shared_ptr<JsonDocumentResult> a, std::shared_ptr<JsonDocumentResult> b, bool& finished) -> engine::Routine {
        engine::Routine loadA = ResourceText::Instance().DoLoadJsonFromAddressables("a", "Table", false, nullptr, a);
        co_await std::move(loadA);
        engine::Routine loadMissing = ResourceText::Instance().DoLoadJsonFromAddressables("missing", "Table", false, nullptr, b);
        co_await std::move(loadMissing);
        finished = true;
    }(first, second, done));
    ASSERT_TRUE(world.RunUntil([&] { return done; }, 10));
    ASSERT_TRUE(first->HasValue());
    EXPECT_EQ(engine::json::GetInt(*first->value, "x"), 1);
    // The failed load must not pick up the value of the one before it. Its address is filled in
    // all the same, so a caller can tell which document was not found.
    EXPECT_FALSE(second->HasValue());
    EXPECT_EQ(second->address, "Table/en/missing.json");
}

TEST(ResourceTextPaths, BuildAddressesFromTheirParts) {
    // The two builders differ in the ending: the Addressables form carries the file extension, the
    // Resources form does not. When the last argument is true, the language folder is left out of
    // both.
    EXPECT_EQ(ResourceText::MakeFullPathAtAddressables("item", "json", "Table", "ko", false), "Table/ko/item.json");
    EXPECT_EQ(ResourceText::MakeFullPathAtAddressables("item", "json", "Table", "ko", true), "Table/item.json");
    EXPECT_EQ(ResourceText::MakeFullPathAtResources("info_basic", "Table", "en", false), "Table/en/info_basic");
    EXPECT_EQ(ResourceText::MakeFullPathAtResources("info_basic", "Table", "en", true), "Table/info_basic");
    EXPECT_EQ(ResourceText::LanguageFolderOf(ResourceText::kLanguageKorean), "ko");
    EXPECT_EQ(ResourceText::LanguageFolderOf(22), "en");
}

TEST(FolderTableDocumentSource, RefusesAddressesLeavingItsFolder) {
    FolderTableDocumentSource source(testsupport::ContentFolder());
    // Covers a leading parent step, one in the middle, a doubled slash and backslashes as
    // separators. A refusal is still a load object, already done and failed, so callers need no
    // extra null check for it.
    for (const char* address : {"../CMakeLists.txt", "Table/../../x.json", "Table//item.json", "", "Table\\en\\item.json"}) {
        SCOPED_TRACE(address);
        auto load = source.Load(address);
        EXPECT_TRUE(load->IsDone());
        EXPECT_FALSE(load->Succeeded());
    }
    // The counterpart to the refusals: the same item document opens when written with forward
    // slashes, so the backslash form fails because of its spelling and not for want of a file.
    EXPECT_TRUE(source.Load("Table/en/item.json")->Succeeded());
}

} // namespace
} // namespace Norvik

namespace Norvik {
namespace {

// Uses the same base fixture, but its test replaces the document source with one that reads
// through the engine's asset system.
class AssetTableLoad : public testsupport::TableTest {};

TEST_F(AssetTableLoad, TablesLoadThroughTheAssetSystemCatalogue) {
    auto& assets = world.Service<engine::AssetSystem>();
    engine::AssetSettings settings;
    settings.contentFolder = testsupport::ContentFolder();
    // The asset system has to know its content folder before any table asks it for a document.
    ASSERT_TRUE(assets.Configure(settings));
    ResourceText::Instance().SetDocumentSource(std::make_shared<AssetTableDocumentSource>(assets));
    for (const std::string lang : {"en", "ko"}) {
        SCOPED_TRACE(lang);
        ResourceText::Instance().SetLanguage(lang == "ko" ? ResourceText::kLanguageKorean : ResourceText::kLanguageEnglish);
        for (ISingletonTableLoader* t : AllTableLoaders()) {
            // These two are not looked up in the language folder. For term_of_use, the load after
            // the loop shows that its document can be reached.
            if (t->GetLabel() == "user_level_unlock" || t->GetLabel() == "term_of_use") continue;
            SCOPED_TRACE(t->GetLabel());
            EXPECT_TRUE(assets.Exists("Table/" + lang + "/" + t->GetLabel() + ".json"));
        }
        Load(ItemTable::Instance());
        // There is no reset between the languages, so the second pass also shows that loading
        // again replaces the English rows with Korean ones.
        EXPECT_EQ(ItemTable::Instance().GetInfoById(101)->name, lang == "en" ? "Gold booster" : "골드 부스터");
    }
    Load(TermOfUseTable::Instance());
    EXPECT_EQ(TermOfUseTable::Instance().GetPersonalTerm().size(), 1u);
    // Released once read, so nothing stays referenced.
    world.UnloadUnusedAssets();
    world.Step(2);
    // Read only after the unload request and two further steps. A reference still held by the
    // document source would keep its asset loaded and show up in this count.
    EXPECT_EQ(assets.LoadedAssetCount(), 0u);
}

} // namespace
} // namespace Norvik
