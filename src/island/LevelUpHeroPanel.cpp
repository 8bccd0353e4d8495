/*
 * Shows a hero's level and four stats before and after a reward, with an optional skeleton
 * animation between the two. SetInfo keeps the reward and fills the view from the stored hero
 * record, and the reward stays separate from that record, because the gains are the difference
 * between them. Play then runs the panel entrance, the animation with the switch to the new
 * numbers, and an exit phase that waits for m_isPlaying to drop. The panel can be destroyed during
 * any of these waits, so the routines test a Ref to it before touching its members again.
 */
#include "island/LevelUpHeroPanel.h"

#include "core/HelperNumber.h"
#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "data/HeroTables.h"
#include "data/InfoTermTable.h"
#include "island/IslandPanelWidgets.h"
#include "island/RewardResoucePanel.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireBuff.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroInfoDto.h"
#include "ui/ExpBuff.h"
#include "ui/UIButtonOne.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/CallFlag.h"
#include "engine/routine/Routine.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Norvik::Island {

using namespace widgets;

namespace {

// A uid of zero or below gives null without asking the store, so callers need only one null test
// for both "no hero" and "not stored".
std::shared_ptr<Player::PlayerHeroInfo> StoredHero(std::int64_t uid) {
    return uid > 0 ? Player::PlayerHero::Instance().GetInfoOrNull(uid) : nullptr;
}

} // namespace

// Only a positive gain adds the green suffix: value 120 with gain 15 ends in "120 (+15)" in green,
// while a gain of 0 or -3 shows plain 120.
std::string LevelUpHeroPanelView::StatLine(const std::string& title, int value, int gain) {
    if (gain > 0) return engine::text::Format("{0} {1} <color=green>(+{2})</color>", title, value, gain);
    return engine::text::Format("{0} {1}", title, value);
}

void LevelUpHeroPanelView::Start() {
    SetLabel(m_btnCloseOne, InfoTermTable::GetValue("button_close"));
    if (m_buffShown) return;
    auto* empireStore = Player::PlayerEmpire::Instance();
    const auto& empire = empireStore ? empireStore->GetInfo() : nullptr;
    auto* parent = m_BuffTransform.Get();
    if (!empire || !parent) return;
    std::optional<Player::PlayerEmpireBuff::Booster> booster;
    if (!Player::PlayerEmpireBuff(empire).FindSystemBooster(Player::BoosterKind::ABS_HERO_EXP_BUILDING, booster)) return;
    // Set only once a booster has been found, so an early return above leaves the flag clear, and
    // a repeated call cannot build a second badge.
    m_buffShown = true;
    auto& scene = *gameObject().scene();
    auto& badge = MakeRect(scene, "Buff", parent, {0, 0, 300, 50});
    auto& image = MakeRect(scene, "Icon", &badge, {-120, 0, 40, 40}).AddComponent<engine::Image>();
    auto& text = MakeLabel(scene, "Effect", &badge, {30, 0, 240, 50});
    // No booster icon is known to the atlases yet, so the badge shows its text alone.
    badge.AddComponent<ExpBuff>(&image, &text, nullptr).SetSemiDetailStyle(nullptr, InfoTermTable::GetValue("info_exp_bonus"), false, 22);
}

// Builds the widget tree in code and fills the view's references before the window component is
// added with that view. The skeleton is not part of the tree; it comes through SetSkeleton, and
// without one the panel plays with no animation.
LevelUpHeroPanel& LevelUpHeroPanel::Create(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "LevelUpHeroPanel", parent, {0, 0, 900, 1000});
    root.AddComponent<engine::Image>();
    auto& view = root.AddComponent<LevelUpHeroPanelView>();
    view.m_heroName = &MakeLabel(scene, "Name", &root, {0, 420, 700, 70});
    view.m_grade = &MakeRect(scene, "Grade", &root, {0, 220, 300, 360}).AddComponent<engine::Image>();
    view.m_portrait = &MakeRect(scene, "Portrait", &root, {0, 220, 280, 340}).AddComponent<engine::Image>();
    view.m_levelCur = &MakeLabel(scene, "LevelCur", &root, {-150, 0, 200, 60});
    view.m_levelNext = &MakeLabel(scene, "LevelNext", &root, {150, 0, 200, 60});
    view.m_descDamage = &MakeLabel(scene, "Damage", &root, {0, -80, 700, 50});
    view.m_descShield = &MakeLabel(scene, "Shield", &root, {0, -140, 700, 50});
    view.m_descGov = &MakeLabel(scene, "Gov", &root, {0, -200, 700, 50});
    view.m_descLeadership = &MakeLabel(scene, "Leadership", &root, {0, -260, 700, 50});
    view.m_BuffTransform = &MakeRect(scene, "Buffs", &root, {0, -330, 700, 60});
    view.m_btnCloseOne = &MakeButton(scene, "BtnClose", &root, {0, -430, 300, 90});
    return AddHiddenWindow<LevelUpHeroPanel>(root, view);
}

void LevelUpHeroPanel::SetSkeleton(engine::SkeletonGraphic* skeleton) { m_skeletonGraphic = skeleton; }

void LevelUpHeroPanel::Start() {
    if (auto* view = m_view.Get()) BindClick(*this, view->m_btnCloseOne.Get(), &LevelUpHeroPanel::OnClick_Close);
}

// The reward is stored even when the view or the stored hero is absent; in that case the labels
// keep their earlier content.
void LevelUpHeroPanel::SetInfo(const std::optional<RewardHero>& rewardHero) {
    m_rewardHero = rewardHero;
    auto* view = m_view.Get();
    const auto hero = StoredHero(HeroId());
    if (!view || !hero) return;
    // The name row is looked up by img_idx, not by the hero's uid. When no row matches, name,
    // grade and portrait stay as they were, but the level and stats below are still refreshed.
    if (const auto* row = HeroNameTable::Instance().GetInfoByheroId(hero->img_idx)) {
        SetText(view->m_heroName, row->heroname);
        const Player::PlayerHeroInfoDto dto(hero);
        const auto grade = dto.GetGradeSprite();
        const auto portrait = dto.GetSprite();
        if (auto* g = view->m_grade.Get()) g->SetSprite(grade ? &*grade : nullptr);
        if (auto* p = view->m_portrait.Get()) p->SetSprite(portrait ? &*portrait : nullptr);
    }
    UpdateView_LevelUpBefore();
}

// True only while the stored level is below the reward's: 4 against 5 is a level-up, 5 against 5
// is not. Ask before the stored hero takes on the reward's values. The dereference relies on
// HeroId() leading to no stored hero while no reward is set.
bool LevelUpHeroPanel::IsLevelUp() const {
    const auto hero = StoredHero(HeroId());
    return hero && hero->level < m_rewardHero->level;
}

void LevelUpHeroPanel::Show() {
    // The close button stays hidden until DoPlayExit shows it, so the panel cannot be closed by it
    // during the animation.
    SetVisible(m_view ? m_view->m_btnCloseOne : engine::Ref<UIButtonOne>(), false);
    gameObject().SetActive(true);
}

// Only deactivates the object; it does not clear m_isPlaying, which DoPlayExit waits on.
void LevelUpHeroPanel::Close() { gameObject().SetActive(false); }

// Both level labels show the stored level and each gain is 0, so nothing hints at the result
// before the animation has run.
void LevelUpHeroPanel::UpdateView_LevelUpBefore() {
    auto* view = m_view.Get();
    const auto hero = StoredHero(HeroId());
    if (!view || !hero) return;
    SetText(view->m_levelCur, HelperNumber::ToLevel(hero->level));
    SetText(view->m_levelNext, HelperNumber::ToLevel(hero->level));
    SetText(view->m_descDamage, LevelUpHeroPanelView::StatLine(InfoTermTable::GetValue("info_hero_attack"), hero->attack, 0));
    SetText(view->m_descShield, LevelUpHeroPanelView::StatLine(InfoTermTable::GetValue("info_hero_defense"), hero->defence, 0));
    SetText(view->m_descGov, LevelUpHeroPanelView::StatLine(InfoTermTable::GetValue("info_hero_govern"), hero->govern, 0));
    SetText(view->m_descLeadership, LevelUpHeroPanelView::StatLine(InfoTermTable::GetValue("info_hero_command"), hero->leadership, 0));
}

// Gains are reward minus stored value: attack 135 against a stored 120 passes 15. If the stored
// hero already held the reward's values, the differences would be 0 and the green suffixes would
// vanish.
void LevelUpHeroPanel::UpdateView_LevelUpAfter() {
    auto* view = m_view.Get();
    const auto hero = StoredHero(HeroId());
    if (!view || !hero || !m_rewardHero) return;
    const RewardHero& r = *m_rewardHero;
    SetText(view->m_levelCur, HelperNumber::ToLevel(hero->level));
    SetText(view->m_levelNext, HelperNumber::ToLevel(r.level));
    SetText(view->m_descDamage, LevelUpHeroPanelView::StatLine(InfoTermTable::GetValue("info_hero_attack"), hero->attack, r.attack - hero->attack));
    SetText(view->m_descShield,
            LevelUpHeroPanelView::StatLine(InfoTermTable::GetValue("info_hero_defense"), hero->defence, r.defence - hero->defence));
    SetText(view->m_descGov, LevelUpHeroPanelView::StatLine(InfoTermTable::GetValue("info_hero_govern"), hero->govern, r.govern - hero->govern));
    SetText(view->m_descLeadership, LevelUpHeroPanelView::StatLine(InfoTermTable::GetValue("info_hero_command"), hero->leadership,
                                                                  r.leadership - hero->leadership));
}

engine::Routine LevelUpHeroPanel::DoPlay() {
    engine::Ref<LevelUpHeroPanel> self(this);
    // Must be true before DoPlayExit is reached, or its wait would end at once.
    m_isPlaying = true;
    engine::Routine enter = DoPanelEnter(&gameObject());
    co_await std::move(enter);
    if (!self) co_return;
    co_await DoPlayOn();
    if (!self) co_return;
    co_await DoPlayExit();
}

namespace {
// Parameters taken by value live in the coroutine frame, so the callback outlasts the caller. It
// runs after the whole of DoPlay, including the exit wait, and is dropped if the panel is gone by
// then.
engine::Routine DoPlayThen(LevelUpHeroPanel* panel, std::function<void()> completed) {
    engine::Ref<LevelUpHeroPanel> self(panel);
    co_await panel->DoPlay();
    if (self && completed) completed();
}
} // namespace

void LevelUpHeroPanel::Play(std::function<void()> completed) { StartRoutine(DoPlayThen(this, std::move(completed))); }

engine::Routine LevelUpHeroPanel::DoPlayOn() {
    engine::Ref<LevelUpHeroPanel> self(this);
    SfxManager::Play(SfxKind::msg_level_up_hero);
    auto* skeleton = m_skeletonGraphic.Get();
    if (skeleton && skeleton->IsValid()) {
        engine::CallFlag done;
        auto into = skeleton->AnimationState().SetAnimation(0, "into", false);
        // The looping idle is queued behind "into", so the skeleton keeps moving after the
        // one-shot ends.
        skeleton->AnimationState().AddAnimation(0, "idle", true, 0);
        // Complete covers a normal finish and End covers the entry being replaced or cleared
        // early; with Complete alone, an interrupted animation could leave the routine waiting.
        into->Complete += done.Raise();
        into->End += done.Raise();
        // A zero-length update applies the new animation's pose before the graphic is enabled, so
        // no stale pose is drawn first.
        skeleton->Update(0);
        skeleton->SetEnabled(true);
        engine::Ref<engine::SkeletonGraphic> ref(skeleton);
        co_await engine::UntilCalled(done, ref);
        if (!self) co_return;
    }
    // Reached after the animation, or straight away without a valid skeleton, so the new numbers
    // appear in both cases.
    UpdateView_LevelUpAfter();
}

engine::Routine LevelUpHeroPanel::DoPlayExit() {
    engine::Ref<LevelUpHeroPanel> self(this);
    SetVisible(m_view ? m_view->m_btnCloseOne : engine::Ref<UIButtonOne>(), true);
    // The condition also turns false when the panel is destroyed, so the wait cannot outlive it;
    // the check after it tells the two endings apart.
    auto waiting = engine::While([self] { return self.Get() && self->m_isPlaying; });
    co_await waiting;
    if (!self) co_return;
    auto* skeleton = m_skeletonGraphic.Get();
    if (!skeleton || !skeleton->IsValid()) co_return;
    engine::CallFlag done;
    // Clears track 0 with no mix time, replacing the looping idle.
    auto empty = skeleton->AnimationState().SetEmptyAnimation(0, 0);
    empty->Complete += done.Raise();
    empty->End += done.Raise();
    engine::Ref<engine::SkeletonGraphic> ref(skeleton);
    co_await engine::UntilCalled(done, ref);
    // The skeleton is reached through the Ref again, since it may have been destroyed during the
    // wait. No member of the panel is used here, so self needs no further test.
    if (auto* s = ref.Get()) s->SetEnabled(false);
}

} // namespace Norvik::Island
