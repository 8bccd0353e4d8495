#include "battle/FxIntro.h"

#include "core/SoundPlayers.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

namespace Norvik::War {

void FxIntro::Play() {
    if (auto* child = m_child.Get()) child->SetActive(true);
    SfxManager::Play(m_sfx);
    if (m_isRaid) return;
    // Built afresh on every entrance: a fleet that enters again plays each system once, not twice.
    m_psList.clear();
    for (auto* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) m_psList.emplace_back(ps);
    for (auto& ref : m_psList) {
        if (auto* ps = ref.Get()) ps->Play();
    }
}

} // namespace Norvik::War
