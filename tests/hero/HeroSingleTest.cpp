/*
 * Checks what a figure does from spawning to its return to the pool, and the voice lookups that
 * work without one. Play finds the line of a situation for the character; a declared animation
 * pair is queued and starts on the next frame, while an undeclared one leaves just the voice,
 * heard at once. Tests therefore step the world after Play before they read the tracks, and
 * advance the clock past clip and animation lengths to see the return to the idle "11". Expected
 * names and times come from the fixture's word lines, pairs and clips.
 */
#include "hero/HeroSingle.h"

#include "HeroSingleFixture.h"

#include "hero/AideSingle.h"
#include "hero/NpcSingle.h"
#include "player/PlayerHero.h"
#include "ui/UIEquipSlot.h"

#include "engine/testing/UiTestHelpers.h"

#include <set>

namespace herofiguretest {
namespace {

using Norvik::Hero::AideSingle;
using Norvik::Hero::AniParam;
using Norvik::Hero::NpcSingle;

// The class of the figure follows from its id: 701 gives an AideSingle, 801 an NpcSingle and 1011
// neither of them. The pairs must arrive in the order of the asset, so index 1 is body "13" with
// its two names.
TEST_F(HeroSingleTest, FiguresComeFromTheirSkeletonsIdlingWithTheirPairsAndTouchAreasHidden) {
    struct Case {
        int id;
        size_t touchAreas;
        bool aide, npc;
    };
    for (const Case& c : {Case{1011, 1, false, false}, Case{701, 3, true, false}, Case{801, 1, false, true}}) {
        SCOPED_TRACE(c.id);
        auto* figure = Spawn(c.id);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->GetId(), c.id);
        EXPECT_EQ(figure->gameObject().GetName(), std::to_string(c.id));
        EXPECT_EQ(dynamic_cast<AideSingle*>(figure) != nullptr, c.aide);
        EXPECT_EQ(dynamic_cast<NpcSingle*>(figure) != nullptr, c.npc);
        ASSERT_TRUE(figure->GetSkeletonGraphic() && figure->GetSkeletonGraphic()->IsValid());
        EXPECT_EQ(Track(*figure, 0), "11");
        EXPECT_TRUE(Loops(*figure, 0));
        ASSERT_EQ(figure->AniParamArray().size(), 6u);
        EXPECT_EQ(figure->AniParamArray()[1].track0, "13");
        EXPECT_EQ(figure->AniParamArray()[1].track1, (std::vector<std::string>{"blink", "talk"}));
        EXPECT_FALSE(figure->Interactable());
        ASSERT_EQ(figure->TouchAreas().size(), c.touchAreas);
        for (auto* area : figure->TouchAreas()) EXPECT_FALSE(area->activeSelf());
    }
    // An image the catalogue does not hold, and a descriptor that does not read, give no figure.
    EXPECT_EQ(Spawn(4242), nullptr);
    EXPECT_EQ(Spawn(1099), nullptr);
    // A failed load leaves nothing behind in the pool that a later spawn could pick up.
    EXPECT_FALSE(pool->ExitsId(1099));
}

// Plays are collected until the next frame. That frame starts the first of them and empties the
// whole queue, so the count goes from 2 to 0 and "13" is never seen.
TEST_F(HeroSingleTest, TwoPlaysInOneFrameStartOnlyTheFirst) {
    auto* hero = Spawn(1011);
    ASSERT_NE(hero, nullptr);
    hero->Play(Situation::Show);         // "12" + "talk", voice v_show
    hero->Play(Situation::Interactive);  // "13" + "blink", voice v_touch
    EXPECT_EQ(hero->QueuedCount(), 2u);
    EXPECT_EQ(Track(*hero, 0), "11") << "nothing starts before the next frame";
    world.Step();
    EXPECT_EQ(hero->QueuedCount(), 0u);
    EXPECT_EQ(Track(*hero, 0), "12");
    EXPECT_EQ(Track(*hero, 1), "talk");
    EXPECT_EQ(Voice(), "v_show");
    world.Step(5);
    EXPECT_EQ(Track(*hero, 0), "12") << "the dropped play never runs";
}

// All three lines ask for "12" with "wave", while the asset declares "12" with "talk" only. Such a
// play skips the queue: the voice starts inside Play and both tracks stay as they were.
TEST_F(HeroSingleTest, APairTheAssetDoesNotDeclarePlaysTheVoiceOnlyAsAHeroVoice) {
    struct Case {
        int id;
        Situation kind;
        const char* voice;
    };
    // The aide's and the NPC's voices are found among the hero clips only.
    for (const Case& c : {Case{1011, Situation::Deploy, "v_deploy"}, Case{701, Situation::Show, "a_hello"}, Case{801, Situation::Show, "n_hello"}}) {
        SCOPED_TRACE(c.id);
        auto* figure = Spawn(c.id);
        ASSERT_NE(figure, nullptr);
        // Silences the previous case, whose clip could otherwise still be on the source.
        Norvik::VoiceManager::Stop();
        figure->Play(c.kind);
        EXPECT_EQ(Voice(), c.voice) << "heard at once";
        EXPECT_EQ(figure->QueuedCount(), 0u);
        world.Step();
        EXPECT_FALSE(figure->IsPlaying());
        EXPECT_EQ(Track(*figure, 0), "11") << "the idle goes on";
        EXPECT_EQ(Track(*figure, 1), "");
    }
}

// Show has a clip of 0.5 s, so the routine lasts that long and then clears track 1. The voice of
// Interactive has no clip and hence no length, so its routine ends after one frame and "blink"
// stays.
TEST_F(HeroSingleTest, WithAClipTheRoutineWaitsItsLengthThenClearsTrackOneWithoutOneItLeavesTrackOne) {
    struct Case {
        const char* name;
        Situation kind;
        const char* second;
        double wait;        // the routine's length after its first frame
    };
    const Case cases[] = {{"clip of 0.5 s", Situation::Show, "talk", 0.5}, {"no clip", Situation::Interactive, "blink", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* hero = Spawn(1011);
        ASSERT_NE(hero, nullptr);
        hero->Play(c.kind);
        world.Step();
        EXPECT_TRUE(hero->IsPlaying());
        EXPECT_EQ(Track(*hero, 1), c.second);
        EXPECT_FALSE(Loops(*hero, 0)) << "the body animation plays once";
        if (c.wait > 0) {
            // For the 0.5 s clip this looks at 0.45 s, still playing, and after the next advance
            // at 0.55 s, just past the end.
            world.Advance(c.wait - 0.05);
            EXPECT_TRUE(hero->IsPlaying());
            EXPECT_EQ(Track(*hero, 1), c.second);
            world.Advance(0.1);
            EXPECT_FALSE(hero->IsPlaying());
            EXPECT_EQ(Track(*hero, 1), "") << "track 1 is cleared when the voice ends";
        } else {
            world.Step();
            EXPECT_FALSE(hero->IsPlaying()) << "one frame, then the routine ends";
            world.Advance(0.6);
            EXPECT_EQ(Track(*hero, 1), c.second) << "track 1 is left as it was";
        }
        // The one-shot body animation (1 s) gives way to the idle loop.
        world.Advance(0.6);
        // By now the body has run 0.45 + 0.1 + 0.6 = 1.15 s in the first case and at least 1.2 s
        // in the second, past its 1 s.
        EXPECT_EQ(Track(*hero, 0), "11");
        EXPECT_TRUE(Loops(*hero, 0));
        // Hands the figure back so that the next case can spawn the same id again.
        hero->Despawn();
    }
}

// Without a voice the second animation of the line is not started, even though its pair is
// declared: "14" plays without "talk", and "11" without "blink".
TEST_F(HeroSingleTest, LinesWithoutAVoiceMoveTheBodyOnlyAndIdleAfterAnyOtherAnimation) {
    auto* hero = Spawn(1011);
    ASSERT_NE(hero, nullptr);
    hero->Play(Situation::Skill);  // "14" (0.5 s), no voice
    world.Step();
    EXPECT_EQ(Track(*hero, 0), "14");
    EXPECT_FALSE(Loops(*hero, 0));
    EXPECT_EQ(Track(*hero, 1), "") << "track 1 is not touched";
    EXPECT_EQ(Voice(), "");
    // 0.6 s is just past the 0.5 s of "14", so the idle must have taken over.
    world.Advance(0.6);
    EXPECT_EQ(Track(*hero, 0), "11");
    EXPECT_TRUE(Loops(*hero, 0));

    hero->Play(Situation::Attendance);  // "11" itself
    world.Step();
    // "11" is the idle itself, so it loops from the start instead of playing once.
    EXPECT_EQ(Track(*hero, 0), "11");
    EXPECT_TRUE(Loops(*hero, 0));
    EXPECT_EQ(Track(*hero, 1), "");
}

TEST_F(HeroSingleTest, TouchAreasFollowInteractableAndATouchSpeaksTheInteractiveLine) {
    auto* hero = Spawn(1011);
    ASSERT_NE(hero, nullptr);
    auto* area = hero->TouchAreas().front();
    EXPECT_FALSE(engine::testing::Tap(world, *area)) << "hidden areas take no touch";

    hero->SetInteractable(true);
    EXPECT_TRUE(area->activeSelf());
    ASSERT_TRUE(engine::testing::Tap(world, *area));
    // The touch goes through the Interactive line of 1011, which is body "13" with "blink".
    EXPECT_EQ(Track(*hero, 0), "13");
    EXPECT_EQ(Track(*hero, 1), "blink");

    // Hides the areas without changing the flag, whereas SetInteractable changes both.
    hero->SetTouchArea(false);
    EXPECT_FALSE(area->activeSelf());
    EXPECT_TRUE(hero->Interactable()) << "the flag stays";

    // Stop: touchable again, the play and the queue gone.
    hero->SetInteractable(false);
    hero->Play(Situation::Show);
    world.Step();
    // One play is running and a second is queued, so Stop has both to clear.
    hero->Play(Situation::Skill);
    hero->Stop();
    EXPECT_FALSE(hero->IsPlaying());
    EXPECT_EQ(hero->QueuedCount(), 0u);
    EXPECT_TRUE(hero->Interactable());
    EXPECT_TRUE(area->activeSelf());

    // Close deactivates; Despawn hands the figure back to the pool, touch areas shown.
    hero->Close();
    EXPECT_FALSE(hero->gameObject().activeSelf());
    // Close only switches the figure off. It still belongs to whoever spawned it, and the pool
    // does not offer it until Despawn.
    EXPECT_FALSE(pool->ExitsId(1011));
    hero->Show();
    // Set to false first, so that the true read after Despawn shows that Despawn itself turned it
    // back on.
    hero->SetInteractable(false);
    hero->Despawn();
    EXPECT_TRUE(pool->ExitsId(1011));
    EXPECT_EQ(hero->gameObject().parent(), pool->RootGo());
    EXPECT_TRUE(hero->Interactable());
}

// Each touch method chooses between two bodies. At even odds, 24 touches would miss one of the two
// about once in 8.4 million runs (2 × 0.5^24), and the fixed seed makes the outcome repeatable.
TEST_F(HeroSingleTest, AideTouchesPlayTheirTwoEmotionsAtEvenOdds) {
    auto* aide = Spawn<AideSingle>(701);
    ASSERT_NE(aide, nullptr);
    struct Case {
        const char* name;
        void (AideSingle::*touch)();
        std::set<std::string> bodies;
    };
    const Case cases[] = {{"top", &AideSingle::Touch_Top, {"11", "12"}},
                          {"mid", &AideSingle::Touch_Mid, {"13", "14"}},
                          {"under", &AideSingle::Touch_Under, {"15", "16"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::string> seen;
        for (int i = 0; i < 24; ++i) {
            (aide->*c.touch)();
            // A step for each touch is needed: several touches in one frame would start the first
            // and drop the rest.
            world.Step();
            seen.insert(Track(*aide, 0));
        }
        // Comparing whole sets also rules out a body that belongs to another area.
        EXPECT_EQ(seen, c.bodies);
    }
    // The areas are bound to them: the lowest third plays the legs' lines.
    aide->SetInteractable(true);
    auto areas = aide->TouchAreas();
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[2]->GetName(), "TouchUnder");
    ASSERT_TRUE(engine::testing::Tap(world, *areas[2]));
    EXPECT_TRUE(Track(*aide, 0) == "15" || Track(*aide, 0) == "16") << Track(*aide, 0);
}

// PlayVoiceOnly needs no figure. It answers with the text, the voice file and the clip's length,
// and plays the clip if there is one.
TEST_F(HeroSingleTest, VoiceOnlyLinesAnswerTheirTextFileAndLength) {
    struct Case {
        const char* name;
        HeroSingle::VoiceLine line;
        // No value means that no line was found; an empty string means a line whose voice is
        // blank. The two must stay distinct.
        std::optional<std::string> ment, file;
        float length;
        const char* heard;
    };
    // The calls run while this table is being built, from top to bottom, so every voice has been
    // started before the loop compares the answers.
    const Case cases[] = {
        {"a clip", HeroSingle::PlayVoiceOnly(Situation::Deploy, 1011), "Deploying!", "v_deploy", 1.0f, "v_deploy"},
        {"a voice without a clip", HeroSingle::PlayVoiceOnly(Situation::Interactive, 1011), "Yes?", "v_touch", 0, ""},
        {"a blank voice", HeroSingle::PlayVoiceOnly(Situation::Skill, 1011), "Skill!", "", 0, ""},
        {"no line of the situation", HeroSingle::PlayVoiceOnly(Situation::Victory, 1011), std::nullopt, std::nullopt, 0, ""},
        {"an unknown character", HeroSingle::PlayVoiceOnly(Situation::Show, 4242), std::nullopt, std::nullopt, 0, ""},
        {"an NPC in the hero words", HeroSingle::PlayVoiceOnly(Situation::Interactive, 801), std::nullopt, std::nullopt, 0, ""},
        {"an NPC voice", NpcSingle::PlayVoiceOnly(Situation::Interactive, 801), "Ha!", "n_laugh", 0.7f, "n_laugh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line.ment, c.ment);
        EXPECT_EQ(c.line.voiceFile, c.file);
        EXPECT_FLOAT_EQ(c.line.length, c.length);
    }
    // Each case played (or not) in turn; the last one that played is heard.
    EXPECT_EQ(Voice(), "n_laugh");
    Norvik::VoiceManager::Stop();
    HeroSingle::PlayVoiceOnly(Situation::Skill, 1011);
    EXPECT_EQ(Voice(), "") << "a blank voice plays nothing";
}

// Body "12" is entered twice. Only its first entry counts, so "nod" from the second is neither
// contained nor ever chosen.
TEST_F(HeroSingleTest, AnimationPairsAndTracksFollowTheFirstEntryOfABody) {
    auto* hero = Spawn(1011);
    ASSERT_NE(hero, nullptr);
    hero->SetAniParamArray({{"12", {"talk", "wave"}}, {"12", {"nod"}}, {"13", {}}, {"14", {"blink"}}});
    struct Pair {
        const char* track0;
        const char* track1;
        bool contained;
    };
    // Blank names never match, whichever side they are on. "13" is present with an empty list, so
    // no second animation is paired with it.
    for (const Pair& p : {Pair{"12", "talk", true}, Pair{"12", "nod", false}, Pair{"14", "blink", true}, Pair{"13", "talk", false},
                          Pair{"", "talk", false}, Pair{"12", "", false}, Pair{" ", "talk", false}, Pair{"99", "talk", false}}) {
        SCOPED_TRACE(std::string(p.track0) + "/" + p.track1);
        EXPECT_EQ(hero->ContainsAniParams(p.track0, p.track1), p.contained);
    }

    // A body with an empty list keeps its name and gets no second animation. A body without an
    // entry, such as "17", falls back to the idle "11".
    EXPECT_EQ(hero->GetAniTrack(Emotion::_14), (std::pair<std::string, std::optional<std::string>>{"14", "blink"}));
    EXPECT_EQ(hero->GetAniTrack(Emotion::_13), (std::pair<std::string, std::optional<std::string>>{"13", std::nullopt}));
    EXPECT_EQ(hero->GetAniTrack(Emotion::_17), (std::pair<std::string, std::optional<std::string>>{"11", std::nullopt}));
    const auto random = hero->GetAniTrack(Emotion::_12);
    EXPECT_EQ(random.first, "12");
    EXPECT_TRUE(random.second == "talk" || random.second == "wave");

    using Names = std::pair<std::string, std::string>;
    // This overload searches by second animation: "wave" finds its own pair. A name that no pair
    // holds, such as "v_show", gives the first entry's body with one of its second names.
    EXPECT_EQ(hero->GetAniTrack(true, "wave"), (Names{"12", "wave"}));
    const auto other = hero->GetAniTrack(true, "v_show");
    EXPECT_EQ(other.first, "12");
    EXPECT_TRUE(other.second == "talk" || other.second == "wave");
    // A false flag or an empty name gives two empty strings, not the idle.
    EXPECT_EQ(hero->GetAniTrack(false, "wave"), (Names{"", ""}));
    EXPECT_EQ(hero->GetAniTrack(true, ""), (Names{"", ""}));
    hero->SetAniParamArray({{"13", {}}});
    // The sole entry has no second names, so its body comes back with an empty one.
    EXPECT_EQ(hero->GetAniTrack(true, "wave"), (Names{"13", ""}));

    // A line whose pair is no longer declared is heard only.
    hero->Play(Situation::Show);
    // Show asks for "12" with "talk", but the array now holds just "13", so nothing is queued and
    // the voice starts at once.
    EXPECT_EQ(hero->QueuedCount(), 0u);
    EXPECT_EQ(Voice(), "v_show");
}

TEST_F(HeroSingleTest, EmotionNamesAndTheTintOfTheGraphic) {
    // 9 is none of the named emotions and reads as the idle "11", both as text and as number.
    const std::pair<Emotion, const char*> names[] = {{Emotion::_11, "11"}, {Emotion::_12, "12"}, {Emotion::_16, "16"},
                                                     {Emotion::_17, "17"}, {static_cast<Emotion>(9), "11"}};
    for (auto [kind, name] : names) {
        EXPECT_EQ(HeroSingle::ToStr(kind), name);
        EXPECT_EQ(HeroSingle::ToInt(kind), std::stoi(name));
    }
    auto* hero = Spawn(1011);
    ASSERT_NE(hero, nullptr);
    hero->SetColor({1, 1, 1, 0.25f});
    // The tint is kept on the graphic, so without a graphic GetColor has nothing to read and
    // answers opaque white.
    EXPECT_FLOAT_EQ(hero->GetSkeletonGraphic()->color.a, 0.25f);
    EXPECT_FLOAT_EQ(hero->GetColor().a, 0.25f);
    hero->SetSkeletonGraphic(nullptr);
    EXPECT_FLOAT_EQ(hero->GetColor().a, 1.0f) << "white without a graphic";
    hero->Play(Situation::Show);
    world.Step(2);   // a figure without a graphic still speaks
    EXPECT_EQ(Voice(), "v_show");
}

// Each lookup finds a hero, plays the Deploy voice of its image and returns how long to wait: the
// clip's length, but at most 0.3 s. So 1.0 s of "v_deploy" gives 0.3, and 0.2 s of "v_short" gives
// 0.2. Without a hero it returns 0 and plays nothing.
TEST_F(HeroSingleTest, EquipSlotsPlayTheDeployVoiceOfTheHeroTheyFind) {
    auto& store = Norvik::Player::PlayerHero::Instance();
    auto hero = [](std::int64_t uid, int img, const char* status, std::int64_t assign) {
        auto info = std::make_shared<Norvik::Player::PlayerHeroInfo>();
        info->uid = uid;
        info->img_idx = img;
        info->status = status;
        info->assign_id = assign;
        return info;
    };
    // Status "F" ties `assign_id` to a fleet and "I" to an island. That is why 8001 is found by
    // the fleet lookup but not by the island one.
    store.AddInfo(hero(1, 1011, "F", 8001));
    store.AddInfo(hero(2, 1021, "I", 55));
    auto& slot = scene->CreateUIObject("Slot", canvas).AddComponent<Norvik::UIEquipSlot>();
    using Lookup = float (Norvik::UIEquipSlot::*)(std::int64_t);
    struct Case {
        const char* name;
        Lookup lookup;
        std::int64_t id;
        float seconds;
        const char* heard;
    };
    const Case cases[] = {
        {"the fleet's hero, a voice longer than the wait", &Norvik::UIEquipSlot::PlayHeroVoiceByFleet, 8001, 0.3f, "v_deploy"},
        {"the island's hero, a short voice", &Norvik::UIEquipSlot::PlayHeroVoiceByIsland, 55, 0.2f, "v_short"},
        {"a hero by uid", &Norvik::UIEquipSlot::PlayHeroVoiceByHero, 1, 0.3f, "v_deploy"},
        {"a fleet without hero", &Norvik::UIEquipSlot::PlayHeroVoiceByFleet, 8002, 0, ""},
        {"the fleet's hero is no governor", &Norvik::UIEquipSlot::PlayHeroVoiceByIsland, 8001, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the voice of the case before, so that "" really means this lookup played nothing.
        Norvik::VoiceManager::Stop();
        EXPECT_FLOAT_EQ((slot.*c.lookup)(c.id), c.seconds);
        EXPECT_EQ(Voice(), c.heard);
    }
}

} // namespace
} // namespace herofiguretest
