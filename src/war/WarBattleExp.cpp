/*
 * Turns a battle result into report cards and plays them in a window, one after another. SetUp
 * builds the reports, Show puts the cards off screen, and DoShow slides each one in and runs its
 * hero, fleet and damage parts as routines. SetUp has to run before Show and while the hero store
 * still holds the state from before the battle, because a card overwrites its hero's entry after
 * filling the gauge. Routines hold a Ref to their object and test it after a wait, as the object
 * may be gone by then. Confirm slides the cards out, then closes the window.
 */
#include "war/WarBattleExp.h"

#include "war/WarBattleResultUi.h"

#include "core/SoundPlayers.h"
#include "data/HeroTables.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireBuff.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetInfoDto.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerImageUtil.h"
#include "ui/ExpBuff.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/routine/CallFlag.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

namespace Norvik::War {

using namespace resultui;

// Splits the experience into one entry per level. hero.exp is the total after the battle,
// info->exp the total before it, and row->exp the total at which a level starts. For a level that
// starts at 100 and takes 50 to fill, a hero going from 120 to 180 gets a first entry with up_init
// 20, up_gain 50 and current 150. The remaining 30 go to the next level as up_init 0, up_gain 30
// and current 180.
std::vector<WarReportHeroExp> WarReportFleet::GetHeroExpList(const Player::PlayerWarBattleResultHero& hero) {
    std::vector<WarReportHeroExp> out;
    const auto info = Player::PlayerHero::Instance().GetInfoOrNullById(hero.uid);
    if (!info) return out;
    const auto& table = HeroLevelTable::Instance();
    const auto* row = table.GetInfoByLevel(info->level);
    // up_exp becomes up_require, which DoHero divides by, so a row with nothing to fill must not
    // reach the list.
    if (!row || row->up_exp <= 0) return out;
    const std::int64_t x = hero.exp;
    WarReportHeroExp first;
    first.level = info->level;
    first.up_require = row->up_exp;
    // up_gain is the fill reached, counted from the start of the level, so it includes up_init;
    // the amount won on this level is up_gain minus up_init.
    first.up_gain = std::min<std::int64_t>(row->up_exp, x - row->exp);
    first.current = row->exp + first.up_gain;
    first.up_init = info->exp - row->exp;
    out.push_back(first);
    std::int64_t rest = x - row->exp - row->up_exp;
    for (int level = info->level + 1; rest > 0; ++level) {
        row = table.GetInfoByLevel(level);
        // Experience beyond the last level that can be filled is left out, so the last entry's
        // current stops at the end of that level.
        if (!row || row->up_exp <= 0) break;
        const std::int64_t g = std::min<std::int64_t>(row->up_exp, rest);
        out.push_back({level, row->exp + g, 0, g, row->up_exp});
        rest -= row->up_exp;
    }
    return out;
}

// A store miss leaves that half of the report at its defaults. Without the hero the experience
// list is empty and DoHero runs no gauge; without the fleet both ship counts stay 0, which DoFleet
// draws as a full gauge with no loss.
WarReportFleet WarReportFleet::MakeReport(const Player::PlayerWarBattleResultFleet& fleet, const Player::PlayerWarBattleResultHero& hero) {
    WarReportFleet report;
    report.heroUid = hero.uid;
    if (auto info = Player::PlayerHero::Instance().GetInfoOrNullById(hero.uid)) {
        const Player::PlayerHeroInfoDto dto(info);
        report.heroIcon = dto.GetSprite();
        report.heroSingleId = info->img_idx;
        report.heroLevel = info->level;
        report.heroGrade = dto.GetGradeSprite();
    }
    report.heroExpArray = GetHeroExpList(hero);
    if (auto info = Player::PlayerFleet::Instance().GetInfoOrNullById(fleet.uid)) {
        report.fleetIcon = Player::PlayerFleetInfoDto(info).GetSprite(1, false);
        // The ship counts and the damage come from the battle result; the store supplies only the
        // icon and decides whether this half is filled at all.
        report.fleetShipCur = fleet.remain_upkeep;
        report.fleetShipMax = fleet.start_upkeep;
        report.fleetAttack = fleet.total_attack;
    }
    return report;
}

// The card's widgets ----------------------------------------------------------------------------------

void WarResultExpOwnOneView::Awake() {
    SetText(m_damageTitle, Term("result_damage_dealt"));
    SetText(m_fleetDamages, Term("war_result_damage"));
    auto* place = m_BuffEffectTransform.Get();
    auto* empire = Player::PlayerEmpire::Instance();
    // The card does without the booster marker when it has no place for it or the empire's info is
    // not there yet.
    if (!place || !empire || !empire->GetInfo()) return;
    std::optional<Player::PlayerEmpireBuff::Booster> booster;
    // The marker appears only if the empire has a system booster of this kind, and it then shows
    // that booster's ratio. It is built here as a child of the place, not wired up beforehand.
    if (!Player::PlayerEmpireBuff(empire->GetInfo()).FindSystemBooster(Player::BoosterKind::ABS_HERO_EXP_BATTLE, booster) || !booster) return;
    auto& scene = *place->scene();
    auto& marker = scene.CreateUIObject("ExpBuff", place);
    auto& text = scene.CreateUIObject("Text", &marker).AddComponent<engine::Text>();
    marker.AddComponent<ExpBuff>(nullptr, &text, nullptr).SetExpDetailAndSpriteStyle(booster->ratio, 0, false, 25);
}

void WarResultExpOwnOneView::HeroVisible(bool value) { SetActive(m_heroRoot, value); }

void WarResultExpOwnOneView::Hero(const std::optional<engine::Sprite>& grade, int level) {
    SetSpriteOrHide(m_heroGrade, grade);
    HeroLevel(level);
}

void WarResultExpOwnOneView::HeroSingleId(int imageId) { SetSpriteOrHide(m_heroImage, Player::PlayerHeroImageUtil::GetSprite(imageId)); }
void WarResultExpOwnOneView::HeroLevel(int level) { SetText(m_heroLevel, engine::text::Format("Lv{0}", level)); }
void WarResultExpOwnOneView::HeroExpGage(float value) { SetGauge(m_heroExpGage, value); }

// Zero or less clears the text, which is how Clear empties it and why a hero without a gain shows
// no "+0".
void WarResultExpOwnOneView::HeroGainExp(std::int64_t value) {
    SetText(m_heroGainExpNumber, value <= 0 ? std::string() : engine::text::Format("+{0:#,###0}", value));
}

void WarResultExpOwnOneView::HeroLevelUpVisible(bool value) { SetActive(m_heroLevelUp, value); }

// The max mark and the gain number exclude each other: a hero at the top level shows the mark and
// no running number.
void WarResultExpOwnOneView::VisibleHeroMax(bool value) {
    SetActive(m_heroMaxRoot, value);
    if (auto* t = m_heroGainExpNumber.Get()) t->gameObject().SetActive(!value);
}

void WarResultExpOwnOneView::FleetIcon(const std::optional<engine::Sprite>& icon) { SetSpriteOrHide(m_fleetIcon, icon); }

// Takes the ships lost, not the ships left: 60 lost reads "-60", none lost reads "0".
void WarResultExpOwnOneView::FleetLeftNumber(int n) {
    SetText(m_fleetShipDestroyNumber, n > 0 ? engine::text::Format("-{0}", n) : engine::text::Format("{0}", n));
}

void WarResultExpOwnOneView::FleetLeftGage(float value) { SetGauge(m_fleetShipLeftGage, value); }
void WarResultExpOwnOneView::FleetVisible(bool value) { SetActive(m_fleetRoot, value); }
void WarResultExpOwnOneView::DamageVisible(bool value) { SetActive(m_damageRoot, value); }
void WarResultExpOwnOneView::Damage(std::int64_t value) { SetText(m_damageNumber, Amount(value)); }

void WarResultExpOwnOneView::Clear() {
    HeroVisible(false);
    FleetVisible(false);
    DamageVisible(false);
    HeroLevelUpVisible(false);
    // Switches the mark off directly, because VisibleHeroMax(false) would also turn the gain
    // number on.
    SetActive(m_heroMaxRoot, false);
    HeroGainExp(0);
    HeroExpGage(0);
    // The fleet gauge rests at full, since DoFleet runs it down from 1; the experience gauge rests
    // at empty.
    FleetLeftGage(1);
    SetText(m_fleetShipDestroyNumber, {});
    SetText(m_damageNumber, {});
}

// One card ------------------------------------------------------------------------------------------

void WarResultExpOwnOne::Awake() {
    // The resting place has to be read before the first move. Slides and MoveOut are computed from
    // it, and reading it later would take the off-screen place for home.
    if (auto* rect = gameObject().rectTransform()) m_home = rect->anchoredPosition();
}

void WarResultExpOwnOne::ClearView() {
    if (auto* view = m_view.Get()) view->Clear();
}

// Only x changes, so a card keeps its own row. This is the starting point that Show's slide
// expects.
void WarResultExpOwnOne::MoveOut() {
    if (auto* rect = gameObject().rectTransform()) rect->SetAnchoredPosition({m_home.x + OUTSIDE_X, m_home.y});
}

// Slides along x within MOVE_SEC, whatever the frame rate. With 0.3 s, a card is at k 0.5 after
// 0.15 s, and the ease turns that into the share of the way covered. The position is set before
// the end test, so the last pass lands exactly on the target.
engine::Routine WarResultExpOwnOne::DoMove(float from, float to, engine::Ease ease, bool hideAtEnd, std::function<void()> completed) {
    engine::Ref<WarResultExpOwnOne> self(this);
    m_moving = true;
    for (float t = 0;;) {
        auto* rect = gameObject().rectTransform();
        const float k = std::min(1.0f, t / MOVE_SEC);
        if (rect) rect->SetAnchoredPosition({from + (to - from) * engine::EvaluateEase(ease, k), m_home.y});
        if (k >= 1) break;
        co_await engine::NextFrame();
        if (!self) co_return;
        t += engine::Time::deltaTime();
    }
    // Cleared before the callback, so the callback already finds the card at rest.
    m_moving = false;
    if (hideAtEnd && m_view) SetActive(m_view->m_panel, false);
    if (completed) completed();
}

void WarResultExpOwnOne::Show(std::function<void()> completed) {
    gameObject().SetActive(true);
    if (m_view) SetActive(m_view->m_panel, true);
    SfxManager::Play(SfxKind::ui_into_card);
    StartRoutine(DoMove(m_home.x + OUTSIDE_X, m_home.x, engine::Ease::InQuint, false, std::move(completed)));
}

void WarResultExpOwnOne::Close(std::function<void()> completed) {
    StartRoutine(DoMove(m_home.x, m_home.x + OUTSIDE_X, engine::Ease::OutQuint, true, std::move(completed)));
}

void WarResultExpOwnOne::Play() {
    if (m_isPlaying) return;
    // Set before the routine starts, because DoShow begins waiting on IsPlaying right after this
    // call.
    m_isPlaying = true;
    StartRoutine(DoPlay());
}

engine::Routine WarResultExpOwnOne::DoPlay() {
    engine::Ref<WarResultExpOwnOne> self(this);
    co_await DoHero();
    if (!self) co_return;
    co_await DoFleet();
    if (!self) co_return;
    if (auto* view = m_view.Get()) {
        view->Damage(m_report.fleetAttack);
        view->DamageVisible(true);
    }
    co_await engine::NextFrame();
    if (!self) co_return;
    m_isPlaying = false;
}

// Fills the gauge entry by entry, then stores the hero's new level and experience. Skip does not
// stop this routine: it only lets DoShow go on to the next card, so a skipped card still plays to
// its end and stores its result.
engine::Routine WarResultExpOwnOne::DoHero() {
    engine::Ref<WarResultExpOwnOne> self(this);
    auto* view = m_view.Get();
    if (!view) co_return;
    engine::Ref<WarResultExpOwnOneView> viewRef(view);
    // Holds the hero as it was before the battle; both the max mark and the copy stored below are
    // based on it.
    auto hero = Player::PlayerHero::Instance().GetInfoOrNullById(m_report.heroUid);
    const Player::PlayerHeroLevelDto levelBefore(hero);
    view->Hero(m_report.heroGrade, m_report.heroLevel);
    view->HeroSingleId(m_report.heroSingleId);
    view->HeroVisible(true);
    view->VisibleHeroMax(levelBefore.IsMax());
    co_await engine::NextFrame();
    if (!self || !viewRef) co_return;
    std::int64_t total = 0;
    // A reference into m_report that is used across waits, so SetData must not replace the report
    // until this part has finished.
    const auto& list = m_report.heroExpArray;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        const float require = static_cast<float>(e.up_require);
        float start = static_cast<float>(e.up_init) / require;
        const float end = static_cast<float>(e.up_gain) / require;
        while (start < end) {
            // The speed is one full gauge per second, however much experience the level takes. An
            // entry with up_init 20, up_gain 50 and up_require 50 runs from 0.4 to 1 in 0.6 s.
            start = std::min(end, start + engine::Time::deltaTime());
            viewRef->HeroExpGage(start);
            // The number counts only what was won: at 0.8 of 50 the fill is 40, less the 20 held
            // before gives 20, plus the total of the earlier levels.
            viewRef->HeroGainExp(total + static_cast<std::int64_t>(start * require) - e.up_init);
            co_await engine::NextFrame();
            if (!self || !viewRef) co_return;
        }
        viewRef->HeroExpGage(end);
        // Adds the exact integers, so rounding in the float gauge does not carry over into the
        // next level.
        total += e.up_gain - e.up_init;
        viewRef->HeroGainExp(total);
        // A further entry means this level was filled, so the next level is announced before its
        // gauge starts.
        if (i + 1 < list.size()) {
            viewRef->HeroLevel(e.level + 1);
            viewRef->HeroLevelUpVisible(true);
            if (auto* spine = viewRef->m_heroLevelUpSpine.Get(); spine && spine->IsValid()) {
                spine->AnimationState().SetAnimation(0, "into", false);
                spine->AnimationState().AddAnimation(0, "idle", true, 0);
            }
            co_await engine::Seconds(0.5);
            if (!self || !viewRef) co_return;
            // The mark goes off between levels, so that it can appear afresh, and stays on after
            // the last one. With three entries it is hidden after the first level-up and kept
            // after the second.
            viewRef->HeroLevelUpVisible(i + 2 == list.size());
        }
    }
    if (hero && !list.empty() && (list.back().current > 0 || list.back().level >= 1)) {
        // Works on a copy, so the info that others may still hold is not changed under them; the
        // store receives the new object.
        auto updated = std::make_shared<Player::PlayerHeroInfo>(*hero);
        updated->exp = list.back().current;
        updated->level = list.back().level;
        Player::PlayerHero::Instance().UpdateInfo(std::move(updated), true);
    }
    viewRef->VisibleHeroMax(levelBefore.IsMax());
    co_await engine::NextFrame();
}

engine::Routine WarResultExpOwnOne::DoFleet() {
    engine::Ref<WarResultExpOwnOne> self(this);
    auto* view = m_view.Get();
    if (!view) co_return;
    engine::Ref<WarResultExpOwnOneView> viewRef(view);
    view->FleetIcon(m_report.fleetIcon);
    view->FleetVisible(true);
    view->FleetLeftNumber(m_report.fleetShipMax - m_report.fleetShipCur);
    float gauge = 1;
    // Equal counts are tested first, so 0 of 0 counts as no loss and the division needs a maximum
    // above zero. With 40 of 100 left the gauge runs from 1 to 0.4, at the same speed as the
    // experience gauge.
    const float target = m_report.fleetShipMax == m_report.fleetShipCur ? 1.0f : (m_report.fleetShipMax > 0 ? std::clamp(static_cast<float>(m_report.fleetShipCur) / static_cast<float>(m_report.fleetShipMax), 0.0f, 1.0f) : 0.0f);
    view->FleetLeftGage(gauge);
    while (gauge > target) {
        gauge = std::max(target, gauge - engine::Time::deltaTime());
        viewRef->FleetLeftGage(gauge);
        co_await engine::NextFrame();
        if (!self || !viewRef) co_return;
    }
    co_await engine::NextFrame();
}

// The card row -----------------------------------------------------------------------------------------

WarResultExpOwnOne* WarResultExpOwn::GetOneByIndex(int i) const {
    if (i < 0 || i >= Count()) return nullptr;
    return m_oneArray[static_cast<size_t>(i)].Get();
}

void WarResultExpOwn::Clear() {
    for (auto& one : m_oneArray)
        if (auto* o = one.Get()) o->ClearView();
}

// Puts the cards outside at once, with no slide and no change to their active state; the animated
// exit is the card's own Close.
void WarResultExpOwn::Close() {
    for (auto& one : m_oneArray)
        if (auto* o = one.Get()) o->MoveOut();
}

// The window -------------------------------------------------------------------------------------------

void WarResultExpWindow::Awake() {
    Wire<WarResultExpWindow>(m_btnOkOne, *this, [](WarResultExpWindow& w) { w.OnClick_One(); });
    if (m_own) Wire<WarResultExpWindow>(m_own->m_btnSkip, *this, [](WarResultExpWindow& w) { w.OnClick_SkipOne(); });
    SetText(m_btnOkLabel, Term("button_confirm"));
}

void WarResultExpWindow::Init(Action completed) {
    // Empties the cards left from an earlier result before the window is used again.
    if (auto* own = m_own.Get()) own->Clear();
    if (completed) completed();
}

void WarResultExpWindow::SetUp(const Player::PlayerWarBattleResultFleets& fleets, const std::vector<Player::PlayerWarBattleResultHero>& heroes) {
    m_reportList.clear();
    // Fleets and heroes are paired by position, so both lists must be in the same order; entries
    // without a partner get no card.
    const size_t n = std::min(fleets.my_fleets.size(), heroes.size());
    for (size_t i = 0; i < n; ++i) m_reportList.push_back(WarReportFleet::MakeReport(fleets.my_fleets[i], heroes[i]));
}

void WarResultExpWindow::Show(Action completed, bool ani) {
    if (auto* own = m_own.Get()) {
        // Cards beyond the reports are switched off; the others wait outside until DoShow calls
        // them in.
        for (int i = static_cast<int>(m_reportList.size()); i < own->Count(); ++i)
            if (auto* one = own->GetOneByIndex(i)) one->gameObject().SetActive(false);
        own->Close();
    }
    // Confirm stays hidden until DoShow has finished, so closing cannot start while cards are
    // still being brought in.
    if (auto* b = m_btnOkOne.Get()) b->gameObject().SetActive(false);
    ShowThenPlay(*this, std::move(completed), ani, &WarResultExpWindow::DoShow);
}

engine::Routine WarResultExpWindow::DoShow(Action completed) {
    engine::Ref<WarResultExpWindow> self(this);
    for (size_t i = 0; i < m_reportList.size(); ++i) {
        auto* one = m_own ? m_own->GetOneByIndex(static_cast<int>(i)) : nullptr;
        if (!one) continue;
        engine::Ref<WarResultExpOwnOne> card(one);
        // The order matters: old content is blanked before the card slides in, and the report must
        // be in place before Play reads it.
        one->ClearView();
        one->SetData(m_reportList[i]);
        engine::CallFlag moved;
        one->Show(moved.Raise());
        co_await engine::UntilCalled(moved, card);
        if (!self || !card) co_return;
        // Reset only after the slide, so a tap made while the card was still moving does not skip
        // it.
        m_skipOne = false;
        card->Play();
        const bool last = i + 1 == m_reportList.size();
        {
            // Skip ends the wait for a card unless it is the last one, which is waited for in full
            // before Confirm appears. The wait also ends if the window or the card is gone.
            engine::While wait([self, card, last] { return self && card && card->IsPlaying() && (last || !self->m_skipOne); });
            co_await wait;
        }
        if (!self) co_return;
    }
    co_await engine::Seconds(0.2);
    if (!self) co_return;
    if (auto* b = m_btnOkOne.Get()) b->gameObject().SetActive(true);
    if (completed) completed();
}

void WarResultExpWindow::OnClick_One() {
    SfxManager::Play(SfxKind::ui_btn_common);
    // Hiding the button keeps a second tap from starting a second DoClose.
    if (auto* b = m_btnOkOne.Get()) b->gameObject().SetActive(false);
    StartRoutine(DoClose());
}

engine::Routine WarResultExpWindow::DoClose() {
    engine::Ref<WarResultExpWindow> self(this);
    engine::Ref<WarResultExpOwnOne> lastCard;
    for (size_t i = 0; i < m_reportList.size(); ++i) {
        auto* one = m_own ? m_own->GetOneByIndex(static_cast<int>(i)) : nullptr;
        if (!one) continue;
        lastCard = one;
        one->Close({});
        // Cards leave 0.1 s apart while a slide takes 0.3 s, so their exits overlap.
        co_await engine::Seconds(0.1);
        if (!self) co_return;
    }
    {
        // The slides have equal length, so the card started last also finishes last and is the
        // only one to wait for. With no cards the Ref is empty and the wait ends at once.
        engine::While wait([lastCard] { return lastCard && lastCard->IsMoving(); });
        co_await wait;
    }
    if (!self) co_return;
    Close({}, true);
}

// Closes the window without moving the cards; DoClose slides them out first and then comes here.
void WarResultExpWindow::Close(Action completed, bool ani) { BaseWindow::Close(std::move(completed), ani); }

} // namespace Norvik::War
