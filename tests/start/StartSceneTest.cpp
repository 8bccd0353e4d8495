/*
 * Boots the client from its first scene to the login scene against an in-process server and
 * compares the exact order of progress texts and HTTP requests and the files stored. A second boot
 * over the same folder shows what is reused, and a full sign-in checks the atlases loaded on the
 * way. The table step also runs alone, with a document source that notes each name it is asked
 * for, which ties every progress slice to its table. The last test covers comparing dotted
 * versions and finding one in a store page.
 */
#include "start/BootFixture.h"

#include "StandinServer.h"
#include "support/StandinWorld.h"

#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "data/AssetTableDocumentSource.h"
#include "data/ResourceText.h"
#include "core/ProgressBarAni.h"
#include "data/InfoTermTable.h"
#include "data/TextTables.h"
#include "network/HttpGet.h"
#include "start/PermissionCheck.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace boottest {
namespace {

using Norvik::SceneKind;
using Norvik::SceneLoader;

class StartSceneStandin : public BootTest {
protected:
    // The server is made after the base SetUp and dropped before the base TearDown, so it lives
    // wholly inside the base fixture, whose m_dir holds its data and content folders.
    void SetUp() override {
        BootTest::SetUp();
        standin::StandinConfig config;
        config.passwordCost = standin::StandinPasswordCost::Minimum();
        // Port 0 lets the system pick a free port, so runs side by side do not collide; the real
        // number is read back from the server below.
        config.port = 0;
        config.worldFolder = standin::SampleWorldFolder();
        config.dataFolder = m_dir / "standin";
        config.contentFolder = m_dir / "served";
        server = std::make_unique<standin::StandinServer>(config);
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown.
        ASSERT_TRUE(server->IsListening()) << server->Error();
        Norvik::Network::HttpUrlInfo::SetHost("127.0.0.1");
        Norvik::Network::HttpUrlInfo::SetPort(server->Port());
    }
    void TearDown() override {
        server.reset();
        BootTest::TearDown();
    }

    // Gives the log lines that do not start with a space, such as "POST /info", in the order
    // logged. They count from the server's start, so a test with two boots has to cut off the
    // first one's share.
    std::vector<std::string> HttpRequests() const {
        std::vector<std::string> out;
        for (auto& line : server->Service().RequestLog())
            if (!line.starts_with(" ")) out.push_back(line);
        return out;
    }

    std::unique_ptr<standin::StandinServer> server;
};

TEST_F(StartSceneStandin, BootsFromTheStartSceneToTheActiveLoginScene) {
    const std::string atlas(3000, 'a');
    MakePack({{"atlas_common.txt", "Atlas", atlas, ""}}, server->Service().BaseUrl() + "/content");
    Boot();
    // The check phases fill on their own; their names show before the prompt.
    std::vector<std::string> checks;
    // The condition also records: it is called again and again while the boot runs and adds a
    // phase only when it differs from the last one noted. A phase that lasts many calls thus gives
    // one entry.
    ASSERT_TRUE(Pump([&] {
        auto* bar = Norvik::ProgressBarAni::Instance();
        const std::string now = bar ? bar->ModeName() + ":" + bar->TargetName : std::string();
        if (bar && bar->IsSimulating() && (checks.empty() || checks.back() != now)) checks.push_back(now);
        return ShownDialog() != nullptr;
    }));
    EXPECT_EQ(checks, (std::vector<std::string>{"checking:ServerStatus", "checking:AppVersion", "checking:UpdateContents"}));

    // Missing terms files and the remote atlas make a download, so the prompt asks first.
    ASSERT_TRUE(WaitForDialog());
    auto* dialog = ShownDialog();
    // The yes button tells this prompt from the failure dialogs, which are answered with OK.
    ASSERT_NE(dialog->BtnYes(), nullptr);
    const auto terms = Norvik::Network::HttpServerInfo::Instance().GetDownloadContents();
    // The English reader's copies only: the Korean terms of service is not fetched.
    ASSERT_EQ(terms.size(), 2u);
    // The size in the prompt covers both kinds of download: the 3000 bytes of the atlas plus the
    // length of each terms file, known by now although no file has been fetched.
    int64_t total = static_cast<int64_t>(atlas.size());
    for (const auto& t : terms) total += t.filesize;
    EXPECT_EQ(dialog->NoteLabel()->text(), engine::text::Format(Basic("msg_update4"), Norvik::HelperNumber::ToFileSizeShort(total)));
    ASSERT_TRUE(engine::testing::Click(*dialog->BtnYes()));

    // Every text the bar shows on the way, without its percent.
    std::vector<std::string> shown;
    auto* barText = engine::testing::FindByName(World(), "ProgressBar")->GetComponentInChildren<engine::Text>(true);
    ASSERT_TRUE(Pump([&] {
        std::string text = barText->text();
        // Cuts at the last " ...", so "download:[1/2] info ..." with any percent after it becomes
        // "download:[1/2] info". Without this each new percent would count as a new text. Where
        // the mark is missing, rfind gives npos and substr keeps the whole text.
        text = text.substr(0, text.rfind(" ..."));
        if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        // An active login scene is not yet the end, as the start scene may still be loaded beside
        // it; the checks below need it gone.
        return LoginActive() && !SceneLoader::IsLoaded(SceneKind::Start);
    }));
    // The last check's text stays until the first download reports; the labels without content report nothing.
    EXPECT_EQ(shown, (std::vector<std::string>{"checking:UpdateContents", "download:[1/2] info", "download:[2/2] info",
                                               "download:[2/6] content", "loading:[1/4] content", "loading:[2/4] content",
                                               "loading:[3/4] content", "loading:[4/4] content"}));
    EXPECT_FALSE(Quit());
    EXPECT_TRUE(SceneLoader::IsLoaded(SceneKind::Game));
    ASSERT_NE(World().FindObjectOfType<Norvik::Start::LoginScene>(), nullptr);

    // Terms by ascending number: sizes first, then the files, then the content label.
    EXPECT_EQ(HttpRequests(), (std::vector<std::string>{
                                  "POST /info",
                                  "HEAD /terms/en/terms_of_service.txt",
                                  "HEAD /terms/en/privacy_policy.txt",
                                  "GET /terms/en/terms_of_service.txt",
                                  "GET /terms/en/privacy_policy.txt",
                                  "GET /content/atlas_common.txt",
                              }));
    EXPECT_TRUE(fs::is_regular_file(m_dir / "data" / "en" / "privacy_policy.txt"));
    EXPECT_TRUE(fs::is_regular_file(m_dir / "data" / "en" / "terms_of_service.txt"));
    EXPECT_FALSE(fs::exists(m_dir / "data" / "ko")) << "the Korean copy is not for an English reader";
    EXPECT_TRUE(fs::is_regular_file(m_dir / "cache" / "atlas_common.txt"));
    EXPECT_EQ(Norvik::InfoTermTable::GetValue("button_hero"), "Hero");
    EXPECT_TRUE(Norvik::Network::HttpGet::IsInit());
    EXPECT_FALSE(Norvik::PermissionCheck::IsFirst());
    auto* bar = Norvik::ProgressBarAni::Instance();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(World().FindObjectOfType<Norvik::ProgressBarAni>());   // closed: its object is hidden
    // One event of this name is enough; its place among the others is not checked.
    bool confirmed = false;
    for (const auto& e : analytics->Events()) confirmed |= e.name == "start_download_confirm";
    EXPECT_TRUE(confirmed);
}

TEST_F(StartSceneStandin, SecondBootFindsEverythingStoredAndAsksNothing) {
    MakePack({{"atlas_common.txt", "Atlas", std::string(100, 'b'), ""}}, server->Service().BaseUrl() + "/content");
    Boot();
    ASSERT_TRUE(WaitForDialog());
    engine::testing::Click(*ShownDialog()->BtnYes());
    ASSERT_TRUE(Pump([&] { return LoginActive(); }));

    // A new run of the client over the same data folder: stored files of the right length are kept.
    Norvik::SingletonRegistry::ResetAllForTests();
    World().Scenes().LoadScene("Start");
    // The log still holds the first boot's requests, so its length marks where the second boot
    // begins. It is taken before Pump runs, which puts the new POST /info after the mark.
    const size_t before = HttpRequests().size();
    ASSERT_TRUE(Pump([&] { return LoginActive() && !SceneLoader::IsLoaded(SceneKind::Start); }));
    EXPECT_EQ(ShownDialog(), nullptr);
    auto after = HttpRequests();
    after.erase(after.begin(), after.begin() + static_cast<long>(before));
    // The two HEADs go out again, because the length to compare a stored file with comes from the
    // server. The stored atlas causes no request at all.
    EXPECT_EQ(after, (std::vector<std::string>{"POST /info", "HEAD /terms/en/terms_of_service.txt", "HEAD /terms/en/privacy_policy.txt"}));
}

// The sample pack carries every atlas the start-up preloads, so the boot loads each without a warning and
// the pictures the screens name by id are there.
TEST_F(StandinWorldTest, BootLoadsEverySampleAtlas) {
    // The capture has to exist before SignInToLobby, during which the boot logs. The checks below
    // look for the absence of message parts, so these must follow the wording of the code that
    // logs them.
    engine::LogCapture log;
    SignInToLobby();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warn, "as atlas failed"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warn, "did not load"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warn, "no entry carries it")) << "every label the boot sizes is in the pack";
    // Each language's worded picture atlas is there for the screens that swap in worded pictures.
    for (const char* key : {"localization/en[localization_en]", "localization/ko[localization_ko]"}) {
        SCOPED_TRACE(key);
        auto sprite = engine::AssetSystem::Get().LoadAssetAsync<engine::Sprite>(key);
        ASSERT_TRUE(Pump([&] { return sprite.IsDone(); }));
        // IsDone also holds for a load that failed, so success is checked apart.
        EXPECT_TRUE(sprite.Succeeded());
        engine::AssetSystem::Get().Release(sprite);
    }
    auto* atlas = Norvik::ResourceAtlas::Instance();
    ASSERT_NE(atlas, nullptr);
    // Walks the class's own list of names, so an atlas added there is checked here without a
    // change.
    for (const char* name : Norvik::ResourceAtlas::AtlasNames()) {
        SCOPED_TRACE(name);
        auto* holder = atlas->FindHolder(name);
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(holder->IsLoaded());
    }
    EXPECT_TRUE(atlas->ExitsHero(1011));
    EXPECT_TRUE(atlas->GetItem(1).has_value());
    EXPECT_TRUE(atlas->GetGremlinGrade(3).has_value());
    EXPECT_TRUE(atlas->GetFleetSmall(1101, 2).has_value());
    EXPECT_TRUE(atlas->GetNpcHero(801).has_value());
    auto grade = atlas->GetIslandGrade(7);
    ASSERT_TRUE(grade.has_value());
    EXPECT_EQ(grade->size, (engine::Vector2{96, 96}));
    EXPECT_EQ(grade->texturePage, 0);
}

} // namespace
} // namespace boottest

namespace boottest {
namespace {

// Carries the coroutine of the table test, since the object with the StartScene component is
// switched off.
class Runner : public engine::Behaviour {};

// The pack's documents, with the name of each one asked for ("aide_words" for "Table/en/aide_words.json").
class NamingDocumentSource : public Norvik::TableDocumentSource {
public:
    explicit NamingDocumentSource(std::shared_ptr<Norvik::TableDocumentSource> inner) : m_inner(std::move(inner)) {}
    // Notes the name before passing the call on, so the list follows the order of asking, not of
    // finishing. The result is the inner source's own.
    std::shared_ptr<Norvik::TableDocumentLoad> Load(const std::string& address) override {
        asked.push_back(fs::path(address).stem().string());
        return m_inner->Load(address);
    }
    // Grows through the whole run; the test finds the slices in it by index.
    std::vector<std::string> asked;

private:
    std::shared_ptr<Norvik::TableDocumentSource> m_inner;
};

TEST_F(BootTest, TablesLoadInTheirFixedOrderEachWithinItsSlice) {
    MakePack({}, "");
    auto documents = std::make_shared<NamingDocumentSource>(std::make_shared<Norvik::AssetTableDocumentSource>(engine::AssetSystem::Get()));
    // Has to be in place before the table step starts, or its first documents would not be noted.
    Norvik::ResourceText::Instance().SetDocumentSource(documents);
    engine::SceneRegistry::Register("TableSlices", [](engine::Scene&) {});
    auto* scene = World().Scenes().LoadScene("TableSlices");
    auto& holder = scene->CreateObject("StartScene");
    holder.SetActive(false);   // its boot stays off; only the table step runs
    // Added only after the object was switched off, since on an active object the component could
    // begin its boot.
    auto& start = holder.AddComponent<Norvik::StartScene>();
    auto& runner = scene->CreateObject("Runner").AddComponent<Runner>();
    std::vector<float> bounds;
    // The first document asked for in each slice names the table that fills it.
    std::vector<std::string> sliceTables;
    size_t askedBefore = 0;
    bool done = false;
    // The lambda is kept in a variable because a coroutine reaches its captures through the
    // closure object, which must outlive the routine; a temporary would be gone at the first
    // suspension. The locals it refers to stay alive as well, since Pump runs until done is set.
    auto load = [&]() -> engine::Routine {
        // The callback comes at the end of a slice, with the percentage reached, when that slice's
        // documents have already been asked for.
        engine::Routine tables = start.DoLoadTables([&](float upper) {
            bounds.push_back(upper);
            sliceTables.push_back(documents->asked.size() > askedBefore ? documents->asked[askedBefore] : "<none>");
            askedBefore = documents->asked.size();
        });
        co_await std::move(tables);
        done = true;
    };
    runner.StartRoutine(load());
    ASSERT_TRUE(Pump([&] { return done; }));
    // Stops the test on a wrong count, before back() and the comparisons by index. Each of the 49
    // slices is 100/49 wide, so the bounds run 2.04, 4.08 and so on, within rounding. The last is
    // left out of the loop because it must be exactly 100, or the bar would end short of full.
    ASSERT_EQ(bounds.size(), 49u);
    for (size_t i = 0; i + 1 < bounds.size(); ++i) EXPECT_NEAR(bounds[i], 100.0f / 49.0f * static_cast<float>(i + 1), 1e-3f) << i;
    EXPECT_EQ(bounds.back(), 100.0f);
    // The terms of use read "user_datas" first; the level unlocks are built in and read no document.
    const std::vector<std::string> order = {
        "aide_words",     "bounty_npc",     "campaign_chapter", "campaign_npc",      "campaign",       "drop_event",     "fleet_npc",
        "gremlin_data",   "gremlin_option", "gremlin_unique",   "gremlin_specials",  "hero_ability",   "hero_leaderskill", "hero_level",
        "hero_name",      "hero_profile",   "hero_skill",       "hero_training",     "hero_unique2",   "hero_words",     "hero_specials",
        "item",           "info_abuse",     "info_term",        "island_building",   "island_data",    "level_bonus",    "mission_dailybonus",
        "mission_data",   "npc_words",      "prologue_word",    "ship_armor",        "ship_data",      "ship_device",    "ship_engine",
        "ship_formation", "ship_type",      "shop",             "tech_reinforce",    "tech_research",  "user_datas",     "title",
        "tutorial_guide", "tutorial",       "user_level",       "<none>",            "weapon_data",    "maket_refuse",   "raid_npc",
    };
    // The loop below indexes both lists by the same number, so their lengths must agree first.
    ASSERT_EQ(sliceTables.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(sliceTables[i], order[i]) << "slice " << i;
    EXPECT_EQ(Norvik::InfoTermTable::GetValue("button_hero"), "Hero");
}

TEST(DottedVersion, ComparesComponentByComponentWithMissingOnesLower) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // 1.10.0 above 1.9.9 shows that components compare as numbers: as text, "10" would come before
    // "9".
    const std::vector<Case> cases = {
        {"1.0.0", "1.0.0", 0}, {"1.0.0", "1.0.1", -1}, {"1.10.0", "1.9.9", 1}, {"1.0", "1.0.0", -1}, {"2.0.0.1", "2.0.0", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        // The results must be exactly -1, 0 or 1, not just of the right sign. Both texts are
        // dereferenced unchecked, so each one in the list has to be a version that Parse accepts.
        EXPECT_EQ(Norvik::DottedVersion::Compare(*Norvik::DottedVersion::Parse(c.a), *Norvik::DottedVersion::Parse(c.b)), c.expected);
    }
    // Two to four components parse, as the cases above show; one or five do not, nor does an
    // empty, lettered or negative one.
    for (const char* bad : {"", "1", "1..2", "1.a.0", "1.0.0.0.0", "-1.0"}) EXPECT_FALSE(Norvik::DottedVersion::Parse(bad)) << bad;
    EXPECT_EQ(Norvik::StartScene::FindStoreVersion(R"(<div><span class="htlgb">12.3.456</span>)"), "12.3.456");
    // A last component of three digits is found, as in 12.3.456 above, but with four digits the
    // whole version is passed over and not shortened to 1.2.345.
    EXPECT_EQ(Norvik::StartScene::FindStoreVersion(R"(<span class="htlgb">1.2.3456<)"), std::nullopt);
}

} // namespace
} // namespace boottest
