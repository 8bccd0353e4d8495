#pragma once
// The effect sounds a test hears, played by the game's own effect player: `HearEffects` gives
// `SfxManager` a short silent clip for every kind and replaces the world's audio backend with a silent
// one that reports each of those clips as it starts. The kinds land in `heard` in the order played.
#include "core/SfxKind.h"
#include "core/SoundPlayers.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A silent backend that tells `onStart` of every clip it starts.
class ClipReportingBackend final : public engine::AudioBackend {
public:
    explicit ClipReportingBackend(std::function<void(const engine::AudioClipPtr&)> onStart) : m_onStart(std::move(onStart)) {}

    engine::VoiceId StartVoice(const engine::AudioClipPtr& clip, float startTime, const engine::VoiceParams& params) override {
        m_onStart(clip);
        return m_silent.StartVoice(clip, startTime, params);
    }
    void StopVoice(engine::VoiceId id) override { m_silent.StopVoice(id); }
    void SetVoicePaused(engine::VoiceId id, bool paused) override { m_silent.SetVoicePaused(id, paused); }
    void SetVoiceParams(engine::VoiceId id, const engine::VoiceParams& params) override { m_silent.SetVoiceParams(id, params); }
    void SeekVoice(engine::VoiceId id, float time) override { m_silent.SeekVoice(id, time); }
    bool IsVoicePlaying(engine::VoiceId id) const override { return m_silent.IsVoicePlaying(id); }
    float VoiceTime(engine::VoiceId id) const override { return m_silent.VoiceTime(id); }
    void Advance(float realSeconds) override { m_silent.Advance(realSeconds); }

private:
    engine::SilentAudioBackend m_silent;
    std::function<void(const engine::AudioClipPtr&)> m_onStart;
};

// Call once a scene is loaded; `heard` must outlive `world`'s audio.
inline void HearEffects(engine::World& world, std::vector<int>& heard) {
    // Enough sources that no effect of a test's burst of taps is dropped for want of one.
    constexpr int kSources = 64;
    std::vector<engine::AudioClipPtr> clips;
    std::map<const engine::AudioClip*, int> kindOfClip;
    for (int i = -1; i < Norvik::SfxKindUtil::kCount; ++i) {
        const std::string_view name = Norvik::SfxKindUtil::ToName(static_cast<Norvik::SfxKind>(i));
        if (name.empty()) continue;
        clips.push_back(engine::AudioClip::Create(std::string(name), 0.1f));
        kindOfClip[clips.back().get()] = i;
    }
    auto report = [kindOfClip = std::move(kindOfClip), &heard](const engine::AudioClipPtr& clip) {
        if (auto it = kindOfClip.find(clip.get()); it != kindOfClip.end()) heard.push_back(it->second);
    };
    world.Service<engine::AudioSystem>().SetBackend(std::make_unique<ClipReportingBackend>(std::move(report)));
    Norvik::SfxManager::Instance()->Setup(std::move(clips), kSources);
}

} // namespace testsupport
