#pragma once
// The cut-in test: plays the player's small cut-in, one of the large ones or the enemy's small cut-in for
// a hero image and a skill, the way the battle prepares and plays them. A component of the cut-in test
// scene; ends with it.
#include "battle/WarBattleCaster.h"
#include "battle/WarBattleCasterLarge.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace Norvik::InHosue {

class InhouseHeroSkill : public engine::Behaviour {
public:
    int m_playerHeroImageId = 701;
    int m_playerSkillId = 11;
    int m_enemyHeroImageId = 702;
    int m_enemySkillId = 21;
    engine::Ref<War::WarBattleCasterSmall> m_playerSmall;
    engine::Ref<War::WarBattleCasterSmall> m_enemySmall;
    std::vector<engine::Ref<War::WarBattleCasterLarge>> m_playerLarges;

    void OnClick_PlayerSmall();
    void OnClick_EnemySmall();
    // `num` counts the large cut-ins from 1.
    void OnClick_PlayerLarge(int num);

    // The cut-ins this test played, in order (each once it has started).
    int PlayedCount() const { return m_played; }
    bool IsPlaying() const { return m_playing > 0; }

protected:
    // Every cut-in starts hidden.
    void Awake() override;

private:
    engine::Routine DoPlay(War::IWarBattleCaster* caster, engine::Ref<engine::Behaviour> owner, int heroImageId, int skillId);

    int m_played = 0;
    int m_playing = 0;
};

} // namespace Norvik::InHosue
