/*
 * Checks the players for effects, music and voices and the mixer that hands them the stored
 * settings. Each player is a singleton that is given its clips by Setup and is then driven by
 * static calls, while the tests read its sources to see what plays. World time is advanced by
 * hand, since source recycling and music fades depend on it. The last test covers the names and
 * skill lookup of the effect kinds.
 */
#include "core/SoundPlayers.h"

#include "core/SingletonRegistry.h"
#include "player/PlayerSetting.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace Norvik;

namespace {

struct SoundPlayersTest : ::testing::Test {
    std::filesystem::path dir;
    engine::testing::TestWorld world{0.05f};

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        // The settings record lives in a store of this test's own.
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("norvik_sound_" + std::to_string(rd()) + std::to_string(rd()));
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(dir / "prefs.sqlite"));
        engine::SceneRegistry::Register("SoundTest", [](engine::Scene&) {});
        world.Scenes().LoadScene("SoundTest");
    }
    void TearDown() override {
        // The singletons go first, while the world and the settings store they may use still
        // exist.
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Unregister("SoundTest");
        engine::Prefs::InstallDefault(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    static engine::AudioClipPtr Clip(const char* name, float length) { return engine::AudioClip::Create(name, length); }
};

TEST_F(SoundPlayersTest, EffectsDropWhileEveryPooledSourceIsBusyAndPlayAgainAfterRecycling) {
    SfxManager& sfx = *SfxManager::Instance();
    // The pool gets two sources, so two effects use it up. A clip whose name matches no kind is
    // passed over.
    sfx.Setup({Clip("ui_btn_common", 0.2f), Clip("ui_dialog", 0.2f), Clip("not_a_kind", 1)}, 2);
    EXPECT_EQ(sfx.UnusedCount(), 2u);

    SfxManager::Play(SfxKind::none);
    SfxManager::Play(SfxKind::msg_toast_error);  // no clip configured: silent
    // Neither call may take a source, or silent effects would use up the pool.
    EXPECT_EQ(sfx.UsedCount(), 0u);

    SfxManager::Play(SfxKind::ui_btn_common);
    SfxManager::Play(SfxKind::ui_dialog);
    EXPECT_EQ(sfx.UsedCount(), 2u);
    SfxManager::Play(SfxKind::ui_btn_common);  // pool used up: dropped
    EXPECT_EQ(sfx.UsedCount(), 2u);
    EXPECT_EQ(sfx.UnusedCount(), 0u);

    // The effects end after 0.2 s but keep their sources until the recycling at 1 s.
    world.Advance(0.5);
    SfxManager::Play(SfxKind::ui_btn_common);
    EXPECT_EQ(sfx.UnusedCount(), 0u);
    // Now 1.1 s have passed since the first effects, so the recycling has given both sources back.
    world.Advance(0.6);
    EXPECT_EQ(sfx.UnusedCount(), 2u);
    SfxManager::Play(SfxKind::ui_btn_common);
    EXPECT_TRUE(SfxManager::IsPlaying(SfxKind::ui_btn_common));
    EXPECT_EQ(sfx.UsedCount(), 1u);
}

TEST_F(SoundPlayersTest, ALoopingEffectIsNotStartedTwiceAndRestartsOnItsOwnSourceAfterStop) {
    SfxManager& sfx = *SfxManager::Instance();
    sfx.Setup({Clip("ui_gauge_loop", 0.5f)}, 3);
    SfxManager::Play(SfxKind::ui_gauge_loop, true, true);
    world.Advance(0.8);
    EXPECT_TRUE(SfxManager::IsPlaying(SfxKind::ui_gauge_loop));  // looping past its length
    // The loop is already running, so this call takes no second source.
    SfxManager::Play(SfxKind::ui_gauge_loop, true, true);
    EXPECT_EQ(sfx.UsedCount(), 1u);

    // Stop silences the loop but leaves its source in the used list, so the restart takes that one
    // again and two of three stay free.
    SfxManager::Stop(SfxKind::ui_gauge_loop);
    EXPECT_FALSE(SfxManager::IsPlaying(SfxKind::ui_gauge_loop));
    SfxManager::Play(SfxKind::ui_gauge_loop, true, true);
    EXPECT_TRUE(SfxManager::IsPlaying(SfxKind::ui_gauge_loop));
    EXPECT_EQ(sfx.UsedCount(), 1u);
    EXPECT_EQ(sfx.UnusedCount(), 2u);

    SfxManager::SetVolume(0.4f);
    SfxManager::SetMute(true);
    // Volume has to reach the one-shot source as well as the pooled ones.
    EXPECT_FLOAT_EQ(sfx.ShotSource()->volume(), 0.4f);
    for (const auto& source : sfx.Sources()) {
        EXPECT_FLOAT_EQ(source->volume(), 0.4f);
        EXPECT_TRUE(source->mute());
    }
}

TEST_F(SoundPlayersTest, MusicFadesInOnTheNextSourceAndFadesOutOnStop) {
    BgmManager& bgm = *BgmManager::Instance();
    auto menuA = Clip("menu_arvon", 30), menuT = Clip("menu_tessal", 30), war = Clip("war", 30);
    // Each entry holds a kind and a clip for each side; war has the same clip for both.
    bgm.Setup({{BgmKind::bgm_menu, menuA, menuT}, {BgmKind::bgm_war, war, war}}, 2);
    // The sources start silent, so the volume seen later comes from the fade. It ends at 0.35, so
    // the target is not the 0 set here.
    BgmManager::SetVolume(0);
    auto& first = *bgm.Sources()[0];
    auto& second = *bgm.Sources()[1];

    BgmManager::Play(BgmKind::bgm_menu, false);
    EXPECT_EQ(second.clip(), menuA);  // the first music plays on source 1
    EXPECT_TRUE(second.loop());
    // The fade is under way after 1 s and complete by 2.1 s.
    world.Advance(1.0);
    EXPECT_GT(second.volume(), 0.0f);
    EXPECT_LT(second.volume(), 0.35f);
    world.Advance(1.1);
    EXPECT_NEAR(second.volume(), 0.35f, 1e-4f);

    // A restart would set the time back and a new fade would lower the volume, so both are
    // compared.
    const float at = second.time();
    BgmManager::Play(BgmKind::bgm_menu, true);  // already playing: not restarted, not faded
    world.Advance(0.5);
    EXPECT_GT(second.time(), at);
    EXPECT_NEAR(second.volume(), 0.35f, 1e-4f);

    // Another kind without stopping leaves the old music on its source.
    BgmManager::Play(BgmKind::bgm_war, false);
    // Music takes the sources in turn: after 1 comes 0 again, as there are two.
    EXPECT_EQ(first.clip(), war);
    EXPECT_TRUE(BgmManager::IsPlaying(BgmKind::bgm_menu));
    EXPECT_TRUE(BgmManager::IsPlaying(BgmKind::bgm_war));

    // Both sources fade, as both are playing; once the fade is over the stopped source also lets
    // go of its clip.
    BgmManager::Stop();
    world.Advance(1.0);
    EXPECT_TRUE(second.isPlaying());  // still fading
    world.Advance(1.1);
    EXPECT_FALSE(second.isPlaying());
    EXPECT_EQ(second.clip(), nullptr);
    EXPECT_FALSE(first.isPlaying());
    EXPECT_FALSE(BgmManager::IsPlaying(BgmKind::bgm_war));
}

TEST_F(SoundPlayersTest, ANewMusicOnASourceStillFadingOutKeepsPlaying) {
    BgmManager& bgm = *BgmManager::Instance();
    auto menu = Clip("menu", 30), war = Clip("war", 30), title = Clip("title", 30);
    bgm.Setup({{BgmKind::bgm_menu, menu, menu}, {BgmKind::bgm_war, war, war}, {BgmKind::bgm_title, title, title}}, 2);
    BgmManager::Play(BgmKind::bgm_menu, true);   // source 1
    BgmManager::Play(BgmKind::bgm_war, true);    // source 0, menu fading out on 1
    BgmManager::Play(BgmKind::bgm_title, true);  // back on source 1 while it fades
    // Long enough for the menu's fade-out to have ended; had it not been called off, it would have
    // stopped the title on the same source.
    world.Advance(2.5);
    EXPECT_TRUE(BgmManager::IsPlaying(BgmKind::bgm_title));
    EXPECT_EQ(bgm.Sources()[1]->clip(), title);
}

TEST_F(SoundPlayersTest, MusicClipsFollowTheEmpireSideAndVolumesMapIntoTheMusicRange) {
    BgmManager& bgm = *BgmManager::Instance();
    auto a = Clip("a", 1), t = Clip("t", 1);
    bgm.Setup({{BgmKind::bgm_menu, a, t}});
    EXPECT_EQ(bgm.ClipOf(BgmKind::bgm_menu), a);
    struct Case { int side; engine::AudioClipPtr clip; };
    // Sides 2 and 3 both give the second clip. Side 1 comes last to show that the way back works
    // too.
    for (const Case& c : {Case{2, t}, Case{3, t}, Case{1, a}}) {
        SCOPED_TRACE(c.side);
        BgmManager::SetEmpireKind(c.side);
        EXPECT_EQ(bgm.ClipOf(BgmKind::bgm_menu), c.clip);
    }
    struct Vol { float in, out; };
    // Input is held to 0 to 1 and multiplied by 0.35: 0.5 gives 0.175, 2 counts as 1 and -1 as 0.
    for (const Vol& v : {Vol{1, 0.35f}, Vol{0.5f, 0.175f}, Vol{0, 0}, Vol{2, 0.35f}, Vol{-1, 0}}) {
        SCOPED_TRACE(v.in);
        EXPECT_NEAR(BgmManager::ToSourceVolume(v.in), v.out, 1e-6f);
    }
}

TEST_F(SoundPlayersTest, VoicesAreFoundByKindAndFileName) {
    VoiceManager& voice = *VoiceManager::Instance();
    auto heroLine = Clip("701003", 2);
    // Two clips share a name and differ in length, so the result shows which one was kept.
    voice.Setup({}, {Clip("701003", 1), heroLine}, {Clip("801001", 1)}, {Clip("gremlin_11", 1)});

    EXPECT_EQ(VoiceManager::Play(VoiceKind::Aide, "701003"), heroLine);  // the later clip of a name wins
    EXPECT_TRUE(VoiceManager::IsPlaying());
    // The name exists only in another kind's list, so the search must not go beyond the kind asked
    // for.
    EXPECT_EQ(VoiceManager::Play(VoiceKind::Npc, "701003"), nullptr);
    EXPECT_EQ(VoiceManager::Play(static_cast<VoiceKind>(9), "801001"), nullptr);
    EXPECT_TRUE(VoiceManager::IsPlaying());  // a miss leaves the line playing
    EXPECT_EQ(voice.Source()->clip(), heroLine);
    ASSERT_NE(VoiceManager::Play(VoiceKind::Gremlin, "gremlin_11"), nullptr);
    VoiceManager::Stop();
    EXPECT_FALSE(VoiceManager::IsPlaying());
}

TEST_F(SoundPlayersTest, TheMixerAppliesStoredSettingsOrTheDefaults) {
    // The players are made first, so that there are sources to receive the settings when the mixer
    // is added.
    SfxManager::Instance();
    BgmManager::Instance();
    VoiceManager::Instance();
    auto& host = world.Scenes().GetActiveScene()->CreateObject("Mixer");
    host.AddComponent<AudioMixerController>();
    // Nothing is stored yet, so full volume applies: 0.35 for music, 1 for effects.
    EXPECT_NEAR(BgmManager::Instance()->Sources()[0]->volume(), 0.35f, 1e-6f);
    EXPECT_FLOAT_EQ(SfxManager::Instance()->ShotSource()->volume(), 1.0f);
    EXPECT_FALSE(VoiceManager::Instance()->Source()->mute());
    EXPECT_FLOAT_EQ(AudioMixerController::ButtonMasterVolume(), 1.0f);

    using Player::PlayerSetting;
    PlayerSetting::SetBgmVolume(0.5f);
    PlayerSetting::SetEffectVolume(0.25f);
    PlayerSetting::SetVoiceVolume(0.75f);
    PlayerSetting::SetIsBgmMute(true);
    PlayerSetting::SetIsEffectMute(false);
    PlayerSetting::SetIsVoiceMute(true);
    ASSERT_TRUE(PlayerSetting::Save());
    // What is applied is the stored record, not the values held in memory.
    PlayerSetting::SetBgmVolume(1.0f);
    PlayerSetting::SetEffectVolume(1.0f);
    // -1 is no volume, so it shows if the battle callback was not called.
    float battleVolume = -1;
    AudioMixerController::s_battleSetVolume = [&](float v) { battleVolume = v; };
    // Switching the object off and on makes the mixer read the stored record again.
    host.SetActive(false);
    host.SetActive(true);
    // Music is mapped, 0.5 * 0.35 = 0.175, while effects and voices use the stored number as it
    // is. The battle volume and the button volume follow the effects.
    EXPECT_NEAR(BgmManager::Instance()->Sources()[1]->volume(), 0.175f, 1e-6f);
    EXPECT_TRUE(BgmManager::Instance()->Sources()[1]->mute());
    EXPECT_FLOAT_EQ(SfxManager::Instance()->Sources()[0]->volume(), 0.25f);
    EXPECT_FLOAT_EQ(VoiceManager::Instance()->Source()->volume(), 0.75f);
    EXPECT_TRUE(VoiceManager::Instance()->Source()->mute());
    EXPECT_FLOAT_EQ(battleVolume, 0.25f);
    EXPECT_FLOAT_EQ(AudioMixerController::ButtonMasterVolume(), 0.25f);

    // Muting brings the button volume to 0 but keeps the 0.25, which is back after unmuting.
    AudioMixerController::Instance()->SetEffectMute(true);
    EXPECT_FLOAT_EQ(AudioMixerController::ButtonMasterVolume(), 0.0f);
    EXPECT_TRUE(SfxManager::Instance()->ShotSource()->mute());
    AudioMixerController::Instance()->SetEffectMute(false);
    EXPECT_FLOAT_EQ(AudioMixerController::ButtonMasterVolume(), 0.25f);
}

TEST(SfxKindUtil, NamesAndReadyEffects) {
    EXPECT_EQ(SfxKindUtil::ToName(SfxKind::ui_btn_common), "ui_btn_common");
    EXPECT_EQ(SfxKindUtil::ToName(SfxKind::slot_select_incubator), "slot_select_incubator");
    // Fixes the numbering: a kind inserted before this one would shift it and fail here.
    EXPECT_EQ(static_cast<int>(SfxKind::slot_select_incubator), 135);
    EXPECT_EQ(SfxKindUtil::ToName(SfxKind::none), "");
    struct Case { int skill; SfxKind kind; };
    // Several skills may share one effect, as 11 and 125 do, so the number in the kind need not be
    // the skill's. Skills without an effect give none.
    const Case cases[] = {{11, SfxKind::skill_ready_11}, {125, SfxKind::skill_ready_11}, {43, SfxKind::skill_ready_43},
                          {155, SfxKind::skill_ready_52}, {72, SfxKind::skill_ready_61}, {168, SfxKind::skill_ready_67},
                          {173, SfxKind::skill_ready_71}, {12, SfxKind::none}, {211, SfxKind::none}, {0, SfxKind::none}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        EXPECT_EQ(SfxKindUtil::ToReady(c.skill), c.kind);
    }
}

} // namespace
