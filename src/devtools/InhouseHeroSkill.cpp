/*
 * Each button starts a DoPlay coroutine that activates the cut-in's object, prepares the caster,
 * waits for it and plays it to the end. Several runs may overlap, so m_playing is a count rather
 * than a flag.
 */
#include "devtools/InhouseHeroSkill.h"

#include "data/HeroSkillTables.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Norvik::InHosue {

namespace {
const engine::Log s_log("devtools");
}

void InhouseHeroSkill::Awake() {
    if (auto* small = m_playerSmall.Get()) small->gameObject().SetActive(false);
    if (auto* small = m_enemySmall.Get()) small->gameObject().SetActive(false);
    for (const auto& ref : m_playerLarges)
        if (auto* large = ref.Get()) large->gameObject().SetActive(false);
}

void InhouseHeroSkill::OnClick_PlayerSmall() {
    if (auto* small = m_playerSmall.Get()) StartRoutine(DoPlay(small, small, m_playerHeroImageId, m_playerSkillId));
}

void InhouseHeroSkill::OnClick_EnemySmall() {
    if (auto* small = m_enemySmall.Get()) StartRoutine(DoPlay(small, small, m_enemyHeroImageId, m_enemySkillId));
}

void InhouseHeroSkill::OnClick_PlayerLarge(int num) {
    if (num < 1 || num > static_cast<int>(m_playerLarges.size())) {
        s_log.Warn("OnClick_PlayerLarge => num이 범위를 벗어났어요.");
        return;
    }
    // The number counts from 1, so 1 reads element 0.
    if (auto* large = m_playerLarges[static_cast<std::size_t>(num - 1)].Get())
        StartRoutine(DoPlay(large, large, m_playerHeroImageId, m_playerSkillId));
}

// Callers pass one object twice: `caster` is a raw pointer to call, `owner` the reference that
// tells after each wait whether that object still exists.
engine::Routine InhouseHeroSkill::DoPlay(War::IWarBattleCaster* caster, engine::Ref<engine::Behaviour> owner, int heroImageId, int skillId) {
    ++m_playing;
    const auto* row = HeroSkillTable::Instance().GetInfoById(skillId);
    if (!row) s_log.Warn("skill {} is not in the hero skill table; played as a common skill", skillId);
    const bool rare = row && row->rarity == 1;
    owner->gameObject().SetActive(true);
    caster->Prepare(rare, heroImageId, skillId, 0);
    // A vanished owner ends the wait too, and is tested first so that the caster is not touched
    // after it.
    auto prepared = engine::Until([owner, caster] { return !owner || caster->IsPrepared(); });
    co_await prepared;
    if (owner) {
        caster->Play();
        ++m_played;
        auto playing = engine::While([owner, caster] { return owner && caster->IsPlaying(); });
        co_await playing;
    }
    --m_playing;
}

} // namespace Norvik::InHosue
