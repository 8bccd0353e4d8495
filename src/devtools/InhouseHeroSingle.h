#pragma once
// The hero figure test: the figure of `m_target` plays an emotion, a random emotion or one of the
// situations `Show`, `Interactive` and `Skill`; without a figure nothing happens. A component of the hero
// test scene; ends with it.
#include "hero/HeroSingleHolder.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Norvik::InHosue {

class InhouseHeroSingle : public engine::Behaviour {
public:
    engine::Ref<Hero::HeroSingleHolder> m_target;

    void OnValueChanged_Emotion(int i);
    void OnClick_Emotion();
    void OnClick_SituationShow() { Play(Hero::HeroSingle::SituationKind::Show); }
    void OnClick_SituationInteractive() { Play(Hero::HeroSingle::SituationKind::Interactive); }
    void OnClick_SituationSkill() { Play(Hero::HeroSingle::SituationKind::Skill); }

private:
    Hero::HeroSingle* Figure() const;
    void Play(Hero::HeroSingle::SituationKind kind);
};

} // namespace Norvik::InHosue
