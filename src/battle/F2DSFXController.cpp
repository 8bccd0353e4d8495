#include "battle/F2DSFXController.h"

#include "battle/F2DEffects.h"

#include "engine/audio/AudioSource.h"

namespace Norvik::War {

engine::AudioSource* F2DSFXController::Spawn(engine::AudioClipPtr clip, engine::Vector3 position, bool, engine::Transform* parent) {
    if (!clip || m_audioSource.empty()) return nullptr;
    auto* pool = F2DPool::Get();
    return pool ? pool->SpawnAudio(m_audioSource, std::move(clip), position, parent) : nullptr;
}

} // namespace Norvik::War
