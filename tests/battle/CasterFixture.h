/*
 * Gives cut-in tests a small world whose figures, lines and sounds are generated in code, so no
 * shipped content is needed. `SetUp` writes a catalog into a temporary folder, points the asset
 * system at it, and then fills the hero pool, the word tables and the sound managers from matching
 * names. `MakeSmall` and `MakeLarge` build cut-ins under the shared canvas and return them
 * inactive, leaving the start to the test. The singletons outlive a single test, so they are reset
 * both before and after it.
 */
#pragma once
// Skill cut-ins on the manual clock (20 ms frames): a hero figure pool with figures of heroes 1013 and
// 1016 and of the aide 701, their lines (a voice clip per situation), the cut-in sounds, and builders for
// a small and a large cut-in with skeleton layers of our own. The small layers play "cutin" (2 s: hero in
// at 0.2 s, icon in at 0.4 s, icon out at 1.4 s); the large layers play "large" (3 s: Ch_In at 0.3 s,
// Skill_In 0.5 s, Skill_Out 2.0 s, Ch_Out 2.2 s, Ani_End 2.9 s).
#include "battle/WarBattleCaster.h"
#include "battle/WarBattleCasterLarge.h"
#include "battle/WarBattleCasterLargeTrackEvent.h"
#include "core/GameController.h"
#include "core/SinglePool.h"
#include "core/SingletonRegistry.h"
#include "core/SoundPlayers.h"
#include "data/WordsTables.h"
#include "hero/AideSingle.h"
#include "hero/HeroSingle.h"
#include "start/PlayScenes.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/fs/Files.h"
#include "engine/input/Screen.h"
#include "engine/json/Json.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace castertest {

namespace fs = std::filesystem;
using namespace Norvik;
using namespace Norvik::War;
using Norvik::Hero::AideSingle;
using Norvik::Hero::HeroSingle;

// The least a figure needs here: one bone, one skin and an animation "11" of 2 s.
inline std::string FigureDescriptor(const std::string& name) {
    return R"({"name": ")" + name + R"(", "bones": [{"name": "root"}], "skins": ["default"],
        "animations": {"11": {"duration": 2}}})";
}

// Builds a skeleton with a single animation. `events` is a comma-joined list of `Ev` results and
// may be empty. For example, ("cutin", 2, Ev("ch_in", 0.2f)) gives an animation "cutin" with
// duration 2.000000 and one event "ch_in" at 0.200000.
inline engine::SkeletonDataPtr LayerData(const std::string& animation, float duration, const std::string& events) {
    const std::string text = R"({"name": "layer", "bones": [{"name": "root"}], "skins": ["default"], "events": {)" +
                             [&] {
                                 std::string names;
                                 // The names of both cut-in kinds are declared in every skeleton,
                                 // so one builder serves small and large layers. An event name
                                 // that a test adds to a timeline belongs in this list as well.
                                 for (const char* e : {"ch_in", "skill_in_start", "skill_in_end", "skill_out_start", "skill_out_end", "Ani_Start",
                                                       "Ani_End", "Ch_In", "Ch_Out", "Skill_In", "Skill_Out"})
                                     names += std::string(names.empty() ? "" : ",") + "\"" + e + "\": {}";
                                 return names;
                             }() +
                             R"(}, "animations": {")" + animation + R"(": {"duration": )" + std::to_string(duration) +
                             R"(, "events": [)" + events + "]}}}";
    auto data = engine::SkeletonData::FromJson(text);
    // A text that does not parse is reported here, and the empty pointer is still returned;
    // `Layer` then leaves the skeleton unset.
    EXPECT_TRUE(data) << text;
    return data;
}

inline std::string Ev(const char* name, float time) {
    return std::string(R"({"name": ")") + name + R"(", "time": )" + std::to_string(time) + "}";
}

// Counts how often the cut-in's object goes inactive.
struct DisableProbe : engine::Behaviour {
    int disables = 0;
    void OnDisable() override { ++disables; }
};

class CasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        // A fixed seed makes random choices come out the same on each run.
        engine::Random::InitState(3);
        // The scene has to be registered under this name before `LoadScene` can find it;
        // `TearDown` takes the name out again.
        engine::SceneRegistry::Register("CasterTest", [](engine::Scene&) {});
        scene = world.Scenes().LoadScene("CasterTest");
        world.Service<engine::Screen>().SetSize(1920, 1080);
        canvas = &scene->CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto& controller = scene->CreateObject("GameController").AddComponent<GameController>();
        world.Step();
        controller.EnableButtonClicksByForce();
        std::random_device rd;
        // Two random numbers in the name keep test processes that run side by side out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("norvik_casters_" + std::to_string(rd()) + std::to_string(rd()));
        // Has to come before the pool is filled: the "Hero" locations asked for below are read
        // from the catalog written here.
        MakeFigures();
        RegisterPlayScenes();
        pool = SinglePoolManager::CreatePool(SinglePoolKind::Hero, 20);
        pool->SetResourceLocations(world.Service<engine::AssetSystem>().LocationsByLabel("Hero"));
        LoadWords();
        auto clip = [](const char* name, float length) { return engine::AudioClip::Create(name, length); };
        // The clip names are the link to the word tables: a line's `voice_file` must equal one of
        // them to be heard. "n_touch" has a line in `LoadWords` but no clip here.
        VoiceManager::Instance()->Setup({}, {clip("h_show", 1), clip("h_touch", 1), clip("h_skill", 1)}, {clip("n_show", 1)}, {});
        std::vector<engine::AudioClipPtr> sfx{clip("skill_small", 5)};
        // Makes "skill_large_01" to "skill_large_09". The zero is part of the fixed text, so a
        // count past 9 would give "skill_large_010". At 5 s the sounds outlast both the 2 s and
        // the 3 s cut-in.
        for (int n = 1; n <= 9; ++n) sfx.push_back(clip(("skill_large_0" + std::to_string(n)).c_str(), 5));
        SfxManager::Instance()->Setup(sfx, 4);
    }
    void TearDown() override {
        // The time scale is set through the class and not through this fixture's world, so a
        // changed value could carry over into the next test.
        engine::Time::SetTimeScale(1);
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Unregister("CasterTest");
        // With an error code, a folder that cannot be removed does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    void MakeFigures() {
        fs::create_directories(dir / "spine");
        std::string assets;
        // 701 is the aide; it carries the "Hero" label too, so the same pool can spawn it. For
        // 1013 the loop writes "spine/hero_1013.json" and lists it under the address
        // "spine/hero_1013".
        for (int id : {1013, 1016, 701}) {
            const std::string address = "spine/hero_" + std::to_string(id);
            engine::fs::WriteAll(dir / (address + ".json"), FigureDescriptor("hero_" + std::to_string(id)));
            if (!assets.empty()) assets += ",";
            assets += R"({"address": ")" + address + R"(", "file": ")" + address + R"(.json", "kind": "skeleton", "labels": ["Hero", "Spine"]})";
        }
        // Written after the loop, when the asset list is complete, and before `Configure` is given
        // the folder.
        engine::fs::WriteAll(dir / "catalog.json", R"({"version": 1, "assets": [)" + assets + "]}");
        engine::AssetSettings settings;
        settings.contentFolder = dir;
        ASSERT_TRUE(world.Service<engine::AssetSystem>().Configure(settings));
    }

    // Takes any table with an `ApplyDocument`, which lets heroes and NPCs share it. The parse
    // result is checked before it is opened, so a slip in the JSON shows its text and does not
    // crash.
    static void Apply(auto& table, const std::string& text) {
        JsonDocumentResult doc;
        auto parsed = engine::json::Parse(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        doc.value = std::move(*parsed);
        ASSERT_TRUE(table.ApplyDocument(doc));
    }
    // `sort` picks the situation of the line: 1 for Show, 2 for Interactive, 4 for Skill.
    static std::string Line(int sort, const char* voice) {
        return R"({"sort_id": )" + std::to_string(sort) + R"(, "ani_id1": "", "ani_id2": "", "voice_file": ")" + voice + R"(", "ment": "line"})";
    }
    // Every hero speaks "h_show", "h_touch" and "h_skill" for Show, Interactive and Skill; NPC 801 "n_show".
    static void LoadWords() {
        std::string heroes;
        // Heroes 1014, 1015 and 1055 get lines although `MakeFigures` has no figure for them, so a
        // voice can be tested apart from a figure.
        for (int id : {1013, 1014, 1015, 1016, 1055}) {
            if (!heroes.empty()) heroes += ",";
            heroes += R"({"chs": {"ch_id1": ")" + std::to_string(id) + R"("}, "ments": [)" + Line(1, "h_show") + "," + Line(2, "h_touch") + "," +
                      Line(4, "h_skill") + "]}";
        }
        Apply(HeroWordsTable::Instance(), R"({"hero_words": {"char_talk": [)" + heroes + "]}}");
        Apply(NpcWordsTable::Instance(), R"({"npc_words": {"heroment": [{"chs": {"ch_id1": "801"}, "ments": [)" + Line(1, "n_show") + "," +
                                             Line(2, "n_touch") + "]}]}}");
    }

    // The voice clip playing now, "" for none.
    static std::string Voice() {
        auto* source = VoiceManager::Instance()->Source();
        // The source and the clip may both be missing, and a source that has stopped may still
        // hold its last clip; each of these counts as no voice.
        return source && source->isPlaying() && source->clip() ? source->clip()->name() : std::string();
    }

    engine::GameObject& Ui(const std::string& name, engine::GameObject* parent) { return scene->CreateUIObject(name, parent); }
    engine::SkeletonGraphic& Layer(const std::string& name, engine::GameObject& parent, engine::SkeletonDataPtr data) {
        auto& layer = Ui(name, &parent).AddComponent<engine::SkeletonGraphic>();
        // Without data the component exists but has no skeleton, which is the case
        // `MakeSmall(false)` asks for.
        if (data) layer.SetSkeletonData(std::move(data));
        return layer;
    }

    // A small cut-in, inactive; `lowerData` false gives a lower layer without a skeleton.
    WarBattleCasterSmall& MakeSmall(bool lowerData = true) {
        auto& go = Ui("CasterSmall", canvas);
        // These events go to the lower layer alone; the light and upper layers play the same
        // animation without any. With `lowerData` false, none of the layers carries an event.
        const std::string events = Ev("ch_in", 0.2f) + "," + Ev("skill_in_start", 0.4f) + "," + Ev("skill_in_end", 0.6f) + "," +
                                   Ev("skill_out_start", 1.4f) + "," + Ev("skill_out_end", 1.6f);
        WarBattleCasterSmallParts parts;
        parts.sgLight = &Layer("Light", go, LayerData("cutin", 2, ""));
        parts.sgUpper = &Layer("Upper", go, LayerData("cutin", 2, ""));
        parts.sgLower = &Layer("Lower", go, lowerData ? LayerData("cutin", 2, events) : nullptr);
        parts.heroRoot = &Ui("HeroRoot", &go);
        parts.heroIcon = &Ui("HeroIcon", parts.heroRoot.Get()).AddComponent<engine::Image>();
        parts.skillIconRoot = &Ui("SkillIconRoot", &go);
        parts.skillRarity = &Ui("Rarity", parts.skillIconRoot.Get());
        parts.skillIcon = &Ui("SkillIcon", parts.skillIconRoot.Get()).AddComponent<engine::Image>();
        parts.skillNameRoot = &Ui("SkillNameRoot", &go);
        parts.skillName = &Ui("SkillName", parts.skillNameRoot.Get()).AddComponent<engine::Text>();
        auto& small = go.AddComponent<WarBattleCasterSmall>();
        // The names must match the animation and the events built above, letter for letter.
        // `parts` is moved away here, so it has to be complete by now.
        small.SetUp(std::move(parts), {"cutin", "ch_in", "skill_in_start", "skill_in_end", "skill_out_start", "skill_out_end", 0.2f, 0.2f});
        // Follows the small cut-in made last; a second call points `smallProbe` at the new object.
        smallProbe = &go.AddComponent<DisableProbe>();
        go.SetActive(false);
        return small;
    }

    // A large cut-in with script member `member` (0: none), inactive.
    WarBattleCasterLarge& MakeLarge(int id, int member, std::optional<std::vector<int>> skillIds, float chIn = 0.5f, float chOut = 0.4f) {
        auto& go = Ui("CasterLarge" + std::to_string(id), canvas);
        // "Ani_Start" is declared and named below, but has no time here, so the animation does not
        // send it.
        const std::string events = Ev("Ch_In", 0.3f) + "," + Ev("Skill_In", 0.5f) + "," + Ev("Skill_Out", 2.0f) + "," + Ev("Ch_Out", 2.2f) + "," +
                                   Ev("Ani_End", 2.9f);
        WarBattleCasterLargeParts parts;
        parts.id = id;
        parts.sgAniNone = &Layer("AniNone", go, LayerData("large", 3, ""));
        // Only this layer carries the events; "AniNone" runs the same 3 s animation silently
        // beside it.
        parts.sgAniEvent = &Layer("AniEvent", go, LayerData("large", 3, events));
        auto& names = Ui("EventNames", &go).AddComponent<WarBattleCasterLargeEventNames>();
        names.SetUp("Ani_Start", "Ani_End", "Ch_In", "Ch_Out", "Skill_In", "Skill_Out");
        parts.sgEventNames = &names;
        parts.heroRoot = &Ui("HeroRoot", &go);
        parts.skillIconRoot = &Ui("SkillIconRoot", &go);
        parts.skillTextRoot = &Ui("SkillTextRoot", &go);
        parts.skillRarity = &Ui("Rarity", &go);
        parts.skillIcon = &Ui("SkillIcon", parts.skillIconRoot.Get()).AddComponent<engine::Image>();
        parts.skillName = &Ui("SkillName", parts.skillTextRoot.Get()).AddComponent<engine::Text>();
        parts.sgAniName = "large";
        // Handed on as given, so a test can tell a cut-in without a list from one whose list is
        // empty.
        parts.skillIds = std::move(skillIds);
        auto& large = go.AddComponent<WarBattleCasterLarge>();
        // With member 0 there is no script: `trackEvent` stays unset, and `chIn` and `chOut` have
        // no effect.
        if (member > 0) {
            auto* script = AddLargeTrackEvent(Ui("Script", &go), member);
            // The script gets the address of the cut-in before that is set up. The order matters
            // because `trackEvent` must be in `parts` before `parts` is moved into `large.SetUp`.
            script->SetUp(&large, chIn, 0.2f, 0.2f, chOut);
            parts.trackEvent = script;
        }
        large.SetUp(std::move(parts));
        go.SetActive(false);
        return large;
    }

    // The aide figure of image 701, parked in the pool's keeping as the current aide.
    AideSingle* MakeAide() {
        engine::GameObject* spawned = nullptr;
        // Kept apart from `spawned` because the pool may finish and hand back null; waiting for a
        // pointer alone would then run into the limit.
        bool done = false;
        world.StartRoutine(pool->DoSpawnAsync(701, true, {}, [&](engine::GameObject* go) {
            spawned = go;
            done = true;
        }));
        // The callback writes to local variables, so frames are run here until it has reported,
        // before the function returns.
        EXPECT_TRUE(world.RunUntil([&] { return done; }, 30));
        if (!spawned) return nullptr;
        // Makes the spawned figure the current aide, which is then read back through `Current`. A
        // spawn that gave nothing returns null above, so callers should check the result.
        AideSingle::Adopt(*spawned);
        return AideSingle::Current();
    }

    static bool InPool(SinglePool& p, engine::GameObject* go) {
        // Looks only at figures the pool holds unused; one that is still on show gives false.
        for (const auto& r : p.GetUnusedList())
            if (r.Get() == go) return true;
        return false;
    }

    // Declared first and so destroyed last among these members. The raw pointers below refer to
    // objects living in this world and are filled in by `SetUp` or the builders. At 0.02 s a
    // frame, the "Ch_In" event at 0.3 s is due after about 15 frames.
    engine::testing::TestWorld world{0.02f};
    engine::Scene* scene = nullptr;
    engine::GameObject* canvas = nullptr;
    SinglePool* pool = nullptr;
    DisableProbe* smallProbe = nullptr;
    fs::path dir;
};

} // namespace castertest
