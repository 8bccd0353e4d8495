#pragma once
// The three sound players of the persistent scene: short effects from a pool of sources
// (`SfxManager`), music with one clip per empire side and cross-fades (`BgmManager`) and spoken lines
// (`VoiceManager`). Their operations are static, so any screen plays a sound with one call; each lives for
// the whole run. `AudioMixerController` applies the stored volumes and mutes to all of them.
#include "core/MonoSingleton.h"
#include "core/SfxKind.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

namespace Norvik {

class SfxManager : public MonoSingleton<SfxManager> {
public:
    static constexpr int kDefaultSourceCount = 8;
    static constexpr float kRecycleSeconds = 1.0f;

    // Maps every kind to the first clip of its name and frees every pooled source; once.
    void Init() override;
    // The layout data: the clips and the number of pooled sources. Builds the player again.
    void Setup(std::vector<engine::AudioClipPtr> clips, int sourceCount = kDefaultSourceCount);

    static void Play(SfxKind kind);
    static void Play(SfxKind kind, bool loop, bool skipInLooping);
    static void PlayOneShot(SfxKind kind);
    static void Stop(SfxKind kind);
    static bool IsPlaying(SfxKind kind);
    static void SetVolume(float volume);
    static void SetMute(bool mute);

    size_t UnusedCount() const { return m_unused.size(); }
    size_t UsedCount() const { return m_used.size(); }
    engine::AudioSource* ShotSource() const { return m_sndSourceShot.Get(); }
    const std::vector<engine::Ref<engine::AudioSource>>& Sources() const { return m_sndSourceArray; }
    // Whether `Setup` has given the player its clips.
    bool HasClips() const { return !m_clipArray.empty(); }

protected:
    void OnEnable() override;

private:
    engine::AudioClipPtr ClipOf(SfxKind kind) const;
    engine::AudioSource* FindUsed(const std::string& clipName) const;
    void PlayHere(SfxKind kind, bool loop, bool skipInLooping);
    bool IsPlayingHere(SfxKind kind) const;
    void Recycle();
    void MakeSources(int count);

    engine::Ref<engine::AudioSource> m_sndSourceShot;
    std::vector<engine::Ref<engine::AudioSource>> m_sndSourceArray;
    std::vector<engine::AudioClipPtr> m_clipArray;
    std::map<SfxKind, engine::AudioClipPtr> m_dicItems;
    std::vector<engine::Ref<engine::AudioSource>> m_unused;
    std::vector<engine::Ref<engine::AudioSource>> m_used;
    bool m_preloaded = false;
    bool m_recycling = false;
};

enum class BgmKind : int { bgm_menu = 0, bgm_title = 1, logo_into = 2, bgm_war = 3, bgm_gacha = 4 };

class BgmManager : public MonoSingleton<BgmManager> {
public:
    static constexpr float VOLUME_MIN = 0.0f;
    static constexpr float VOLUME_MAX = 0.35f;
    static constexpr int kDefaultSourceCount = 2;

    struct Item {
        BgmKind kind = BgmKind::bgm_menu;
        engine::AudioClipPtr clipArvon;
        engine::AudioClipPtr clipTessal;
    };

    // Selects the first side's clips; once.
    void Init() override;
    // The layout data: the clips of each kind and side, and the number of music sources.
    void Setup(std::vector<Item> items, int sourceCount = kDefaultSourceCount);

    // Arvon (1) takes `clipArvon`, any other side `clipTessal`; music already playing goes on.
    static void SetEmpireKind(int empire);
    static void Play(BgmKind kind, bool stopPrePlaying);
    // Fades out and stops every music source that plays.
    static void Stop();
    static bool IsPlaying(BgmKind kind);
    static void SetVolume(float volume);
    static void SetMute(bool value);
    // The source volume of a stored music volume (clamped to 0..1).
    static float ToSourceVolume(float volume);

    float m_fadeDuration = 2.0f;
    const std::vector<engine::Ref<engine::AudioSource>>& Sources() const { return m_sndSourceArray; }
    engine::AudioClipPtr ClipOf(BgmKind kind) const;

private:
    void FadeIn(engine::AudioSource& source, const engine::AudioClipPtr& clip);
    void FadeOut(engine::AudioSource& source);
    void MakeSources(int count);

    std::vector<engine::Ref<engine::AudioSource>> m_sndSourceArray;
    std::vector<Item> m_itemArray;
    std::map<BgmKind, engine::AudioClipPtr> m_dicItems;
    bool m_preloaded = false;
    int m_audioIndex = 0;
};

enum class VoiceKind : int { Aide = 0, Hero = 1, Npc = 2, Gremlin = 3 };

class VoiceManager : public MonoSingleton<VoiceManager> {
public:
    void Init() override;
    // The layout data: the clip lists of each kind.
    void Setup(std::vector<engine::AudioClipPtr> aide, std::vector<engine::AudioClipPtr> hero,
               std::vector<engine::AudioClipPtr> npc, std::vector<engine::AudioClipPtr> gremlin);

    // Plays the clip named `voiceFile` (aides speak hero voice files), replacing the line that plays;
    // the clip, or null when there is none.
    static engine::AudioClipPtr Play(VoiceKind kind, const std::string& voiceFile);
    static void Stop();
    static bool IsPlaying();
    static void SetVolume(float volume);
    static void SetMute(bool value);

    engine::AudioSource* Source() const { return m_sndSource.Get(); }

private:
    using Dic = std::map<std::string, engine::AudioClipPtr, std::less<>>;
    static void Fill(Dic& dic, const std::vector<engine::AudioClipPtr>& clips);
    const Dic* DicOf(VoiceKind kind) const;

    engine::Ref<engine::AudioSource> m_sndSource;
    std::vector<engine::AudioClipPtr> m_clipAide, m_clipHero, m_clipNpc, m_clipGremlin;
    Dic m_dicAide, m_dicHero, m_dicNpc, m_dicGremlin;
};

// Applies the stored sound settings to the players, to the battle sounds and to the button kit's click
// sounds; the options window calls it before it stores a new value.
class AudioMixerController : public engine::Behaviour {
public:
    AudioMixerController();
    static AudioMixerController* Instance() { return s_instance.Get(); }

    // The battle sound components (`F2DSound.SetVolume` / `SetMute`) join here when they exist.
    static inline std::function<void(float)> s_battleSetVolume;
    static inline std::function<void(bool)> s_battleSetMute;
    // The master volume of the button kit's click sounds.
    static float ButtonMasterVolume() { return s_buttonMasterVolume; }

    void SetMusicVolume(float value);
    void SetEffectVolume(float value);
    void SetVoiceVolume(float value);
    void SetMusicMute(bool value);
    void SetEffectMute(bool value);
    void SetVoiceMute(bool value);

protected:
    void OnEnable() override;

private:
    static inline engine::Ref<AudioMixerController> s_instance;
    static inline float s_buttonMasterVolume = 1.0f;
};

// An effect placed in a layout: its kind and its sources; no behaviour of its own.
class SfxOne : public engine::Behaviour {
public:
    SfxKind Kind() const { return m_kind; }
    SfxKind m_kind = SfxKind::none;
    engine::Ref<engine::AudioSource> m_sndSource;
    engine::Ref<engine::AudioSource> m_sndClip;
};

} // namespace Norvik
