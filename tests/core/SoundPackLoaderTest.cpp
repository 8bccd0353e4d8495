// The persistent scene gives the sound players the sample pack's clips, as the client runs it: every
// effect kind, every music kind of both sides and the spoken lines the words tables and gremlin figures
// name, each with samples to hear; the stored sound settings hold for the sources made for them.
#include "core/GameScene.h"

#include "core/SceneKind.h"
#include "core/SingletonRegistry.h"
#include "core/SoundPackLoader.h"
#include "core/SoundPlayers.h"
#include "player/PlayerSetting.h"
#include "support/HeardEffects.h"
#include "support/SourceTree.h"
#include "support/StartupTexts.h"

#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace Norvik;

namespace {

// Runs the real persistent scene against the content folder of the source tree, with settings and
// cache in a temporary folder.
struct SoundPackLoaderTest : ::testing::Test {
    std::filesystem::path dir;
    // The clips the world's audio was asked to start; it outlives the world.
    std::vector<engine::AudioClipPtr> started;
    // Declared last, so it is destroyed first and the clip list is still there for a backend that
    // reports to it.
    engine::testing::TestWorld world{0.05f};

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        testsupport::UseKeysAsStartupTexts();
        std::random_device rd;
        // Two random numbers keep runs at the same time from sharing a store or a cache.
        dir = std::filesystem::temp_directory_path() / ("norvik_soundpack_" + std::to_string(rd()) + std::to_string(rd()));
        // Installed before a scene is loaded, so that settings are read from this store from the
        // start.
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(dir / "prefs.sqlite"));
        engine::AssetSettings pack;
        pack.contentFolder = ::testsupport::SourceDir() / "content";
        pack.cacheFolder = dir / "cache";
        // A failed ASSERT in SetUp makes the framework skip the test body.
        ASSERT_TRUE(engine::AssetSystem::Get().Configure(pack));
        RegisterGameScene();
        engine::SceneRegistry::Register("Start", [](engine::Scene&) {});
    }
    void TearDown() override {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Unregister("Start");
        engine::SceneRegistry::Unregister("Game");
        // Taken out before the folder is deleted, because the store's file lies in it.
        engine::Prefs::InstallDefault(nullptr);
        std::error_code ec;
        // With the error code passed in, a folder that cannot be removed does not throw and does
        // not fail the test.
        std::filesystem::remove_all(dir, ec);
    }

    // Loads the persistent scene and runs frames until its loader has handed the clips over.
    void LoadGameScene() {
        world.Scenes().LoadScene("Start");
        // Additive loading keeps the Start scene open beside the persistent one.
        world.Scenes().LoadScene(SceneKindUtil::ToName(SceneKind::Game), engine::LoadSceneMode::Additive);
        world.Step();
        auto* loader = world.FindObjectOfType<SoundPackLoader>();
        // These ASSERTs end only this helper, so the tests check the players for null again before
        // using them.
        ASSERT_NE(loader, nullptr) << "the persistent scene has no sound loader";
        ASSERT_TRUE(world.RunUntil([&] { return loader->IsDone(); }, 200)) << "the sound pack never finished loading";
    }
};

TEST_F(SoundPackLoaderTest, EveryEffectAndMusicKindOfEitherSideHasAClipWithSamples) {
    // Must exist before the scene loads, or warnings given while loading would be missed.
    engine::LogCapture log;
    LoadGameScene();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warn, "failed")) << "a clip of the pack did not load";
    auto* sfx = SfxManager::Instance();
    ASSERT_NE(sfx, nullptr);
    EXPECT_EQ(sfx->Sources().size(), static_cast<size_t>(SfxManager::kDefaultSourceCount));
    // Put in after loading, so the list receives only clips that the test itself starts.
    world.Service<engine::AudioSystem>().SetBackend(
        std::make_unique<testsupport::ClipReportingBackend>([this](const engine::AudioClipPtr& clip) { started.push_back(clip); }));
    for (int i = 0; i < SfxKindUtil::kCount; ++i) {
        const auto kind = static_cast<SfxKind>(i);
        SCOPED_TRACE(std::string(SfxKindUtil::ToName(kind)));
        // Emptied for each kind, so a size of 1 means that this kind started exactly one clip.
        started.clear();
        SfxManager::PlayOneShot(kind);
        ASSERT_EQ(started.size(), 1u) << "the kind has no clip";
        // Clips carry the name of their kind, which shows that the right clip is stored under it
        // and not just some clip.
        EXPECT_EQ(started[0]->name(), SfxKindUtil::ToName(kind));
        EXPECT_TRUE(started[0]->HasSamples());
        EXPECT_GT(started[0]->length(), 0.02f);
    }

    auto* bgm = BgmManager::Instance();
    ASSERT_NE(bgm, nullptr);
    // The loop ends with bgm_gacha included; a kind with a higher value is covered only if this
    // bound is moved.
    for (int i = 0; i <= static_cast<int>(BgmKind::bgm_gacha); ++i) {
        const auto kind = static_cast<BgmKind>(i);
        SCOPED_TRACE(i);
        BgmManager::SetEmpireKind(1);
        // ClipOf follows the side set last, so the first clip is kept before the side is switched
        // and the two are compared afterwards.
        const engine::AudioClipPtr arvon = bgm->ClipOf(kind);
        BgmManager::SetEmpireKind(2);
        const engine::AudioClipPtr tessal = bgm->ClipOf(kind);
        ASSERT_NE(arvon, nullptr);
        ASSERT_NE(tessal, nullptr);
        EXPECT_NE(arvon, tessal) << "both sides play the same music";
        EXPECT_TRUE(arvon->HasSamples());
        EXPECT_GE(tessal->length(), 2.0f) << "scene music is a loop of a few seconds";
    }
}

TEST_F(SoundPackLoaderTest, TheLinesTheTablesAndFiguresNameAreSpoken) {
    LoadGameScene();
    struct Case {
        const char* name;
        VoiceKind kind;
        const char* file;
    };
    const Case cases[] = {
        {"a hero line of the hero words", VoiceKind::Hero, "1011001"},
        {"an aide line, among the hero voices", VoiceKind::Aide, "701001"},
        {"the other aide", VoiceKind::Aide, "702619"},
        {"a gremlin appearing", VoiceKind::Gremlin, "gremlin_1_emotion1"},
        {"a gremlin touched", VoiceKind::Gremlin, "gremlin_22_joy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Returns the clip it started, or null if the kind has no line of that name.
        const engine::AudioClipPtr clip = VoiceManager::Play(c.kind, c.file);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->HasSamples());
        EXPECT_TRUE(VoiceManager::IsPlaying());
        // Stops the line so that the next case cannot pass IsPlaying because of this one.
        VoiceManager::Stop();
    }
}

// The players' sources are made anew for the pack's clips; a player who muted the effects and turned the
// music down keeps that on them.
TEST_F(SoundPackLoaderTest, TheStoredSoundSettingsHoldForTheSourcesMadeForThePack) {
    using Player::PlayerSetting;
    PlayerSetting::Load();
    PlayerSetting::SetIsEffectMute(true);
    PlayerSetting::SetBgmVolume(0.5f);
    // The settings must be stored before the scene loads, since the sources made during loading
    // are the ones to receive them.
    ASSERT_TRUE(PlayerSetting::Save());
    LoadGameScene();
    auto* sfx = SfxManager::Instance();
    ASSERT_NE(sfx, nullptr);
    // Without this check the loop below would pass on an empty list without testing anything.
    ASSERT_FALSE(sfx->Sources().empty());
    for (const auto& source : sfx->Sources()) {
        ASSERT_NE(source.Get(), nullptr);
        EXPECT_TRUE(source->mute());
    }
    for (const auto& source : BgmManager::Instance()->Sources()) {
        ASSERT_NE(source.Get(), nullptr);
        // Half volume is mapped into the music range, whose top is 0.35, so the source should
        // stand at 0.175.
        EXPECT_FLOAT_EQ(source->volume(), BgmManager::ToSourceVolume(0.5f));
        // Muting the effects must not mute the music.
        EXPECT_FALSE(source->mute());
    }
}

} // namespace
