/*
 * Builds a small game world, with its content in a temporary folder, and gives the figure tests
 * short probes to read what a figure shows and says. SetUp writes the skeleton files and their
 * catalogue, registers the client's builders, creates the hero pool from the located assets, then
 * fills the word tables and voice clips. Tests get figures through Spawn, which runs the world
 * until the pool answers, and read them with Track, Loops and Voice. Word lines, animation pairs
 * and clip names refer to one another, so changing one of them shifts the cases that depend on it.
 */
#pragma once
// A headless world on the manual clock with a small skeleton catalogue of its own: figures of a hero
// (1011, 1021), an aide (701) and an NPC (801), a descriptor that does not read (1099), their words and
// the voice clips. The hero pool makes its figures through the builder the client registers at start-up.
#include "core/GameController.h"
#include "core/SinglePool.h"
#include "core/SingletonRegistry.h"
#include "core/SoundPlayers.h"
#include "data/WordsTables.h"
#include "hero/HeroSingle.h"
#include "start/PlayScenes.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/fs/Files.h"
#include "engine/input/Screen.h"
#include "engine/json/Json.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace herofiguretest {

namespace fs = std::filesystem;
using Norvik::Hero::HeroSingle;
using Situation = HeroSingle::SituationKind;
using Emotion = HeroSingle::EmotionKind;

// Body animations "11" (2 s) to "17", the second-track animations, and the pairs the asset declares.
inline std::string Descriptor(const std::string& name) {
    // Body "12" is declared with "talk" but not with "wave", so a line asking for "12" and "wave"
    // has no declared pair. "17" has a duration but no pair at all. "13" lists "blink" before
    // "talk", and the tests compare that order.
    return R"({"name": ")" + name + R"(", "bones": [{"name": "root"}], "skins": ["default"],
        "animations": {"11": {"duration": 2}, "12": {"duration": 1}, "13": {"duration": 1}, "14": {"duration": 0.5},
                       "15": {"duration": 1}, "16": {"duration": 1}, "17": {"duration": 1},
                       "talk": {"duration": 3}, "blink": {"duration": 3}},
        "aniParams": [{"track0": "12", "track1": ["talk"]}, {"track0": "13", "track1": ["blink", "talk"]},
                      {"track0": "14", "track1": ["talk"]}, {"track0": "11", "track1": ["blink"]},
                      {"track0": "15", "track1": ["talk"]}, {"track0": "16", "track1": ["talk"]}]})";
}

// `sort` is the number a situation is matched by: 1 answers Show, 2 Interactive, 3 Deploy, 4 Skill
// and 5 Attendance. The strings are pasted in without escaping, so a quote or backslash in one of
// them would break the JSON.
inline std::string Line(int sort, const char* a1, const char* a2, const char* voice, const char* text) {
    return std::string(R"({"sort_id": )") + std::to_string(sort) + R"(, "ani_id1": ")" + a1 + R"(", "ani_id2": ")" + a2 +
           R"(", "voice_file": ")" + voice + R"(", "ment": ")" + text + R"("})";
}

class HeroSingleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Singletons outlive a single test in the process, so they are cleared before anything
        // here creates or fills one.
        Norvik::SingletonRegistry::ResetAllForTests();
        // A fixed seed makes the random picks the same on every run, for example which of two
        // lines an aide speaks.
        engine::Random::InitState(7);
        engine::SceneRegistry::Register("HeroSingleTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("HeroSingleTest");
        world.Service<engine::Screen>().SetSize(1920, 1080);
        canvas = &scene->CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto& controller = scene->CreateObject("GameController").AddComponent<Norvik::GameController>();
        world.Step();
        controller.EnableButtonClicksByForce();

        std::random_device rd;
        // Two random numbers in the name keep test processes that run side by side out of each
        // other's folder.
        dir = fs::temp_directory_path() / ("norvik_figures_" + std::to_string(rd()) + std::to_string(rd()));
        MakeContent();
        // What the client does at start-up: the hero pool's builder and the equip slots' voice.
        Norvik::RegisterPlayScenes();
        pool = Norvik::SinglePoolManager::CreatePool(Norvik::SinglePoolKind::Hero, 20);
        // The locations come from the catalogue that MakeContent configured, so this has to follow
        // it. The pool knows the five ids labelled "Hero" there; 4242 is not among them.
        pool->SetResourceLocations(world.Service<engine::AssetSystem>().LocationsByLabel("Hero"));
        LoadWords();
        // No clip is named "v_touch", although a line of 1011 asks for it: that is the case of a
        // voice without a length. "n_laugh" stands in a list of its own, apart from the hero
        // clips, and is found through the NPC's lookup.
        Norvik::VoiceManager::Instance()->Setup({}, {Clip("v_show", 0.5f), Clip("v_deploy", 1.0f), Clip("v_short", 0.2f), Clip("a_hello", 0.4f),
                                                     Clip("n_hello", 0.3f)},
                                                {Clip("n_laugh", 0.7f)}, {});
    }
    void TearDown() override {
        // Runs while `world` still exists, since the fixture's members are destroyed only after
        // TearDown.
        Norvik::SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Unregister("HeroSingleTest");
        std::error_code ec;
        // The overload with an error code does not throw, so a file that cannot be removed does
        // not fail the test.
        fs::remove_all(dir, ec);
    }

    void MakeContent() {
        fs::create_directories(dir / "spine");
        std::string assets;
        for (int id : {1011, 1021, 701, 801, 1099}) {
            const std::string address = "spine/hero_" + std::to_string(id);
            // For 1011 the address is "spine/hero_1011" and the file is "spine/hero_1011.json",
            // relative to the content folder. 1099 is valid JSON whose bone has no name, so it is
            // found in the catalogue and fails only when it is read.
            engine::fs::WriteAll(dir / (address + ".json"), id == 1099 ? std::string(R"({"bones": [{"x": 1}]})") : Descriptor("hero_" + std::to_string(id)));
            if (!assets.empty()) assets += ",";
            assets += R"({"address": ")" + address + R"(", "file": ")" + address + R"(.json", "kind": "skeleton", "labels": ["Hero", "Spine"]})";
        }
        engine::fs::WriteAll(dir / "catalog.json", R"({"version": 1, "assets": [)" + assets + "]}");
        engine::AssetSettings settings;
        settings.contentFolder = dir;
        ASSERT_TRUE(world.Service<engine::AssetSystem>().Configure(settings));
    }

    // Returns void because the ASSERT macros need it. A text that does not parse is never handed
    // to the table.
    static void Apply(auto& table, const std::string& text) {
        Norvik::JsonDocumentResult doc;
        auto parsed = engine::json::Parse(text);
        ASSERT_TRUE(parsed.has_value());
        doc.value = std::move(*parsed);
        ASSERT_TRUE(table.ApplyDocument(doc));
    }

    // 1011 has one line for each of five situations, and 1021 has a Deploy line without
    // animations. The aide has six lines under the same number 2, with bodies "11" to "16", from
    // which her touches choose. Nobody has a Victory line.
    static void LoadWords() {
        Apply(Norvik::HeroWordsTable::Instance(), R"({"hero_words": {"char_talk": [
            {"chs": {"ch_id1": "1011"}, "ments": [)" +
            Line(1, "12", "talk", "v_show", "Ready.") + "," + Line(2, "13", "blink", "v_touch", "Yes?") + "," +
            Line(3, "12", "wave", "v_deploy", "Deploying!") + "," + Line(4, "14", "talk", "", "Skill!") + "," +
            Line(5, "11", "blink", "", "Hello again.") + R"(]},
            {"chs": {"ch_id1": "1021"}, "ments": [)" + Line(3, "", "", "v_short", "Off we go.") + R"(]}]}})");
        Apply(Norvik::AideWordsTable::Instance(), R"({"aide_words": {"heroment": [{"chs": {"ch_id1": "701"}, "ments": [)" +
            Line(1, "12", "wave", "a_hello", "Welcome.") + "," + Line(2, "11", "blink", "", "Head.") + "," +
            Line(2, "12", "talk", "", "Hair.") + "," + Line(2, "13", "talk", "", "Arm.") + "," + Line(2, "14", "talk", "", "Hand.") + "," +
            Line(2, "15", "talk", "", "Knee.") + "," + Line(2, "16", "talk", "", "Foot.") + "]}]}}");
        Apply(Norvik::NpcWordsTable::Instance(), R"({"npc_words": {"heroment": [{"chs": {"ch_id1": "801"}, "ments": [)" +
            Line(1, "12", "wave", "n_hello", "You again.") + "," + Line(2, "", "", "n_laugh", "Ha!") + "]}]}}");
    }

    static engine::AudioClipPtr Clip(const char* name, float length) { return engine::AudioClip::Create(name, length); }

    // The figure of `id` from the hero pool, active under the canvas; null when none came.
    template <class T = HeroSingle>
    T* Spawn(int id) {
        // Arrival and result are kept apart: `done` with a null `spawned` means the pool answered
        // without a figure. So a refused id returns null without failing the expectation below.
        engine::GameObject* spawned = nullptr;
        bool done = false;
        world.StartRoutine(pool->DoSpawnAsync(id, true, {}, [&](engine::GameObject* go) {
            spawned = go;
            done = true;
        }));
        EXPECT_TRUE(world.RunUntil([&] { return done; }, 30)) << "figure " << id << " never arrived";
        if (!spawned) return nullptr;
        auto* figure = spawned->GetComponent<T>();
        if (figure) figure->SetParent(canvas->transform(), false);
        world.Step();   // the figure's first frame
        return figure;
    }

    // The animation on a track ("" for none).
    static std::string Track(HeroSingle& figure, int track) {
        // A cleared track can still hold an entry with the empty animation, which counts as none
        // here. A missing or invalid graphic also reads as "".
        auto* graphic = figure.GetSkeletonGraphic();
        auto* entry = graphic && graphic->IsValid() ? graphic->AnimationState().GetCurrent(track) : nullptr;
        return entry && !entry->IsEmptyAnimation() ? entry->Animation().Name : std::string();
    }
    static bool Loops(HeroSingle& figure, int track) {
        // Needs a figure with a graphic, unlike Track. A track without an entry does not loop.
        auto* entry = figure.GetSkeletonGraphic()->AnimationState().GetCurrent(track);
        return entry && entry->Loop;
    }

    // The clip on the voice source while it plays, "" otherwise.
    static std::string Voice() {
        auto* source = Norvik::VoiceManager::Instance()->Source();
        return source && source->isPlaying() && source->clip() ? source->clip()->name() : std::string();
    }

    // Declared first, so it is destroyed last of the members. The raw pointers below are borrowed
    // and never deleted here.
    engine::testing::TestWorld world;
    engine::Scene* scene = nullptr;
    engine::GameObject* canvas = nullptr;
    Norvik::SinglePool* pool = nullptr;
    fs::path dir;
};

} // namespace herofiguretest
