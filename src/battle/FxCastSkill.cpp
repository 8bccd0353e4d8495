/*
 * Shows a hero skill's icon as a sprite that rises each frame in `Update` and is turned toward the
 * battle camera in `LateUpdate`, after that movement. `SetSkillId` picks the sprite and shows or
 * hides the rarity marker.
 */
#include "battle/FxCastSkill.h"

#include "battle/FxFacing.h"
#include "core/PlayerSkillUtil.h"
#include "data/HeroSkillTables.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"

namespace Norvik::War {

void FxCastSkill::SetSkillId(int skillId) {
    const auto* row = HeroSkillTable::Instance().GetInfoById(skillId);
    // An unknown skill counts as not rare, so a marker left on by an earlier skill is switched
    // off.
    const bool rare = row && row->rarity == 1;
    if (auto* renderer = GetRenderer()) {
        auto sprite = PlayerSkillUtil::GetSprite(PlayerSkillCategory::Hero, skillId);
        renderer->sprite = sprite ? sprite->name : std::string();
    }
    if (auto* marker = m_skillRarity.Get()) marker->SetActive(rare);
}

engine::Camera* FxCastSkill::GetCamera() { return FxFacing::FindBattleCamera(m_battleCamera); }

// Looks the renderer up again once the cached reference no longer resolves; null without an icon.
engine::SpriteRenderer* FxCastSkill::GetRenderer() {
    if (auto* renderer = m_renderer.Get()) return renderer;
    auto* icon = m_skillIcon.Get();
    m_renderer = icon ? icon->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    return m_renderer.Get();
}

void FxCastSkill::Update() { FxFacing::Rise(transform(), m_speeed, engine::Time::deltaTime()); }

void FxCastSkill::LateUpdate() {
    if (auto* camera = GetCamera()) FxFacing::FaceCamera(transform(), camera->transform());
}

} // namespace Norvik::War
