/*
 * Plays one large skill cut-in from the borrowing of its figure to the figure's return. `Prepare`
 * fills the skill content and starts `DoSpawn`, which ends in `Arrived`, where the figure goes
 * under the hero root and `m_isPrepared` turns true. `Play` then leads to `DoPlay`, whose event
 * layer calls `OnEvent` to let the script bring the figure in and out, and `End` gives the figure
 * back. Since a spawn may finish late, `m_prepareCount` decides whether its figure is still
 * wanted, and `m_playCount` does the same for animation events.
 */
#include "battle/WarBattleCasterLarge.h"

#include "battle/WarBattleCasterLargeTrackEvent.h"
#include "battle/WarBattleLog.h"
#include "core/Helper.h"
#include "core/HelperCoroutine.h"
#include "core/SinglePool.h"
#include "core/SoundPlayers.h"
#include "hero/AideSingle.h"
#include "hero/HeroSingle.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Norvik::War {

// The hero root is hidden on both sides of a showing, so the figure stays unseen until the
// script's `Ch_In` shows it.
void WarBattleCasterLarge::OnEnable() { SetHeroVisible(false); }
void WarBattleCasterLarge::OnDisable() { SetHeroVisible(false); }

// A cut-in without a list serves no skill, the same as one with an empty list.
bool WarBattleCasterLarge::ExitsSkillIds(int skillId) {
    const auto& ids = m_parts.skillIds;
    return ids && std::find(ids->begin(), ids->end(), skillId) != ids->end();
}

void WarBattleCasterLarge::SetHeroSingle(Hero::HeroSingle* figure) { m_heroSingle = figure; }

void WarBattleCasterLarge::SetHeroVisible(bool visible) { SetVisible(m_parts.heroRoot.Get(), visible); }

engine::Color WarBattleCasterLarge::SkillColor() const {
    const auto* icon = m_parts.skillIcon.Get();
    return icon ? icon->color() : engine::Color::White();
}

void WarBattleCasterLarge::SetSkillColor(engine::Color color) {
    if (auto* icon = m_parts.skillIcon.Get()) icon->SetColor(color);
}

void WarBattleCasterLarge::Prepare(bool skillRarity, int heroImageId, int skillId, int skillLevel) {
    (void)skillLevel;
    // Cleared before the spawn starts, so `IsPrepared` stays false until `Arrived` has placed the
    // new figure.
    m_isPrepared = false;
    m_heroImageId = heroImageId;
    m_skillId = skillId;
    ApplySkillContent(m_parts.skillIcon.Get(), m_parts.skillName.Get(), m_parts.skillRarity.Get(), skillRarity, skillId);
    // Raised in test mode too, so a spawn begun by an earlier call finds another number and gives
    // its figure back. The local copy is the number this spawn must still match on arrival.
    const int prepare = ++m_prepareCount;
    if (m_parts.testMode) {
        auto* root = m_parts.heroRoot.Get();
        // Without a hero root or a template the cut-in counts as prepared with no figure.
        m_heroSingle = root && m_parts.heroSingleTemplate ? m_parts.heroSingleTemplate(root->transform()) : nullptr;
        m_isPrepared = true;
        return;
    }
    // On the persistent runner: a figure that arrives after the cut-in went away still goes back.
    HelperCoroutine::Start(DoSpawn(engine::Ref<WarBattleCasterLarge>(this), prepare, heroImageId));
}

// Static and holding only a `Ref`, because the cut-in can be destroyed while the pool is still
// working. `self` is therefore looked up again after the wait, before any member is touched.
engine::Routine WarBattleCasterLarge::DoSpawn(engine::Ref<WarBattleCasterLarge> self, int prepareCount, int heroImageId) {
    engine::Ref<engine::GameObject> spawned;
    bool done = false;
    if (SinglePool* pool = SinglePoolManager::GetPool(SinglePoolKind::Hero)) {
        // The callback writes to locals of this routine by reference; they live in its frame,
        // which lasts through the `co_await` below.
        engine::Routine spawn = pool->DoSpawnAsync(heroImageId, true, {}, [&spawned, &done](engine::GameObject* go) {
            spawned = go;
            done = true;
        });
        co_await std::move(spawn);
    }
    engine::GameObject* go = done ? spawned.Get() : nullptr;
    auto* me = self.Get();
    // With two calls to `Prepare` numbered 1 and 2, the first spawn compares its 1 with the
    // current 2, returns its object to the pool and leaves the cut-in alone.
    if (!me || me->m_prepareCount != prepareCount) {
        if (go) SinglePoolManager::Despawn(go);
        co_return;
    }
    Hero::HeroSingle* figure = go ? go->GetComponent<Hero::HeroSingle>() : nullptr;
    // A pooled object without a `HeroSingle` is of no use here and goes back at once; the aide
    // then takes its place, as it does when there is no pool.
    if (go && !figure) SinglePoolManager::Despawn(go);
    if (!figure) figure = Hero::AideSingle::Current();
    me->Arrived(figure);
}

// Takes over the figure and marks the cut-in prepared. When the same figure is already held, as
// can happen with the shared aide, it is kept, since releasing it would hand back the figure about
// to be shown.
void WarBattleCasterLarge::Arrived(Hero::HeroSingle* figure) {
    // A figure still held from an earlier preparation that never played goes back first.
    if (m_heroSingle.Get() != figure) ReleaseHeroSingle();
    m_heroSingle = figure;
    if (figure) {
        if (auto* root = m_parts.heroRoot.Get()) figure->SetParent(root->transform(), false);
        figure->Show();
    } else {
        BattleLog().Warn("large cut-in {}: no figure of hero image {} and no aide; it plays without one", m_parts.id, m_heroImageId);
    }
    m_isPrepared = true;
}

void WarBattleCasterLarge::Play() {
    if (auto* script = m_parts.trackEvent.Get()) SfxManager::Play(script->GetSfxKind());
    StartPlay();
}

engine::Routine WarBattleCasterLarge::DoPlay() {
    // Taken before the wait, so the event handler is tied to the play that started this routine.
    const int play = m_playCount;
    co_await engine::EndOfFrame();
    engine::Ref<WarBattleCasterLarge> self(this);
    const std::string& name = m_parts.sgAniName;
    if (auto* none = m_parts.sgAniNone.Get(); none && none->IsValid()) {
        none->AnimationState().SetAnimation(0, name, true);
        Helper::AddEmptyAnimation(*none);
    }
    // Stays null when the event layer is missing or not valid; the timing below then rests on
    // `elapsed` alone.
    engine::TrackEntryPtr entry;
    if (auto* layer = m_parts.sgAniEvent.Get(); layer && layer->IsValid()) {
        entry = layer->AnimationState().SetAnimation(0, name, true);
        Helper::AddEmptyAnimation(*layer);
        if (entry) {
            // The handler holds a `Ref` and the play number, so an event that comes after the
            // cut-in is gone, in another play or after `End` does nothing.
            entry->Event += [self, play](engine::TrackEntry&, const engine::SkeletonEvent& e) {
                auto* me = self.Get();
                if (me && me->m_playCount == play && me->m_isPlaying) me->OnEvent(e);
            };
        }
    }
    // One pass of the event layer; a layer that does not run ends the cut-in at the animation's length.
    const float length = entry ? entry->Animation().Duration : AnimationLength(m_parts.sgAniNone.Get(), name);
    // Whichever clock reaches `length` first ends the loop. With a length of 2 and steps of 0.5,
    // the fourth step brings `elapsed` to 2.0 and ends it even if the track stands at 1.5. A
    // length of 0 skips the loop.
    float elapsed = 0;
    while (!(entry && entry->TrackTime >= length) && elapsed < length) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    End();
}

// Passes the character events on to the script. Names are compared in this order and the first
// match wins; without the names component every event is ignored.
void WarBattleCasterLarge::OnEvent(const engine::SkeletonEvent& e) {
    const auto* names = m_parts.sgEventNames.Get();
    if (!names) return;
    auto* script = m_parts.trackEvent.Get();
    const std::string& name = e.Name();
    if (name == names->Ch_In()) {
        if (script) script->Ch_In();
    } else if (name == names->Skill_In() || name == names->Skill_Out()) {
        // The skill icon keeps the alpha its scene gives it.
    } else if (name == names->Ch_Out()) {
        if (script) script->Ch_Out();
    }
}

void WarBattleCasterLarge::End() {
    if (!m_isPlaying) return;
    if (m_parts.testMode) {
        // The test figure was made from the template and belongs to no pool, so it is destroyed.
        if (auto* figure = m_heroSingle.Get()) engine::Destroy(&figure->gameObject());
        m_heroSingle = nullptr;
    } else {
        ReleaseHeroSingle();
    }
    // The figure has left by now, so the `OnDisable` that follows only hides the root.
    gameObject().SetActive(false);
    m_isPlaying = false;
}

// Safe to call repeatedly: the second call finds no figure. `Arrived` also comes through here with
// `m_isPrepared` still false and raises the count, which does no harm because `DoSpawn` has
// already compared it.
void WarBattleCasterLarge::ReleaseHeroSingle() {
    // A spawn still on its way (the battle ended while preparing) sends its figure back to the pool.
    if (!m_isPrepared) ++m_prepareCount;
    Hero::HeroSingle* figure = m_heroSingle.Get();
    m_heroSingle = nullptr;
    if (!figure) return;
    // The exit fade leaves the figure at alpha 0, and without this reset its next user would get
    // it invisible.
    figure->SetColor(engine::Color::White());
    if (figure == Hero::AideSingle::Current()) Hero::AideSingle::Return(false);
    else figure->Despawn();
}

} // namespace Norvik::War
