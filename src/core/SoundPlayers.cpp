/*
 * Plays the game's effects, music and voice lines and applies the stored sound settings to them.
 * Each player builds its audio sources as child objects and looks clips up by kind or file name;
 * its static calls go through the current instance and do nothing without one. Effects draw on a
 * pool of sources that a repeating pass refills, music rotates through a few sources with fades,
 * and voice has a single source. The mixer controller pushes volume and mute down to all three
 * when it is enabled, so it has to run again after sources are rebuilt.
 */
#include "core/SoundPlayers.h"

#include "core/SingletonRegistry.h"
#include "player/PlayerSetting.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/tween/Shortcuts.h"

#include <algorithm>

namespace Norvik {

namespace {

engine::AudioSource& MakeSource(engine::GameObject& owner, const std::string& name) {
    engine::GameObject& go = owner.scene()->CreateObject(name, &owner);
    auto& source = go.AddComponent<engine::AudioSource>();
    // A new source stays silent until a player gives it a clip and calls Play.
    source.playOnAwake = false;
    return source;
}

// Runs `apply` on each source of `sources` that still exists.
template <class Apply> void ForEachLive(const std::vector<engine::Ref<engine::AudioSource>>& sources, Apply apply) {
    for (const auto& ref : sources) {
        if (auto* source = ref.Get()) apply(*source);
    }
}

} // namespace

// ---- SfxManager ----

void SfxManager::MakeSources(int count) {
    while (gameObject().childCount() > 0) engine::DestroyImmediate(gameObject().GetChild(0));
    // These references pointed at the children just destroyed. The destruction has to be
    // immediate, as the loop above waits for the child count to reach zero.
    m_sndSourceArray.clear();
    // Kept out of the pool, so one-shot effects never use up a pooled source.
    m_sndSourceShot = &MakeSource(gameObject(), "Shot");
    for (int i = 0; i < count; ++i) m_sndSourceArray.emplace_back(&MakeSource(gameObject(), "Sfx" + std::to_string(i)));
}

void SfxManager::Init() {
    // Setup clears this flag to force a second pass; otherwise the clip table and the pool lists
    // are built once.
    if (m_preloaded) return;
    if (m_sndSourceArray.empty() && !m_sndSourceShot.Get()) MakeSources(kDefaultSourceCount);
    m_preloaded = true;
    m_dicItems.clear();
    for (int i = -1; i < SfxKindUtil::kCount; ++i) {
        const auto kind = static_cast<SfxKind>(i);
        const std::string_view name = SfxKindUtil::ToName(kind);
        if (name.empty()) continue;
        // A clip belongs to a kind when its name equals the kind's name exactly, and the first
        // such clip wins. A kind without a clip gets no entry, so ClipOf returns null and playing
        // it does nothing.
        auto it = std::find_if(m_clipArray.begin(), m_clipArray.end(), [&](const auto& c) { return c && c->name() == name; });
        if (it != m_clipArray.end()) m_dicItems[kind] = *it;
    }
    // The idle and used lists hold references to the same sources as m_sndSourceArray, which is
    // why volume and mute go through that array and reach busy and idle sources alike.
    m_unused = m_sndSourceArray;
    m_used.clear();
}

void SfxManager::Setup(std::vector<engine::AudioClipPtr> clips, int sourceCount) {
    m_clipArray = std::move(clips);
    MakeSources(sourceCount);
    m_preloaded = false;
    Init();
}

void SfxManager::OnEnable() {
    // Enabling the component again must not start a second repeating pass beside the first.
    if (m_recycling) return;
    m_recycling = true;
    InvokeRepeating("Recycle", [this] { Recycle(); }, kRecycleSeconds, kRecycleSeconds);
}

void SfxManager::Recycle() {
    // A finished effect keeps its source until this pass; bursts can use up the pool meanwhile.
    for (size_t i = m_used.size(); i-- > 0;) {
        // Walking from the back keeps the indices still to visit valid when an entry is erased. A
        // destroyed source is erased too, but does not return to the idle list.
        engine::AudioSource* source = m_used[i].Get();
        if (source && source->isPlaying()) continue;
        if (source) m_unused.push_back(m_used[i]);
        m_used.erase(m_used.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

engine::AudioClipPtr SfxManager::ClipOf(SfxKind kind) const {
    auto it = m_dicItems.find(kind);
    return it == m_dicItems.end() ? nullptr : it->second;
}

// Finds a source by the name of its clip. It may have finished and be waiting for Recycle, so
// callers that care must also check isPlaying.
engine::AudioSource* SfxManager::FindUsed(const std::string& clipName) const {
    for (const auto& ref : m_used) {
        if (auto* source = ref.Get(); source && source->clip() && source->clip()->name() == clipName) return source;
    }
    return nullptr;
}

bool SfxManager::IsPlayingHere(SfxKind kind) const {
    auto clip = ClipOf(kind);
    if (!clip) return false;
    auto* source = FindUsed(clip->name());
    return source && source->isPlaying();
}

// A loop keeps to one source per clip, while plain effects take a fresh idle source each time and
// may overlap. For example, three quick plays of one effect occupy three sources until Recycle
// finds them finished.
void SfxManager::PlayHere(SfxKind kind, bool loop, bool skipInLooping) {
    if (loop && skipInLooping && IsPlayingHere(kind)) return;
    auto clip = ClipOf(kind);
    if (!clip) return;
    if (loop) {
        // A source that still holds this clip is reused: restarted if it has stopped, left alone
        // if it is playing.
        if (auto* held = FindUsed(clip->name())) {
            if (!held->isPlaying()) {
                held->SetLoop(true);
                held->Play();
            }
            return;
        }
    }
    while (!m_unused.empty() && !m_unused.back().Get()) m_unused.pop_back();
    if (m_unused.empty()) return;  // every source is busy: the effect is dropped
    // Copied rather than bound by reference, because the pop_back below destroys the element. The
    // loop above has dropped dead entries from the end, so this one still exists.
    engine::Ref<engine::AudioSource> ref = m_unused.back();
    m_unused.pop_back();
    engine::AudioSource* source = ref.Get();
    source->SetLoop(loop);
    source->SetClip(clip);
    source->Play();
    // Listed twice, a source would come back to the idle list twice, and two effects could then
    // cut each other off.
    if (std::find(m_used.begin(), m_used.end(), ref) == m_used.end()) m_used.push_back(ref);
}

void SfxManager::Play(SfxKind kind) {
    if (kind == SfxKind::none) return;
    Play(kind, false, true);
}

void SfxManager::Play(SfxKind kind, bool loop, bool skipInLooping) {
    if (auto* self = Instance()) self->PlayHere(kind, loop, skipInLooping);
}

// Plays on the separate shot source, so it works even when the whole pool is busy. Stop and
// IsPlaying search only the pooled sources and do not see it.
void SfxManager::PlayOneShot(SfxKind kind) {
    auto* self = Instance();
    if (!self) return;
    auto clip = self->ClipOf(kind);
    if (auto* shot = self->m_sndSourceShot.Get(); shot && clip) shot->PlayOneShot(clip);
}

void SfxManager::Stop(SfxKind kind) {
    auto* self = Instance();
    if (!self) return;
    auto clip = self->ClipOf(kind);
    if (!clip) return;
    // The stopped source stays in the used list until the next Recycle; a loop of the same clip
    // started before then picks it up again.
    if (auto* source = self->FindUsed(clip->name())) source->Stop();
}

bool SfxManager::IsPlaying(SfxKind kind) {
    auto* self = Instance();
    return self && self->IsPlayingHere(kind);
}

void SfxManager::SetVolume(float volume) {
    auto* self = Instance();
    if (!self) return;
    if (auto* shot = self->m_sndSourceShot.Get()) shot->SetVolume(volume);
    ForEachLive(self->m_sndSourceArray, [volume](engine::AudioSource& source) { source.SetVolume(volume); });
}

void SfxManager::SetMute(bool mute) {
    auto* self = Instance();
    if (!self) return;
    if (auto* shot = self->m_sndSourceShot.Get()) shot->SetMute(mute);
    ForEachLive(self->m_sndSourceArray, [mute](engine::AudioSource& source) { source.SetMute(mute); });
}

// ---- BgmManager ----

void BgmManager::MakeSources(int count) {
    while (gameObject().childCount() > 0) engine::DestroyImmediate(gameObject().GetChild(0));
    m_sndSourceArray.clear();
    for (int i = 0; i < count; ++i) m_sndSourceArray.emplace_back(&MakeSource(gameObject(), "Bgm" + std::to_string(i)));
    // Play advances the index before using it, so with two sources the first music runs on index
    // 1, the next on 0.
    m_audioIndex = 0;
}

void BgmManager::Init() {
    if (m_preloaded) return;
    if (m_sndSourceArray.empty()) MakeSources(kDefaultSourceCount);
    m_preloaded = true;
    // The first Init and every Setup begin with the Arvon clips; another side has to be chosen
    // again afterwards.
    SetEmpireKind(1);
}

void BgmManager::Setup(std::vector<Item> items, int sourceCount) {
    m_itemArray = std::move(items);
    MakeSources(sourceCount);
    m_preloaded = false;
    Init();
}

void BgmManager::SetEmpireKind(int empire) {
    auto* self = Instance();
    if (!self) return;
    self->m_dicItems.clear();
    // 1 selects the Arvon clips and any other value the Tessal ones. Only the lookup table
    // changes: music already playing goes on until the next Play, which compares against the new
    // side's clip.
    for (const auto& item : self->m_itemArray) self->m_dicItems[item.kind] = empire == 1 ? item.clipArvon : item.clipTessal;
}

engine::AudioClipPtr BgmManager::ClipOf(BgmKind kind) const {
    auto it = m_dicItems.find(kind);
    return it == m_dicItems.end() ? nullptr : it->second;
}

// Squeezes a setting of 0 to 1 into the range VOLUME_MIN to VOLUME_MAX: 0.5 gives the midpoint,
// and 1.5 is clamped and gives VOLUME_MAX.
float BgmManager::ToSourceVolume(float volume) { return engine::Mathf::Lerp(VOLUME_MIN, VOLUME_MAX, engine::Mathf::Clamp01(volume)); }

bool BgmManager::IsPlaying(BgmKind kind) {
    auto* self = Instance();
    if (!self) return false;
    auto clip = self->ClipOf(kind);
    if (!clip) return false;
    for (const auto& ref : self->m_sndSourceArray) {
        if (auto* source = ref.Get(); source && source->clip() == clip && source->isPlaying()) return true;
    }
    return false;
}

void BgmManager::Play(BgmKind kind, bool stopPrePlaying) {
    auto* self = Instance();
    if (!self || self->m_sndSourceArray.empty()) return;
    // The music goes on uninterrupted across scene changes.
    if (IsPlaying(kind)) return;
    // Must come before FadeIn, or the new music would be faded out with the old. It also precedes
    // the clip lookup, so asking for a kind without a clip still ends the current music.
    if (stopPrePlaying) Stop();
    auto clip = self->ClipOf(kind);
    if (!clip) return;
    // Moves on to the next source, so that with two or more the old music can fade out on its own
    // source while the new one fades in.
    self->m_audioIndex = (self->m_audioIndex + 1) % static_cast<int>(self->m_sndSourceArray.size());
    if (auto* source = self->m_sndSourceArray[static_cast<size_t>(self->m_audioIndex)].Get()) self->FadeIn(*source, clip);
}

void BgmManager::FadeIn(engine::AudioSource& source, const engine::AudioClipPtr& clip) {
    // A fade-out still running on this source would stop the new music when it completes.
    engine::KillTweensOf(&source);
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    // The fade starts from the source's present volume, which is 0 after a completed FadeOut, and
    // ends at the stored music volume.
    engine::DOFade(source, ToSourceVolume(Player::PlayerSetting::BgmVolume()), m_fadeDuration);
}

void BgmManager::FadeOut(engine::AudioSource& source) {
    // Ends a fade-in still under way, so that two tweens do not pull the volume in opposite
    // directions.
    engine::KillTweensOf(&source);
    // The callback runs when the fade ends, by which time a rebuild may have destroyed the source;
    // the reference lets it check instead of using a dangling pointer.
    engine::Ref<engine::AudioSource> ref(&source);
    engine::DOFade(source, 0.0f, m_fadeDuration).OnComplete([ref] {
        if (auto* s = ref.Get()) {
            s->SetClip(nullptr);
            s->SetLoop(false);
            s->Stop();
        }
    });
}

void BgmManager::Stop() {
    auto* self = Instance();
    if (!self) return;
    for (const auto& ref : self->m_sndSourceArray) {
        if (auto* source = ref.Get(); source && source->clip() && source->isPlaying()) self->FadeOut(*source);
    }
}

void BgmManager::SetVolume(float volume) {
    auto* self = Instance();
    if (!self) return;
    const float sourceVolume = ToSourceVolume(volume);
    ForEachLive(self->m_sndSourceArray, [sourceVolume](engine::AudioSource& source) { source.SetVolume(sourceVolume); });
}

void BgmManager::SetMute(bool value) {
    auto* self = Instance();
    if (!self) return;
    ForEachLive(self->m_sndSourceArray, [value](engine::AudioSource& source) { source.SetMute(value); });
}

// ---- VoiceManager ----

void VoiceManager::Fill(Dic& dic, const std::vector<engine::AudioClipPtr>& clips) {
    // Refilled from nothing, so names from an earlier set of clips do not linger.
    dic.clear();
    for (const auto& clip : clips) {
        if (clip) dic[clip->name()] = clip;  // a later clip of the same name wins
    }
}

void VoiceManager::Init() {
    // An existing source is kept, and there is no run-once guard: each further Init only refills
    // the dictionaries.
    if (!m_sndSource.Get()) m_sndSource = &MakeSource(gameObject(), "Voice");
    Fill(m_dicAide, m_clipAide);
    Fill(m_dicHero, m_clipHero);
    Fill(m_dicNpc, m_clipNpc);
    Fill(m_dicGremlin, m_clipGremlin);
}

void VoiceManager::Setup(std::vector<engine::AudioClipPtr> aide, std::vector<engine::AudioClipPtr> hero,
                         std::vector<engine::AudioClipPtr> npc, std::vector<engine::AudioClipPtr> gremlin) {
    m_clipAide = std::move(aide);
    m_clipHero = std::move(hero);
    m_clipNpc = std::move(npc);
    m_clipGremlin = std::move(gremlin);
    Init();
}

const VoiceManager::Dic* VoiceManager::DicOf(VoiceKind kind) const {
    switch (kind) {
    case VoiceKind::Aide:
    case VoiceKind::Hero: return &m_dicHero;  // the aides' lines are hero voice files
    case VoiceKind::Npc: return &m_dicNpc;
    case VoiceKind::Gremlin: return &m_dicGremlin;
    }
    // Reached only by a value outside the enum; Play then returns null.
    return nullptr;
}

// Returns the clip it started, or null when the manager, kind, file or source is missing. With one
// source a new line cuts off the one before, while a failed lookup leaves the current line
// playing.
engine::AudioClipPtr VoiceManager::Play(VoiceKind kind, const std::string& voiceFile) {
    auto* self = Instance();
    if (!self) return nullptr;
    const Dic* dic = self->DicOf(kind);
    if (!dic) return nullptr;
    auto it = dic->find(voiceFile);
    if (it == dic->end()) return nullptr;
    auto* source = self->m_sndSource.Get();
    if (!source) return nullptr;
    source->SetClip(it->second);
    source->Play();
    return it->second;
}

void VoiceManager::Stop() {
    if (auto* self = Instance(); self && self->m_sndSource.Get()) self->m_sndSource->Stop();
}

bool VoiceManager::IsPlaying() {
    auto* self = Instance();
    return self && self->m_sndSource.Get() && self->m_sndSource->isPlaying();
}

void VoiceManager::SetVolume(float volume) {
    if (auto* self = Instance(); self && self->m_sndSource.Get()) self->m_sndSource->SetVolume(volume);
}

void VoiceManager::SetMute(bool value) {
    if (auto* self = Instance(); self && self->m_sndSource.Get()) self->m_sndSource->SetMute(value);
}

// ---- AudioMixerController ----

AudioMixerController::AudioMixerController() {
    s_instance = this;
    // The local static registers the reset once, however many controllers are constructed. The
    // reset is needed because these static members outlive any one controller.
    static const bool registered = [] {
        SingletonRegistry::AddReset([] {
            s_battleSetVolume = nullptr;
            s_battleSetMute = nullptr;
            s_buttonMasterVolume = 1.0f;
        });
        return true;
    }();
    (void)registered;
}

void AudioMixerController::OnEnable() {
    using Player::PlayerSetting;
    if (PlayerSetting::Load()) {
        // Volumes go first and mutes last, so that SetEffectMute has the final say on
        // s_buttonMasterVolume: stored effects at 0.7 but muted leave it at 0.
        SetMusicVolume(PlayerSetting::BgmVolume());
        SetEffectVolume(PlayerSetting::EffectVolume());
        SetVoiceVolume(PlayerSetting::VoiceVolume());
        SetMusicMute(PlayerSetting::IsBgmMute());
        SetEffectMute(PlayerSetting::IsEffectMute());
        SetVoiceMute(PlayerSetting::IsVoiceMute());
        return;
    }
    // Nothing stored: full volume, nothing muted.
    SetMusicVolume(1.0f);
    SetEffectVolume(1.0f);
    SetVoiceVolume(1.0f);
    SetMusicMute(false);
    SetEffectMute(false);
    SetVoiceMute(false);
}

void AudioMixerController::SetMusicVolume(float value) { BgmManager::SetVolume(value); }
void AudioMixerController::SetVoiceVolume(float value) { VoiceManager::SetVolume(value); }
void AudioMixerController::SetMusicMute(bool value) { BgmManager::SetMute(value); }
void AudioMixerController::SetVoiceMute(bool value) { VoiceManager::SetMute(value); }

void AudioMixerController::SetEffectVolume(float value) {
    if (s_battleSetVolume) s_battleSetVolume(value);
    SfxManager::SetVolume(value);
    // While effects are muted the new volume reaches the sources but not s_buttonMasterVolume,
    // which would otherwise become audible again. Moving the volume to 0.7 under mute leaves it at
    // 0 until SetEffectMute(false) reads the stored volume.
    if (!Player::PlayerSetting::IsEffectMute()) s_buttonMasterVolume = value;
}

void AudioMixerController::SetEffectMute(bool value) {
    // The battle hook is optional and is called only while one is set.
    if (s_battleSetMute) s_battleSetMute(value);
    SfxManager::SetMute(value);
    // Unmuting takes the volume from the stored setting, not from the last value passed to
    // SetEffectVolume, so the setting must be up to date before this call.
    s_buttonMasterVolume = value ? 0.0f : Player::PlayerSetting::EffectVolume();
}

} // namespace Norvik
