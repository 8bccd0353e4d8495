/*
 * Carries out the entrances and exits of the large cut-ins as tweens. `Ch_In` and `Ch_Out` choose
 * the variant fixed by the member's constructor, and the fades all run through `Fade`, which turns
 * a factor from 0 to 1 into colour steps. The callbacks hold a `Ref` to the cut-in and ask it for
 * its figure at each step, so a figure handed back in mid-fade is no longer touched. `SetUp` has
 * to come first, as it supplies the cut-in and the times.
 */
#include "battle/WarBattleCasterLargeTrackEvent.h"

#include "battle/WarBattleCasterLarge.h"
#include "hero/HeroSingle.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"

#include <functional>
#include <memory>

namespace Norvik::War {

namespace {

// The entrance from black: from clear black to opaque white.
constexpr engine::Color kBlackClear{0, 0, 0, 0};
constexpr engine::Color kWhite{1, 1, 1, 1};

// A progress factor from 0 to 1 over `duration` (the library's default ease, scaled time), killed with
// `owner`; `step` hears every factor, `done` runs at the end.
engine::Tween& Fade(const engine::Object& owner, float duration, std::function<void(float)> step, std::function<void()> done = {}) {
    // Shared because the getter and the setter are separate closures that outlive this call; the
    // setter stores each value where the getter reads it.
    auto factor = std::make_shared<float>(0.0f);
    auto& tween = engine::DOFloat([factor] { return *factor; },
                                  [factor, step = std::move(step)](float v) {
                                      *factor = v;
                                      step(v);
                                  },
                                  1.0f, duration);
    // The link ties the tween to the script component, not to the figure, which may leave earlier.
    tween.SetLink(owner);
    if (done) tween.OnComplete(std::move(done));
    return tween;
}

// The figure the cut-in holds at this step, or null.
Hero::HeroSingle* FigureOf(const engine::Ref<WarBattleCasterLarge>& caster) {
    // Both the cut-in and its figure may be gone by the time a step runs, so callers must check
    // the result every time and not keep it.
    auto* c = caster.Get();
    return c ? c->HeroSingle() : nullptr;
}

} // namespace

// The voice belongs to the entrance: a cut plays it at once, while the two fades play it from
// their completion callback, once the figure is fully visible.
void WarBattleCasterLargeTrackEventMember::Ch_In() {
    switch (m_entrance) {
    case Entrance::FromBlack: EnterFromBlack(); break;
    case Entrance::FromOwnColor: EnterFromOwnColor(); break;
    case Entrance::Cut:
        if (auto* caster = m_caster.Get()) {
            caster->SetHeroVisible(true);
            caster->PlayVoice();
        }
        break;
    }
}

void WarBattleCasterLargeTrackEventMember::Ch_Out() {
    if (m_exit == Exit::Fading) {
        ExitByFading();
        return;
    }
    // A local copy of the `Ref` goes into the callback, so the callback does not reach through
    // this component.
    engine::Ref<WarBattleCasterLarge> caster = m_caster;
    auto& delayed = engine::NewSequence().AppendInterval(m_ch_out_duration).AppendCallback([caster] {
        if (auto* c = caster.Get()) c->SetHeroVisible(false);
    });
    // Runs this wait on unscaled time, unlike the fades: a change of the time scale stretches or
    // shortens those but not this delay.
    delayed.SetUpdate(true);
    delayed.SetLink(*this);
}

// Ends at plain white whatever colour the figure had before. Halfway, at 0.5, the colour is 0.5 in
// all four channels: half bright and half opaque.
void WarBattleCasterLargeTrackEventMember::EnterFromBlack() {
    engine::Ref<WarBattleCasterLarge> caster = m_caster;
    if (auto* c = caster.Get()) c->SetHeroVisible(true);
    // Set in the same call that shows the root, so the figure is not drawn in its old colour
    // before the first tween step.
    if (auto* figure = FigureOf(caster)) figure->SetColor(kBlackClear);
    Fade(*this, m_ch_in_duration,
         [caster](float v) {
             if (auto* figure = FigureOf(caster)) figure->SetColor(engine::Color::Lerp(kBlackClear, kWhite, v));
         },
         [caster] {
             if (auto* figure = FigureOf(caster)) figure->SetColor(kWhite);
             if (auto* c = caster.Get()) c->PlayVoice();
         });
}

// Keeps the figure's red, green and blue and moves only alpha. A figure of (0.8, 0.6, 1, 1) starts
// at alpha 0 and stands at (0.8, 0.6, 1, 0.25) when the factor is 0.25.
void WarBattleCasterLargeTrackEventMember::EnterFromOwnColor() {
    engine::Ref<WarBattleCasterLarge> caster = m_caster;
    if (auto* c = caster.Get()) c->SetHeroVisible(true);
    Hero::HeroSingle* figure = FigureOf(caster);
    // One colour shared by the step and the completion callback. White merely fills in when there
    // is no figure; the tween still runs, so the voice comes at its usual time.
    auto color = std::make_shared<engine::Color>(figure ? figure->GetColor() : engine::Color::White());
    color->a = 0;
    if (figure) figure->SetColor(*color);
    Fade(*this, m_ch_in_duration,
         [caster, color](float v) {
             if (auto* f = FigureOf(caster)) {
                 color->a = v;
                 f->SetColor(*color);
             }
         },
         [caster, color] {
             if (auto* f = FigureOf(caster)) f->SetColor(*color);
             if (auto* c = caster.Get()) c->PlayVoice();
         });
}

// Reads the colour as the exit begins, then lowers alpha as the factor rises: 0.3 gives alpha 0.7.
// The root is hidden only on completion, and the figure stays transparent until
// `ReleaseHeroSingle` makes it white again.
void WarBattleCasterLargeTrackEventMember::ExitByFading() {
    engine::Ref<WarBattleCasterLarge> caster = m_caster;
    Hero::HeroSingle* figure = FigureOf(caster);
    auto color = std::make_shared<engine::Color>(figure ? figure->GetColor() : engine::Color::White());
    Fade(*this, m_ch_out_duration,
         [caster, color](float v) {
             color->a = 1 - v;
             if (auto* f = FigureOf(caster)) f->SetColor(*color);
         },
         [caster] {
             if (auto* c = caster.Get()) c->SetHeroVisible(false);
         });
}

// Fades the skill icon in, keeping its tint. Alpha is cleared here, before the tween starts, so
// the icon does not show opaque for a moment.
void WarBattleCasterLargeTrackEventMember::Skill_In() {
    engine::Ref<WarBattleCasterLarge> caster = m_caster;
    auto* c = caster.Get();
    if (!c) return;
    auto color = std::make_shared<engine::Color>(c->SkillColor());
    color->a = 0;
    c->SetSkillColor(*color);
    Fade(*this, m_skill_in_duration, [caster, color](float v) {
        color->a = v;
        if (auto* me = caster.Get()) me->SetSkillColor(*color);
    });
}

// Takes the icon's present tint and runs its alpha from 1 to 0 over the skill-out time.
void WarBattleCasterLargeTrackEventMember::Skill_Out() {
    engine::Ref<WarBattleCasterLarge> caster = m_caster;
    auto* c = caster.Get();
    if (!c) return;
    auto color = std::make_shared<engine::Color>(c->SkillColor());
    Fade(*this, m_skill_out_duration,
         [caster, color](float v) {
             color->a = 1 - v;
             if (auto* me = caster.Get()) me->SetSkillColor(*color);
         },
         [caster] {
             if (auto* me = caster.Get()) me->SetSkillVisible(false);
         });
}

// The number selects a class, and with it the sound, entrance and exit. The new member has no
// cut-in and all its times are 0 until its `SetUp` is called. Callers must be ready for null, for
// instance with 0, the content's value for no script.
WarBattleCasterLargeTrackEventMember* AddLargeTrackEvent(engine::GameObject& go, int number) {
    switch (number) {
    case 1: return &go.AddComponent<WarBattleCasterLargeTrackEvent_001>();
    case 2: return &go.AddComponent<WarBattleCasterLargeTrackEvent_002>();
    case 3: return &go.AddComponent<WarBattleCasterLargeTrackEvent_003>();
    case 4: return &go.AddComponent<WarBattleCasterLargeTrackEvent_004>();
    case 5: return &go.AddComponent<WarBattleCasterLargeTrackEvent_005>();
    case 6: return &go.AddComponent<WarBattleCasterLargeTrackEvent_006>();
    case 7: return &go.AddComponent<WarBattleCasterLargeTrackEvent_007>();
    case 8: return &go.AddComponent<WarBattleCasterLargeTrackEvent_008>();
    case 9: return &go.AddComponent<WarBattleCasterLargeTrackEvent_009>();
    default: return nullptr;
    }
}

} // namespace Norvik::War
