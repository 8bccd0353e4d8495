/*
 * Each call looks the figure up anew through Figure(), so no pointer to it is kept between clicks.
 * Both playing methods log only after the figure was told to play.
 */
#include "devtools/InhouseHeroSingle.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Norvik::InHosue {

namespace {
const engine::Log s_log("devtools");
}

Hero::HeroSingle* InhouseHeroSingle::Figure() const {
    auto* holder = m_target.Get();
    return holder ? holder->Figure() : nullptr;
}

void InhouseHeroSingle::OnValueChanged_Emotion(int i) {
    // The cast below checks nothing, so an index outside 0 to 6 must stop here.
    if (i < 0 || i > 6) return;
    const auto kind = static_cast<Hero::HeroSingle::EmotionKind>(i);
    auto* figure = Figure();
    if (!figure) return;
    figure->Play(kind);
    s_log.Info("emotion {}", Hero::HeroSingle::ToStr(kind));
}

void InhouseHeroSingle::OnClick_Emotion() { OnValueChanged_Emotion(engine::Random::Range(0, 7)); }

void InhouseHeroSingle::Play(Hero::HeroSingle::SituationKind kind) {
    auto* figure = Figure();
    if (!figure) return;
    figure->Play(kind);
    s_log.Info("situation {}", static_cast<int>(kind));
}

} // namespace Norvik::InHosue
