/*
 * Plays one-shot battle sounds by taking an audio object from the effects pool, varying its pitch
 * and volume a little and starting it. Explosions are also limited by a timer that `Update`
 * advances.
 */
#include "battle/F2DSFXController.h"

#include "battle/F2DEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace Norvik::War {

engine::AudioSource* F2DSFXController::Spawn(engine::AudioClipPtr clip, engine::Vector3 position, bool /*loop*/,
                                             engine::Transform* parent) {
    auto* pool = F2DPool::Get();
    return pool ? pool->SpawnAudio(m_audioSource, std::move(clip), position, parent) : nullptr;
}

engine::AudioSource* F2DSFXController::PlayRandom(const std::vector<engine::AudioClipPtr>& clips, engine::Vector3 position) {
    if (clips.empty()) return nullptr;
    // The upper bound is excluded, so 3 clips give an index from 0 to 2; the empty list was ruled
    // out above.
    const auto& clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    auto* source = Spawn(clip, position, false, nullptr);
    if (!source) return nullptr;
    source->SetPitch(engine::Random::Range(0.9f, 1.0f));
    source->SetVolume(engine::Random::Range(0.8f, 1.0f));
    source->SetLoop(false);
    source->Play();
    return source;
}

void F2DSFXController::Explosion(engine::Vector3 position) {
    // The timer starts at 0, so the first explosion has to wait out the delay too. A call that
    // comes too early is dropped, not queued.
    if (m_timerExplosion < m_explosionDelay) return;
    m_timerExplosion = 0;
    PlayRandom(m_explosion, position);
}

void F2DSFXController::HeroSkill(engine::Vector3 position) { PlayRandom(m_heroSkill, position); }

void F2DSFXController::HeroSkillBuffShield(engine::Vector3 position) { PlayRandom(m_heroSkillBuffShield, position); }

void F2DSFXController::Update() { m_timerExplosion += engine::Time::deltaTime(); }

} // namespace Norvik::War
