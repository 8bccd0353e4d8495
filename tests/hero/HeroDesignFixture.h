/*
 * Puts a small game world on disk and in memory before a test runs: asset files and their
 * catalogue first, then the data tables, the shared widgets and the player stores. The tables and
 * stores are reached through static Instance() calls, so a window built later finds this data
 * without being handed it. A test then builds a window, selects or passes a hero, lets frames run
 * until the figure has loaded, and reads the outcome from the view, the pool, the toasts or the
 * recorded sounds. Time moves when a test steps or advances the world, so the waits inside the
 * helpers are part of a test's timeline.
 */
#pragma once
// The hero design and presentation windows in the headless world of the figure tests (manual clock, the
// figure catalogue of `HeroSingleFixture.h`), with what they draw from: a few sprite atlases, the detail
// frame and name effect skeletons, two grade badges, the hero tables, a shared popup holder with the
// waiting spinner, the top bar and the toast box, and the player state of two heroes and their gremlins
// (as the stand-in world's heroes 9002 and 9005). Windows are built from their prefabs under the canvas.
#include "HeroSingleFixture.h"

#include "hero/HeroSingleHolder.h"

#include "core/GameCommon.h"
#include "core/GameStatus.h"
#include "core/HelperCoroutine.h"
#include "core/ResourceAtlas.h"
#include "data/HeroSkillTables.h"
#include "data/HeroTables.h"
#include "data/InfoTermTable.h"
#include "data/LevelTables.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerSelect.h"
#include "ui/ToastMessageBox.h"
#include "ui/ToastMessageOne.h"
#include "support/HeardEffects.h"
#include "ui/UiBasePrefabs.h"
#include "ui/WaitingSingle.h"

#include "engine/assets/AssetSystem.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Text.h"
#include "support/SourceTree.h"

#include <map>
#include <string>
#include <vector>

namespace herodesigntest {

using namespace herofiguretest;
using Norvik::Player::PlayerHero;
using Norvik::Player::PlayerSelect;

// 9002: Brann (figure 1021), grade 4, wearing battle gremlin 7001 (+5 attack) and no support gremlin.
// 9005: Rowan (figure 1011), grade 5, without a skill, wearing support gremlin 7003.
inline constexpr const char* kHeroes = R"({"hero": [
  {"uid": 9002, "img_idx": 1021, "name": "", "status": "N", "level": 12, "job": 105, "grade": 4, "attack": 60,
   "defence": 45, "govern": 20, "leadership": 2600, "ability": 105, "ability_lvl": 2, "skill": 1, "skill_lvl": 14},
  {"uid": 9005, "img_idx": 1011, "name": "", "status": "N", "level": 20, "job": 101, "grade": 5, "attack": 110,
   "defence": 90, "govern": 50, "leadership": 400, "ability": 101, "ability_lvl": 3, "skill": 0, "skill_lvl": 0}]})";

// A gremlin's assign_id is the uid of the hero wearing it, and 0 means nobody wears it. Type 2 is
// the battle kind and type 1 the support kind. 7003 is the one support gremlin here, so removing
// it leaves the player with none of that kind, which the toast test relies on; 7001 and 7004 still
// remain as battle gremlins.
inline constexpr const char* kGremlins = R"({"gremlin": [
  {"uid": 7001, "status": "N", "assign_id": 9002, "type": 2, "grade": 3, "level": 10, "option_type1": 22, "option_val1": 5},
  {"uid": 7003, "status": "N", "assign_id": 9005, "type": 1, "grade": 4, "level": 12, "option_type1": 14, "option_val1": 6},
  {"uid": 7004, "status": "N", "assign_id": 0, "type": 2, "grade": 1, "level": 1, "option_type1": 22, "option_val1": 2}]})";

// The pictures of 7001 (image 224) and 7003 (image 145).
inline constexpr const char* kBattleGremlinSprite = "gremlin_22_4";
// In both names the first number is the gremlin's option_type1 and the second its grade plus one:
// 7001 has option 22 and grade 3, giving 22_4, and 7003 has option 14 and grade 4, giving 14_5.
// Changing either field in kGremlins means changing the name here too.
inline constexpr const char* kSupportGremlinSprite = "gremlin_14_5";

class HeroDesignTest : public HeroSingleTest {
protected:
    // The base set-up comes first because the world, scene, canvas, pool and directory used below
    // belong to it. The asset content has to be ready before any window asks for a sprite, and the
    // frames at the end run after the toast box has been created.
    void SetUp() override {
        HeroSingleTest::SetUp();
        Norvik::RegisterUiBasePrefabs();
        // Effect numbers played in the world are collected in sounds, which keeps growing during a
        // test. Clear it just before the action whose sound is to be checked.
        testsupport::HearEffects(world, sounds);
        Norvik::InfoTermTable::SetTerms(Terms());
        MakeDesignContent();
        LoadTables();
        BuildCommon();
        LoadStores();
        world.Step(6);  // the toast box fills its cells
    }
    // The texts the windows look up by key. Tests compare labels with these English strings, so a
    // changed value here has to be changed in the expectations as well.
    static std::map<std::string, std::string, std::less<>> Terms() {
        return {{"slot_gremlin_combat", "Combat gremlin"}, {"slot_gremlin_support", "Support gremlin"},
                {"tutorial_hero_first", "Choose a hero first."}, {"toast_no_gremlin", "No gremlin of this kind."},
                {"button_hero_rotate", "Full view"}, {"button_share", "Share"}, {"button_confirm", "OK"},
                {"button_close", "Close"}, {"button_profile", "Profile"}, {"info_hero", "Hero info"},
                {"info_gremlin", "Gremlin info"}, {"hero_stat_info", "Stats"}, {"info_skillperk", "Skills"},
                {"info_hero_attack", "Attack"}, {"info_hero_defense", "Defence"}, {"info_hero_govern", "Govern"},
                {"info_hero_command", "Command"}};
    }

    // The figures' catalogue again, with the atlases, the UI skeletons and the grade badges beside it.
    void MakeDesignContent() {
        // Collects the catalogue entries as one comma-separated string. The lambda puts the comma
        // before every entry but the first, which keeps the JSON array valid however many entries
        // are added.
        std::string assets;
        auto add = [&](const std::string& entry) { assets += (assets.empty() ? "" : ",") + entry; };
        for (int id : {1011, 1021, 701, 801, 1099})
            add(R"({"address": "spine/hero_)" + std::to_string(id) + R"(", "file": "spine/hero_)" + std::to_string(id) +
                R"(.json", "kind": "skeleton", "labels": ["Hero", "Spine"]})");
        // The sprite names are the ones the windows are expected to ask for. An image id whose
        // name is not listed, such as 999 in the slot test, finds no picture.
        const std::map<std::string, std::vector<std::string>> atlases = {
            {"common", {"icon_stat_001", "icon_stat_002", "icon_stat_003", "icon_stat_004"}},
            {"hero", {"hero_001_01_1", "hero_001_02_1", "hero_301_01_2"}},
            {"gremlin", {kBattleGremlinSprite, kSupportGremlinSprite}},
            {"skill", {"skill_01", "ability_101", "ability_105"}}};
        fs::create_directories(dir / "atlas");
        for (const auto& [atlas, sprites] : atlases) {
            // Writes one atlas document per map entry, with every sprite 64 by 64. The slot test
            // expects that 64 as the native width of the icon.
            std::string doc = R"({"sprites": [)";
            for (size_t i = 0; i < sprites.size(); ++i)
                doc += (i ? "," : "") + std::string(R"({"name": ")") + sprites[i] + R"(", "width": 64, "height": 64})";
            engine::fs::WriteAll(dir / "atlas" / (atlas + ".json"), doc + "]}");
            add(R"({"address": "atlas/)" + atlas + R"(", "file": "atlas/)" + atlas + R"(.json", "kind": "atlas"})");
        }
        // The show_text event at 0.3 s lies inside the 0.8 s idle animation. The detail window
        // test steps to either side of that moment, so moving the event means changing its waits.
        engine::fs::WriteAll(dir / "spine" / "fx_hero_detail.json",
                             R"({"name": "fx_hero_detail", "bones": [{"name": "root"}], "events": {"show_text": {}},
                                 "animations": {"idle": {"duration": 0.8, "events": [{"time": 0.3, "name": "show_text"}]}}})");
        engine::fs::WriteAll(dir / "spine" / "fx_hero_name.json",
                             R"({"name": "fx_hero_name", "bones": [{"name": "root"}], "animations": {"idle": {"duration": 1.5}}})");
        for (const char* fx : {"fx_hero_detail", "fx_hero_name"})
            add(std::string(R"({"address": "spine/)") + fx + R"(", "file": "spine/)" + fx +
                R"(.json", "kind": "skeleton", "labels": ["Spine"]})");
        // The badges of grades 4 and 5 only, so other grades show none.
        fs::create_directories(dir / "single" / "common");
        // The number in the file name is the grade plus one: 05 is the badge of grade 4 and 06
        // that of grade 5.
        for (const char* badge : {"common/grade_01_05", "common/grade_01_06"}) {
            fs::copy_file(::testsupport::SourceDir() / "content" / "single" / (std::string(badge) + ".png"),
                          dir / "single" / (std::string(badge) + ".png"), fs::copy_options::overwrite_existing);
            add(std::string(R"({"address": "single/)") + badge + R"(.png", "file": "single/)" + badge +
                R"(.png", "kind": "sprite", "labels": ["Single"]})");
        }
        // The catalogue is written last, once all entries have been collected, and Configure
        // follows it. It has to list the hero skeletons again because this one document names all
        // the assets the tests load.
        engine::fs::WriteAll(dir / "catalog.json", R"({"version": 1, "assets": [)" + assets + "]}");
        auto& assetSystem = world.Service<engine::AssetSystem>();
        // A failed ASSERT returns from the function it stands in, which is why this helper must
        // keep returning void.
        ASSERT_TRUE(assetSystem.Configure({dir, dir / "cache", "", {}}));
        // The pool gets the entries labelled Hero. The two effect skeletons carry just the Spine
        // label, so they never count as hero figures.
        pool->SetResourceLocations(assetSystem.LocationsByLabel("Hero"));
        // The atlases load in a coroutine. Waiting for it here, for at most 200 frames, lets the
        // tests expect sprites as soon as a view is updated.
        auto run = Norvik::HelperCoroutine::Start(Norvik::ResourceAtlas::Instance()->DoPreload([](float) {}));
        ASSERT_TRUE(world.RunUntil([&] { return !run.IsRunning(); }, 200));
    }

    // The rows are joined by number: a hero's img_idx matches heroId and ch_id, its job matches
    // jid, and its skill matches id. Hero 1021 has no profile row, and the profile test counts on
    // its empty description.
    static void LoadTables() {
        Apply(Norvik::HeroNameTable::Instance(), R"({"heronametable": {"hero_data": [
            {"heroId": 1011, "herograde": 5, "heroname": "Rowan", "jobid": 101, "use": 1},
            {"heroId": 1021, "herograde": 4, "heroname": "Brann", "jobid": 105, "use": 1}]}})");
        Apply(Norvik::HeroAbilityTable::Instance(), R"({"hero_abilitydatas": {"hero_abilitydata": [
            {"jid": 101, "name": "Repeater expert"}, {"jid": 105, "name": "Gunnery master"}]}})");
        Apply(Norvik::HeroSkillTable::Instance(),
              R"({"hero_skilldatas": {"hero_skilldata": [{"id": 1, "name": "Broadside", "type": 1}]}})");
        // The raw string keeps both backslashes, so after JSON parsing the text holds a backslash
        // followed by the letter n. The profile window is expected to show a real line break
        // there.
        Apply(Norvik::HeroProfileTable::Instance(), R"({"heroprofiledata": {"heroprofile": [
            {"ch_id": 1011, "text": "A young captain.\\nBrave."}]}})");
        // The shown title raises attack by a tenth.
        Apply(Norvik::TitleTable::Instance(), R"({"title_datas": {"title_data": [
            {"id": 101, "type": 5, "use": 1, "effect_type": "131", "effect_value": 10}]}})");
    }

    // The spinner and the top bar are handed to GameCommon, so windows and tests work on the same
    // two objects. The bar starts shown, which lets a test see a window hide it and bring it back.
    void BuildCommon() {
        auto& common = scene->CreateObject("GameCommon").AddComponent<Norvik::GameCommon>();
        waiting = &Norvik::WaitingSingle::Create(*canvas);
        common.SetWaiting(waiting);
        bar = &Norvik::GameStatus::Build(*scene, *canvas);
        common.SetGameStatus(bar);
        bar->Show({}, false);
        auto& toasts = scene->CreateUIObject("Toasts", canvas);
        // Anchors from 0,0 to 1,1 stretch the toast layer with the canvas.
        toasts.rectTransform()->anchorMin = {0, 0};
        toasts.rectTransform()->anchorMax = {1, 1};
        Norvik::ToastMessageBox::Create(toasts);
    }

    static void LoadStores() {
        auto& heroes = PlayerHero::Instance();
        for (auto& hero : heroes.MakeInfoList(engine::json::Parse(kHeroes)->as_object().at("hero"))) heroes.AddInfo(hero);
        auto& gremlins = Norvik::Player::PlayerGremlin::Instance();
        for (auto& gremlin : gremlins.MakeInfoList(engine::json::Parse(kGremlins)->as_object().at("gremlin"))) gremlins.AddInfo(gremlin);
        auto empire = std::make_shared<Norvik::Player::PlayerEmpire::Info>();
        // 101 is the id of the title row in LoadTables, which adds ten percent to attack. Hero
        // 9002's 60 therefore becomes 66 before gremlins are counted, and hero 9005's 110 becomes
        // 121.
        empire->show_title = 101;
        Norvik::Player::PlayerEmpire::Instance()->UpdateInfo(empire, true);
    }

    static PlayerHero::InfoPtr Hero(std::int64_t uid) { return PlayerHero::Instance().GetInfoOrNullById(uid); }

    // A window built from its prefab under the canvas.
    template <class W>
    W& Build(const char* address) {
        auto* go = engine::AssetSystem::Get().Instantiate(address, canvas);
        EXPECT_NE(go, nullptr) << address << " is not registered";
        auto* window = go ? go->GetComponent<W>() : nullptr;
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Frames until no figure loads and the spinner has gone.
    bool Settle(Norvik::Hero::HeroSingleHolder& holder) {
        // Both conditions are needed, because the spinner is shared and can outlast the holder's
        // own load. The result is false when 200 frames were not enough, so callers assert it.
        return world.RunUntil([&] { return !holder.IsLoading() && !waiting->IsShown(); }, 200);
    }

    // The toasts that popped in (one after another), by their text.
    std::vector<std::string> Toasts() {
        // Calling this moves the clock by 0.6 s, which also advances any animation under test.
        // Toasts from earlier in the test are still listed, so a second call returns the old texts
        // followed by the new.
        world.Advance(0.6);
        std::vector<std::string> out;
        if (auto* box = Norvik::ToastMessageBox::Instance())
            for (auto* one : box->UsedOnes()) out.push_back(one->View()->m_message->text());
        return out;
    }

    // A null component gives false, so asserting the result also catches a missing button.
    bool Tap(const engine::Component* c) { return c && engine::testing::Tap(world, c->gameObject()); }
    // Asks the whole parent chain, so an object inside a hidden panel counts as hidden even when
    // its own flag is on. Scale plays no part: a slot still popping in from zero counts as shown.
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

    Norvik::WaitingSingle* waiting = nullptr;
    Norvik::GameStatus* bar = nullptr;
    std::vector<int> sounds;
};

} // namespace herodesigntest
