/*
 * Fills a hero skill cut-in with its portrait, icon and name, then plays it once and hides it
 * again. Prepare sets the content and Play starts a numbered routine that runs one animation on
 * three skeleton layers. Events of the lower layer bring in the portrait and fade the icon in and
 * out, and the end of the fade in sets off the hero's voice. The routine ends on the lower layer's
 * completion or after a time limit. Callers watch IsPlaying, so each started play has to reach
 * End.
 */
#include "battle/WarBattleCaster.h"

#include "battle/WarBattleLog.h"
#include "core/PlayerSkillUtil.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "hero/HeroSingle.h"
#include "hero/NpcSingle.h"
#include "player/PlayerImageUtil.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

namespace Norvik::War {

using Hero::HeroSingle;
using Player::PlayerHeroImageUtil;

// ---- Shared by both kinds ----

void WarBattleCaster::PlayVoice(int heroImageId) {
    BattleLog().Info("PlayVoice");
    // NPC ids are sorted out first, so the grade decides only between a hero's two lines.
    if (PlayerHeroImageUtil::IsNpc(heroImageId)) {
        BattleLog().Info("PlayVoice => NPC");
        Hero::NpcSingle::PlayVoiceOnly(HeroSingle::SituationKind::Show, heroImageId);
        return;
    }
    if (PlayerHeroImageUtil::ToGrade(heroImageId) < 5) {
        BattleLog().Info("PlayVoice => Hero Under R Grade");
        HeroSingle::PlayVoiceOnly(HeroSingle::SituationKind::Interactive, heroImageId);
    } else {
        BattleLog().Info("PlayVoice => Hero Over SR Grade");
        HeroSingle::PlayVoiceOnly(HeroSingle::SituationKind::Skill, heroImageId);
    }
}

void WarBattleCaster::ApplySkillContent(engine::Image* skillIcon, engine::Text* skillName, engine::GameObject* skillRarity,
                                        bool skillRarity_, int skillId) {
    const auto [category, name] = PlayerSkillUtil::GetSpriteInfo(skillId);
    if (skillIcon) {
        const ResourceAtlas* atlas = ResourceAtlas::Instance();
        const auto sprite = atlas ? atlas->GetSkill(static_cast<SpriteCategory>(category), skillId) : std::nullopt;
        // Without an atlas or a sprite for the skill the icon is set to null, so the icon of the
        // skill shown before does not stay on.
        skillIcon->SetSprite(sprite ? &*sprite : nullptr);
    }
    if (skillName) skillName->SetText(name);
    SetVisible(skillRarity, skillRarity_);
}

void WarBattleCaster::SetVisible(engine::GameObject* go, bool visible) {
    if (go) go->SetActive(visible);
}

float WarBattleCaster::AnimationLength(engine::SkeletonComponent* layer, const std::string& name) {
    // Validity is checked before AnimationState is touched, since a layer may have been built
    // without a skeleton.
    if (!layer || !layer->IsValid()) return 0;
    const engine::Animation* animation = layer->AnimationState().GetSkeletonData().FindAnimation(name);
    return animation ? animation->Duration : 0;
}

void WarBattleCaster::StartPlay() {
    // Raised before the routine starts, so the new play reads its own number and callbacks of an
    // earlier one no longer match.
    ++m_playCount;
    gameObject().SetActive(true);
    m_isPlaying = true;
    // The object itself was activated above, so this can be false only because of a parent.
    // m_isPlaying must already be true here, because End returns without doing anything when no
    // play is running.
    if (!gameObject().activeInHierarchy()) {
        End();
        return;
    }
    StartRoutine(DoPlay());
}

// ---- Small cut-in ----

void WarBattleCasterSmall::OnEnable() { HideContent(); }
void WarBattleCasterSmall::OnDisable() { HideContent(); }

// Runs on enabling and on disabling, so a play starts with portrait and icon hidden until the
// animation's events show them. Only the icon's alpha changes; its colour is kept.
void WarBattleCasterSmall::HideContent() {
    SetVisible(m_parts.heroRoot.Get(), false);
    SetVisible(m_parts.skillIconRoot.Get(), false);
    if (auto* icon = m_parts.skillIcon.Get()) {
        engine::Color c = icon->color();
        c.a = 0;
        icon->SetColor(c);
    }
}

void WarBattleCasterSmall::Prepare(bool skillRarity, int heroImageId, int skillId, int skillLevel) {
    (void)skillLevel;
    m_heroImageId = heroImageId;
    m_skillId = skillId;
    m_isPrepared = false;
    if (auto* portrait = m_parts.heroIcon.Get()) {
        const auto sprite = PlayerHeroImageUtil::GetSprite(heroImageId);
        portrait->SetSprite(sprite ? &*sprite : nullptr);
    }
    ApplySkillContent(m_parts.skillIcon.Get(), m_parts.skillName.Get(), m_parts.skillRarity.Get(), skillRarity, skillId);
    m_isPrepared = true;
}

void WarBattleCasterSmall::Play() {
    SfxManager::Play(SfxKind::skill_small);
    StartPlay();
}

engine::Routine WarBattleCasterSmall::DoPlay() {
    // Copied before the first wait, because a later Play can raise m_playCount while this routine
    // is suspended.
    const int play = m_playCount;
    co_await engine::EndOfFrame();
    // Cleared before the new listeners are attached, or the completion of the last play would end
    // this one at once.
    m_lowerCompleted = false;
    engine::Ref<WarBattleCasterSmall> self(this);
    const std::string& name = m_settings.sgAniName;
    for (auto* layer : {m_parts.sgLight.Get(), m_parts.sgUpper.Get(), m_parts.sgLower.Get()}) {
        if (!layer || !layer->IsValid()) continue;
        engine::TrackEntryPtr entry = layer->AnimationState().SetAnimation(0, name, false);
        // All three layers play the animation, but only the lower one gets listeners; an event
        // with the same name on another layer has no effect.
        if (layer != m_parts.sgLower.Get() || !entry) continue;
        entry->Event += [self, play](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            auto* me = self.Get();
            // Events need the play to be still running as well as the number to match, so one
            // arriving after End cannot show the portrait again.
            if (me && me->m_playCount == play && me->m_isPlaying) me->OnEvent(e);
        };
        entry->Complete += [self, play](engine::TrackEntry&) {
            if (auto* me = self.Get(); me && me->m_playCount == play) me->m_lowerCompleted = true;
        };
    }
    // A lower layer that never completes (no skeleton, or one that does not run) ends the cut-in at the
    // animation's length, the longest of the layers that have it.
    float length = AnimationLength(m_parts.sgLower.Get(), name);
    // With 0 for the lower layer, 1.2 s for the light one and 1.5 s for the upper one, the limit
    // is 1.5 s. If no layer has the animation it is 0, the loop is not entered and the cut-in ends
    // straight away.
    if (length <= 0) length = std::max(AnimationLength(m_parts.sgLight.Get(), name), AnimationLength(m_parts.sgUpper.Get(), name));
    float elapsed = 0;
    while (!m_lowerCompleted && elapsed < length) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    End();
}

void WarBattleCasterSmall::End() {
    // Lets End be called again after the play is over without touching the object.
    if (!m_isPlaying) return;
    m_isPlaying = false;
    gameObject().SetActive(false);
}

void WarBattleCasterSmall::OnEvent(const engine::SkeletonEvent& e) {
    const std::string& name = e.Name();
    if (name == m_settings.eventName_ch_in) {
        SetVisible(m_parts.heroRoot.Get(), true);
    } else if (name == m_settings.eventName_skill_in_start) {
        if (auto* icon = m_parts.skillIcon.Get()) {
            engine::Color c = icon->color();
            // The alpha is zeroed before the root is shown, so the icon does not flash up at its
            // old alpha before the fade takes its first step.
            c.a = 0;
            icon->SetColor(c);
        }
        SetVisible(m_parts.skillIconRoot.Get(), true);
        FadeSkillIcon(true);
    } else if (name == m_settings.eventName_skill_out_start) {
        FadeSkillIcon(false);
    }
}

// Both directions run a factor from 0 to 1 and differ only in how it becomes alpha: at 0.25 a fade
// in gives 0.25 and a fade out 0.75. The factor is shared by the tween's getter and setter, which
// go on after this method has returned.
void WarBattleCasterSmall::FadeSkillIcon(bool in) {
    engine::Ref<WarBattleCasterSmall> self(this);
    engine::Ref<engine::Image> icon = m_parts.skillIcon;
    auto factor = std::make_shared<float>(0.0f);
    auto& tween = engine::DOFloat([factor] { return *factor; },
                                  [icon, factor, in](float v) {
                                      *factor = v;
                                      if (auto* image = icon.Get()) {
                                          engine::Color c = image->color();
                                          c.a = in ? v : 1 - v;
                                          image->SetColor(c);
                                      }
                                  },
                                  1.0f, in ? m_settings.skill_in_duration : m_settings.skill_out_duration);
    tween.SetLink(*this);
    if (in) {
        tween.OnComplete([self] {
            // The voice starts when the icon is fully in, not at the start of the cut-in, and uses
            // the image id held at that moment.
            if (auto* me = self.Get()) me->PlayVoice(me->m_heroImageId);
        });
    }
}

} // namespace Norvik::War
