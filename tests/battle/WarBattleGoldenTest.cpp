// Golden replays: every recorded battle of the stand-in (tools/standin/world/battles/*.json) and the
// opening battle of the sample pack, played headless through the whole battle scene on the manual clock
// (frames of 1/60 s, random seed 42, the built-in zoom and wait lengths), written as a text trace of what
// the replay did: turns, fleet moves, each fleet's changes (ships, reload and the one-shot triggers the
// players raise), the event bus, the battle log (the players, cut-ins and markers speak there), the end
// and the next scene. Each trace is compared with tests/battle/golden/<name>.txt.
//
// Regenerate every golden file after a deliberate change of the replay with
//     NORVIK_UPDATE_GOLDEN=1 build/dev/tests/battle_tests --gtest_filter='WarBattleGolden*'
// and review the diff.
#include "StandinService.h"
#include "battle/FxDamagePoint.h"
#include "battle/IWarBattleResultWindow.h"
#include "battle/WarBattle.h"
#include "battle/WarBattleFleetOwn.h"
#include "battle/WarBattleHud.h"
#include "battle/WarBattleInfo.h"
#include "tutorial/DialogTalk.h"
#include "battle/WarBattleEvent.h"
#include "battle/WarBattleMap.h"
#include "battle/WarBattlePrologue.h"
#include "battle/WarBattleScene.h"
#include "core/SceneKind.h"
#include "core/SingletonRegistry.h"
#include "data/CampaignTables.h"
#include "data/ResourceText.h"
#include "data/ShipFormationTable.h"
#include "player/PlayerSelect.h"
#include "player/PlayerWarBattle.h"
#include "player/PlayerWarSituation.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/fs/Files.h"
#include "engine/input/Screen.h"
#include "engine/json/Json.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Graphic.h"
#include "support/SourceTree.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace battletest {
namespace {

namespace fs = std::filesystem;
using namespace Norvik;
using namespace Norvik::War;
using Player::PlayerWarBattle;

const fs::path kSource = ::testsupport::SourceDir();
constexpr float kFrame = 1.0f / 60;
// Upper bound in game seconds. A replay that does not reach its end by then stops with an end line
// of "never" or "none".
constexpr double kMaxSeconds = 600;

// An ASSERT leaves this function, not its caller, so after a failed load Replay runs on with the
// test already marked as failed.
template <class Table> void LoadTable(const char* label) {
    JsonDocumentResult doc;
    doc.address = label;
    const auto text = engine::fs::ReadAll(kSource / "content" / "Table" / "en" / (std::string(label) + ".json"));
    ASSERT_TRUE(text) << label;
    doc.value = engine::json::Parse(*text).value();
    ASSERT_TRUE(Table::Instance().ApplyDocument(doc)) << label;
}

// Picks the header that fits a record's battle type; a type outside the four named cases is passed
// through as a race kind. The ids are constants, so they are the same for every record of a kind.
Player::PlayerWarSituationHeader HeaderOf(int battleType) {
    using K = Player::PlayerWarKind;
    using H = Player::PlayerWarSituationHeader;
    switch (static_cast<K>(battleType)) {
    case K::Campaign: return H::CreateForCampaign(100);
    case K::Bounty: return H::CreateForBounty(8001);
    case K::Raid: return H::CreateForRaid(7);
    case K::Replay: return H::CreateForReplay(1, 0);
    default: return H::CreateForRace(static_cast<K>(battleType), 0, 7);
    }
}

// Writes down what the replay does, frame by frame.
class Recorder : public IWarBattleEvent {
public:
    // One list takes everything: bus events and subscriptions append while the world steps, and
    // Frame appends what it polls afterwards, so the order of lines is the order of observation.
    std::vector<std::string> lines;

    // Eight columns of time and one space, so the text begins at index 9: 12.5 is written as
    // 12.500 with two spaces before it. Lines below cuts at these positions, and the width holds
    // for times under 10000 seconds.
    void Add(const std::string& what) { lines.push_back(fmt::format("{:8.3f} {}", engine::Time::time(), what)); }

    // Called for the listed fleets on every frame; the set of pointers already seen keeps it to
    // one subscription per fleet. An entry still without a value is not put into the set, so the
    // next frame tries it again.
    void Watch(const PlayerWarBattle::RxFleetPtr& rx) {
        if (!rx || !rx->Value() || m_watched.count(rx.get())) return;
        m_watched.insert(rx.get());
        const std::int64_t id = rx->Value()->fleetId;
        m_subs.push_back(rx->Subscribe([this, id](const PlayerWarBattle::FleetPtr& f) {
            if (f) OnFleet(id, *f);
        }));
    }
    // Subscribed once for the whole replay; a current turn of 0 or less writes nothing.
    void WatchTurns() {
        m_subs.push_back(PlayerWarBattle::Instance().RxTurnInfo().Subscribe([this](const PlayerWarBattle::TurnInfoPtr& info) {
            if (info && info->current > 0) Add(fmt::format("turn {} distance {}", info->current, info->distance));
        }));
    }
    // The opening battle's cover, narration and talk, as they show and hide.
    void Parts(const WarBattlePrologue* opening) {
        if (!opening) return;
        // The order must match the names below. A missing part counts as hidden, and since m_parts
        // starts out false, a part that is hidden from the beginning writes no line.
        const bool shown[] = {opening->m_background.Get() && opening->m_background->gameObject().activeSelf(),
                              opening->m_narrationRoot.Get() && opening->m_narrationRoot->activeSelf(),
                              opening->m_dlgTalk.Get() && opening->m_dlgTalk->IsShow()};
        static const char* names[] = {"cover", "narration", "talk"};
        for (int i = 0; i < 3; ++i) {
            if (shown[i] != m_parts[i]) Add(fmt::format("{} {}", names[i], shown[i] ? "shown" : "hidden"));
            m_parts[i] = shown[i];
        }
    }
    // Polls after a step what is not reported by callback. The sequence here (new fleets,
    // movement, HUD, numbers, log) fixes the order of lines that share a frame, so rearranging it
    // changes the golden files even though the replay is the same.
    void Frame(const WarBattleScene* scene, const engine::LogCapture& log) {
        for (const auto* list : {&PlayerWarBattle::Instance().MyRxFleetList(), &PlayerWarBattle::Instance().EnemyRxFleetList()})
            for (const auto& rx : *list) Watch(rx);
        if (const auto* map = scene ? scene->m_map.Get() : nullptr) {
            int moving = 0;
            for (const auto* list : {&map->MyFleetList(), &map->EnemyFleetList()})
                for (const auto& f : *list)
                    if (f.Get() && f->IsMoving()) ++moving;
            // The count is traced, not the fleets: two fleets setting off in one frame give
            // "fleets moving 2", while one stopping as another starts gives no line.
            if (moving != m_moving) Add(fmt::format("fleets moving {}", moving));
            m_moving = moving;
        }
        if (scene) Hud(*scene);
        // Every damage or heal number as it comes out of the pool.
        for (auto* number : engine::World::Current()->FindObjectsOfType<FxDamagePoint>(true)) {
            auto* text = number->m_point.Get();
            const bool out = number->gameObject().activeInHierarchy();
            // Starts as false for a number not seen before, so the first frame in which it is
            // active counts as coming out. Inactive objects are searched too; otherwise its return
            // to the pool would go unnoticed and its next use would not be written.
            auto& was = m_numbers[number];
            if (out && !was && text) Add("number " + text->text);
            was = out;
        }
        const auto all = log.Lines();
        // The index carries on from the previous frame. On the first frame it is 0, so messages
        // captured while the scene was loading are written then, under that frame's time.
        for (std::size_t i = m_logSeen; i < all.size(); ++i) {
            const auto& m = all[i].message;
            // The effects pool's timed returns are left out: one line per pooled object says nothing here.
            if (all[i].area == "battle" && m.rfind("Timer[", 0) != 0 && m.rfind("F2DDespawn.", 0) != 0) Add("log " + m);
        }
        m_logSeen = all.size();
    }

    // The HUD as the player sees it: the banner, the info bar's totals and each card's ship gauge and
    // loss marker.
    void Hud(const WarBattleScene& scene) {
        auto* battle = scene.m_battle.Get();
        auto* hud = battle ? battle->Hud() : nullptr;
        if (!hud) return;
        // Writes a key when its value differs from the last one. An unseen key starts as an empty
        // string, so the banner's first state gets a line even when it is hidden.
        auto state = [this](const std::string& key, const std::string& value) {
            auto& last = m_hud[key];
            if (value != last) Add(key + " " + value);
            last = value;
        };
        const auto* banner = hud->BattleStart();
        state("banner", banner && banner->gameObject().activeInHierarchy() ? "shown" : "hidden");
        if (auto* view = hud->InfoView()) {
            auto text = [](const engine::Text* t) { return t ? t->text() : std::string(); };
            // The totals count over a second: written once they have held for half a second.
            const std::string info = text(view->m_my.fleetAmount.Get()) + " : " + text(view->m_enemy.fleetAmount.Get());
            // Counts frames without a change: a new text sets it to 0, and the 30th equal frame
            // after that, 30/60 = 0.5 s, writes it. Testing for exactly 30 makes one attempt per
            // hold; a text that changes sooner starts the count again.
            m_infoHeld = info == m_infoPending ? m_infoHeld + 1 : 0;
            m_infoPending = info;
            if (m_infoHeld == 30) state("info", info);
        }
        for (auto* own : {hud->MyHeroOwn(), hud->EnemyHeroOwn()}) {
            if (!own) continue;
            // Five card slots a side; an empty slot or a card without a fleet is passed over.
            for (int i = 0; i < 5; ++i) {
                auto* one = own->GetOne(i);
                auto* view = one ? one->View() : nullptr;
                if (!view || !one->Fleet()) continue;
                const auto* gauge = view->m_shipGageCur.Get();
                // The dead-hero marker as the player sees it: the darkened portrait on the card.
                const auto* dead = view->m_heroIconDead.Get();
                // Two decimals set how finely the gauge is traced: 7 of 12 reads 0.58, and a
                // moving bar writes a line whenever a frame ends on another hundredth. A missing
                // gauge reads 0.00.
                state(fmt::format("card {}", one->Fleet()->fleetId),
                      fmt::format("gauge {:.2f}{}", gauge ? gauge->fillAmount() : 0.f, dead && dead->gameObject().activeInHierarchy() ? " dead" : ""));
            }
        }
    }

    // The bus handlers write without filtering, so an event raised twice gives two lines.
    void OnBattleEvent_DestroyShips(std::int64_t id, int value) override { Add(fmt::format("bus destroy {} {}", id, value)); }
    void OnBattleEvent_DestroyAllShips(std::int64_t id) override { Add(fmt::format("bus destroy-all {}", id)); }
    void OnBattleEvent_ReviveShips(std::int64_t id, int value) override { Add(fmt::format("bus revive {} {}", id, value)); }
    void OnBattleEvent_Damage(std::int64_t id, std::int64_t value) override { Add(fmt::format("bus damage {} {}", id, value)); }
    void OnBattleEvent_Miss(std::int64_t id) override { Add(fmt::format("bus miss {}", id)); }
    void OnBattleEvent_Buff(std::int64_t id, std::int64_t value, int skill) override { Add(fmt::format("bus buff {} {} skill {}", id, value, skill)); }
    void OnBattleEvent_Debuff(std::int64_t id, std::int64_t value, int skill) override {
        Add(fmt::format("bus debuff {} {} skill {}", id, value, skill));
    }
    void OnBattleEvent_CastSkill(std::int64_t id, int skill, int level) override { Add(fmt::format("bus cast {} skill {} level {}", id, skill, level)); }
    void OnBattleEvent_Reload(std::int64_t id) override { Add(fmt::format("bus reload {}", id)); }

private:
    // Runs on a watched fleet's notifications. A state equal to the last one is dropped unless a
    // trigger is up, so two misses in a row still give two lines. With 3 of 5 ships, reload 1 of
    // 2, buff type 5 twice and the damage trigger, fleet 7 reads "fleet 7 ships 3/5 reload 1/2
    // buffs [5 5] | damage".
    void OnFleet(std::int64_t id, const Player::PlayerWarBattleFleet& f) {
        std::string flags;
        auto flag = [&flags](bool on, const char* name) {
            if (on) flags += std::string(" ") + name;
        };
        flag(f.local_trigger_damage, "damage");
        flag(f.local_trigger_miss, "miss");
        flag(f.local_trigger_destory, "destroy");
        flag(f.local_trigger_destory_all, "destroy-all");
        flag(f.local_trigger_revive, "revive");
        flag(f.local_trigger_reload, "reload");
        flag(f.local_trigger_buff, "buff");
        flag(f.local_trigger_skill, "skill");
        std::string buffs;
        for (int b : f.local_buff_type_list) buffs += " " + std::to_string(b);
        // Every entry in buffs has a space before it, and substr(1) drops the first. The empty
        // case is split off because substr(1) on an empty string throws.
        const std::string state = fmt::format("ships {}/{} reload {}/{} buffs [{}]", f.shipNumber, f.local_ship_max, f.reloadCur, f.reloadMax,
                                              buffs.empty() ? "" : buffs.substr(1));
        auto& last = m_state[id];
        if (state == last && flags.empty()) return;
        last = state;
        Add(fmt::format("fleet {} {}{}", id, state, flags.empty() ? "" : " |" + flags));
    }

    std::set<const void*> m_watched;
    std::map<std::int64_t, std::string> m_state;
    // The callbacks capture this, so a recorder must not be moved or copied while they live.
    std::vector<engine::Subscription> m_subs;
    int m_moving = 0;
    bool m_parts[3] = {false, false, false};
    std::size_t m_logSeen = 0;
    std::map<const void*, bool> m_numbers;
    std::map<std::string, std::string> m_hud;
    std::string m_infoPending;
    int m_infoHeld = 0;
};

struct GoldenCase {
    // Serves both as the test's name and as the stem of the golden file.
    std::string name;
    fs::path record;   // empty: the opening battle of the sample pack
};

std::vector<GoldenCase> Cases() {
    std::vector<GoldenCase> out;
    // Directory iteration has no fixed order, hence the sort below; the prologue is added after it
    // and so stays last.
    for (const auto& entry : fs::directory_iterator(standin::SampleWorldFolder() / "battles"))
        if (entry.path().extension() == ".json") out.push_back({"battle_" + entry.path().stem().string(), entry.path()});
    std::sort(out.begin(), out.end(), [](const GoldenCase& a, const GoldenCase& b) { return a.name < b.name; });
    out.push_back({"prologue", {}});
    return out;
}

// Plays one case from reset singletons to its end and returns the trace; the second reset keeps
// the next case independent of this one. The order inside counts: tables and record first, then
// the turn subscription, then the scene, and the bus listener last, because it needs what the
// scene builds.
std::string Replay(const GoldenCase& c) {
    SingletonRegistry::ResetAllForTests();
    engine::testing::TestWorld world{kFrame};
    // Seeded before the scene loads, so that random choices made while building it repeat as well.
    engine::Random::InitState(42);
    engine::Time::SetTimeScale(1);
    world.Service<engine::Screen>().SetSize(1920, 1080);
    const auto level = engine::Log::GetLevel();
    // Lets debug messages through to the capture, which feeds the trace's log lines.
    engine::Log::SetLevel(engine::LogLevel::Debug);
    engine::LogCapture log;
    LoadTable<ShipFormationTable>("ship_formation");
    Recorder recorder;
    const bool prologue = c.record.empty();
    // The sample pack: skill data, cut-ins, weapon settings and effect templates.
    EXPECT_TRUE(engine::AssetSystem::Get().Configure({kSource / "content", fs::temp_directory_path() / "norvik-golden-cache", "", {}}));
    if (prologue) {
        LoadTable<CampaignChapterTable>("campaign_chapter");
        LoadTable<CampaignTable>("campaign");
        Player::PlayerSelect::Instance().SetPrologueActive(true);
        Player::PlayerSelect::Instance().SetPrologueEmpire(EmpireSideKind::Arvon);
    } else {
        const auto parsed = engine::json::Parse(engine::fs::ReadAll(c.record).value_or(""));
        EXPECT_TRUE(parsed.has_value()) << c.record;
        // Without a parsed record there is nothing to play; the empty trace returned here fails
        // the first check of ReplaysAsRecorded.
        if (!parsed) return {};
        EXPECT_TRUE(PlayerWarBattle::Instance().ApplyBattleReply(*parsed)) << c.record;
        // battle_type comes from the reply just applied, so the header has to be set after it.
        Player::PlayerWarSituation::Instance().SetHeader(HeaderOf(PlayerWarBattle::Instance().battle_type));
    }
    // Done before the scene exists, so a turn set while it is being built is caught. Fleets are
    // picked up later, from the first Frame on.
    recorder.WatchTurns();
    const std::string sceneName = SceneKindUtil::ToName(SceneKind::WarBattle);
    engine::SceneRegistry::Register(sceneName, &WarBattleScene::Build);
    world.Scenes().LoadScene(sceneName);
    // Has to follow the load: registering while no bus exists has no effect.
    WarBattleEvent::AddListener(&recorder);
    auto* scene = world.FindObjectOfType<WarBattleScene>();
    auto* opening = world.FindObjectOfType<WarBattlePrologue>();
    // Stays at -1 while the battle runs. At the end it becomes 5 and drops by one per frame, so
    // five more frames are played and recorded after the one that ended it, and late lines still
    // reach the trace.
    int settle = -1;
    while (engine::Time::time() < kMaxSeconds) {
        world.Step();
        recorder.Frame(scene, log);
        if (prologue) recorder.Parts(opening);
        // The player reads on as soon as a line of the talk is complete.
        if (auto* talk = prologue ? opening->m_dlgTalk.Get() : nullptr; talk && talk->IsPlaying() && talk->m_arrowDown->activeSelf()) talk->OnClick_Done();
        // The prologue ends by its own flag, a recorded battle by the scene having chosen the next
        // one. The check on settle keeps the countdown from being restarted while the condition
        // stays true.
        if (settle < 0 && ((prologue && opening->IsEnding()) || (!prologue && scene->ChangedTo()))) settle = 5;
        if (settle >= 0 && settle-- == 0) break;
    }
    if (prologue) recorder.Add(fmt::format("end {}", opening->IsEnding() ? "covered and unloading" : "never"));
    else recorder.Add(fmt::format("end next {}", scene->ChangedTo() ? SceneKindUtil::ToName(*scene->ChangedTo()) : "none"));
    // The recorder is a local, so the bus must let go of its address before this function returns.
    WarBattleEvent::RemoveListener(&recorder);
    engine::SceneRegistry::Unregister(sceneName);
    engine::Log::SetLevel(level);
    std::string out;
    for (const auto& line : recorder.lines) out += line + "\n";
    SingletonRegistry::ResetAllForTests();
    return out;
}

// The replay alone: the war modes' result window (registered by the play scenes) is left out.
class WarBattleGolden : public ::testing::TestWithParam<GoldenCase> {
protected:
    // Runs before each golden case, so a window registered elsewhere in this binary cannot open
    // and delay the end of the replay.
    void SetUp() override { engine::PrefabRegistry::Unregister(IWarBattleResultWindow::kPrefabAddress); }
};

TEST_P(WarBattleGolden, ReplaysAsRecorded) {
    const auto& c = GetParam();
    const std::string trace = Replay(c);
    ASSERT_FALSE(trace.empty());
    const fs::path golden = kSource / "tests" / "battle" / "golden" / (c.name + ".txt");
    const char* update = std::getenv("NORVIK_UPDATE_GOLDEN");
    // Writing ends in a skip, not a pass, because nothing was compared.
    if (update && std::string(update) == "1") {
        fs::create_directories(golden.parent_path());
        ASSERT_TRUE(engine::fs::WriteAll(golden, trace));
        GTEST_SKIP() << "wrote " << golden;
    }
    const auto expected = engine::fs::ReadAll(golden);
    ASSERT_TRUE(expected) << "no golden file " << golden << "; write it with NORVIK_UPDATE_GOLDEN=1";
    EXPECT_EQ(trace, *expected) << "the replay of " << c.name << " changed; regenerate with NORVIK_UPDATE_GOLDEN=1 after review";
}

// The war modes' result window as the battle sees it: shown with the outcome, closed by the player two
// seconds later, and (as the raid's does after its list reply) naming the scene to go to.
class TestResultWindow : public engine::Behaviour, public IWarBattleResultWindow {
public:
    // Static because the window is built by the prefab inside Replay's world, while the test reads
    // the calls after that world is gone.
    static inline std::vector<std::string> calls;
    void Init() override { calls.push_back(fmt::format("{:.3f} init", engine::Time::time())); }
    void Show(bool isWin) override {
        calls.push_back(fmt::format("{:.3f} show {}", engine::Time::time(), isWin ? "win" : "loss"));
        m_shownAt = engine::Time::time();
    }
    bool IsShow() const override { return m_shownAt >= 0; }
    void SetScene(WarBattleScene* scene) override { m_scene = scene; }

protected:
    // Closes two seconds of game time after Show. Setting m_shownAt back to -1 makes IsShow false
    // and prevents a second close; the next scene is named in the same call, so it is already
    // there when the closed window is noticed.
    void Update() override {
        if (m_shownAt < 0 || engine::Time::time() - m_shownAt < 2) return;
        m_shownAt = -1;
        calls.push_back(fmt::format("{:.3f} closed", engine::Time::time()));
        if (auto* scene = m_scene.Get()) scene->NextSceneKind = SceneKind::WarRaid;
    }

private:
    engine::Ref<WarBattleScene> m_scene;
    double m_shownAt = -1;
};

TEST(WarBattleResult, TheEndWaitsForTheResultWindowAndTheSceneItNamesWins) {
    // Registered before Replay builds the scene. This is a plain TEST, so the fixture that
    // unregisters the address does not run.
    engine::PrefabRegistry::Register(IWarBattleResultWindow::kPrefabAddress, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        auto& go = scene.CreateUIObject("WarBattleResultWindow", parent);
        go.AddComponent<TestResultWindow>();
        return go;
    });
    TestResultWindow::calls.clear();
    const std::string trace = Replay({"battle_1100", standin::SampleWorldFolder() / "battles" / "1100.json"});
    engine::PrefabRegistry::Unregister(IWarBattleResultWindow::kPrefabAddress);
    // The window opens once the last turn has played and the change waits for its close (2 s later), then
    // goes to the scene the window named rather than the race's.
    ASSERT_EQ(TestResultWindow::calls.size(), 3u);
    // stod stops at the space after the number, so this is the time of init. Show must carry the
    // same time to the millisecond and the close one 2 s later: an init at 30.000 asks for "32.000
    // closed".
    const double shownAt = std::stod(TestResultWindow::calls[0]);
    EXPECT_EQ(TestResultWindow::calls[0], fmt::format("{:.3f} init", shownAt));
    EXPECT_EQ(TestResultWindow::calls[1], fmt::format("{:.3f} show win", shownAt));
    EXPECT_EQ(TestResultWindow::calls[2], fmt::format("{:.3f} closed", shownAt + 2));
    const auto lastTurn = trace.rfind(" turn ");
    ASSERT_NE(lastTurn, std::string::npos) << trace;
    // Goes back from the last turn to the start of its line and reads the time there. On the very
    // first line rfind finds no newline, and npos + 1 wraps to 0, the start of the trace.
    EXPECT_LT(std::stod(trace.substr(trace.rfind('\n', lastTurn) + 1)), shownAt) << trace;
    const auto end = trace.find("end next WarRaid");
    ASSERT_NE(end, std::string::npos) << trace;
    // Strictly later: the end line is written after the window has closed and the extra frames
    // have run.
    EXPECT_GT(std::stod(trace.substr(trace.rfind('\n', end) + 1)), shownAt + 2) << "the battle closed before the window did:\n" << trace;
}

// The lines of a trace, each split into its time and what happened.
std::vector<std::pair<double, std::string>> Lines(const std::string& trace) {
    std::vector<std::pair<double, std::string>> out;
    std::size_t at = 0;
    while (at < trace.size()) {
        // The last line may lack its newline; find then gives npos, which min turns into the end
        // of the text, and the next start lies past the size and ends the loop.
        const auto end = std::min(trace.find('\n', at), trace.size());
        const std::string line = trace.substr(at, end - at);
        // Eight columns of time, a space and at least one character of text; a shorter line is
        // dropped.
        if (line.size() > 9) out.emplace_back(std::stod(line.substr(0, 8)), line.substr(9));
        at = end + 1;
    }
    return out;
}

fs::path RecordPath(const char* name) { return standin::SampleWorldFolder() / "battles" / name; }

// Reads the kinds from the records without playing them, so it guards the coverage of the samples,
// not the replay.
TEST(WarBattleRecords, TheRecordedBattlesFireEveryWeaponKind) {
    std::set<FleetWeaponFlag> kinds;
    for (const auto& c : Cases()) {
        if (c.record.empty()) continue;
        // Clears the previous record, so that its fleets do not count for this one.
        SingletonRegistry::ResetAllForTests();
        ASSERT_TRUE(PlayerWarBattle::Instance().ApplyBattleReply(engine::json::Parse(engine::fs::ReadAll(c.record).value_or("")).value()));
        for (const auto* list : {&PlayerWarBattle::Instance().MyRxFleetList(), &PlayerWarBattle::Instance().EnemyRxFleetList()})
            for (const auto& rx : *list)
                if (rx && rx->Value()) kinds.insert(rx->Value()->GetWeaponKind());
    }
    SingletonRegistry::ResetAllForTests();
    // Equality works both ways: a kind no record uses and a kind not listed here both fail.
    EXPECT_EQ(kinds, (std::set<FleetWeaponFlag>{FleetWeaponFlag::Repeater, FleetWeaponFlag::Ballista, FleetWeaponFlag::Beam,
                                                 FleetWeaponFlag::Railgun}));
}

// In 1400 the beam fleet's only shot of turn 5 is 300 on one fleet: six hits a sixth of a second apart.
TEST(WarBattleRecords, ABeamHitsSixTimesASixthOfASecondApart) {
    const auto lines = Lines(Replay({"battle_1400", RecordPath("1400.json")}));
    // The trailing space keeps "turn 50" from matching.
    const auto turn5 = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.second.rfind("turn 5 ", 0) == 0; });
    ASSERT_NE(turn5, lines.end());
    std::vector<std::pair<double, long long>> hits;
    // Takes up to seven, one more than wanted, so that an extra hit fails the count. The search
    // runs on past the end of the turn, so numbers shown in later turns would count too. substr(7)
    // cuts off "number " and leaves the signed value.
    for (auto it = turn5; it != lines.end() && hits.size() < 7; ++it)
        if (it->second.rfind("number ", 0) == 0) hits.emplace_back(it->first, std::stoll(it->second.substr(7)));
    ASSERT_EQ(hits.size(), 6u) << "turn 5 shows exactly the beam's six numbers";
    long long total = 0;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        total += hits[i].second;
        // 1/6 s is 10 frames of 1/60 s. The tolerance is half a frame, so a hit that comes one
        // frame early or late fails.
        if (i > 0) { EXPECT_NEAR(hits[i].first - hits[i - 1].first, 1.0 / 6, 0.5 / 60) << "hit " << i; }
    }
    // Damage numbers carry a minus sign; the sum is checked, not how the 300 is split over the
    // hits.
    EXPECT_EQ(total, -300);
}

// Skill 71 shields its own fleet (shown by its looping cast effect, so that sub-action is passed over)
// and heals and shields the fleet beside it.
TEST(WarBattleRecords, SkillSeventyOneHealsTheFleetBesideItAndPassesOverItsOwnFleet) {
    const auto lines = Lines(Replay({"battle_1100", RecordPath("1100.json")}));
    const auto cast = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.second == "bus cast 8002 skill 71 level 1"; });
    ASSERT_NE(cast, lines.end());
    // The search starts at the cast, so the stretch between the two lines covers what was traced
    // from this cast up to fleet 8002's next reload.
    const auto reload = std::find_if(cast, lines.end(), [](const auto& l) { return l.second == "bus reload 8002"; });
    ASSERT_NE(reload, lines.end());
    // Matches the beginning of a line, so the fleet line may go on with its reload and buffs.
    const auto has = [&](const std::string& what) {
        return std::any_of(cast, reload, [&](const auto& l) { return l.second.rfind(what, 0) == 0; });
    };
    EXPECT_TRUE(has("log skill 71: the sub-action of fleet 8002 aimed at the acting fleet itself is not shown"));
    EXPECT_TRUE(has("number +3"));
    EXPECT_TRUE(has("fleet 8001 ships 12/12"));
}

// Cases() runs when the tests are registered, so the battles folder must be readable by then. The
// case name becomes part of the test's name, where GoogleTest accepts letters, digits and
// underscores, and that limits how a record file may be named.
INSTANTIATE_TEST_SUITE_P(Recorded, WarBattleGolden, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) { return info.param.name; });

} // namespace
} // namespace battletest
