// The race war's enemy choice: the cards of a tile's enemies, reloading them and choosing one.
#include "war/WarRaceEnemyWindow.h"

#include "war/CampaignUi.h"
#include "war/WarRaceParts.h"
#include "war/WarTargetEnemyWindow.h"

#include "core/SoundPlayers.h"
#include "ui/UIMover.h"
#include "ui/UIScaler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Norvik::War {

using namespace campaignui;
using namespace raceparts;

void WarRaceEnemyWindow::Start() {
    SetText(m_title, Term("popup_msg_enemy_choice"));
    SetText(m_reloadLabel, Term("button_manual_refresh"));
    SetText(m_okLabel, Term("button_confirm"));
}

void WarRaceEnemyWindow::SetReloadEnabled(bool value) { SetButton(m_reloadButton, m_reloadLabel, value); }
void WarRaceEnemyWindow::SetOkEnabled(bool value) { SetButton(m_okButton, m_okLabel, value); }

// Cards and enemies are paired by index. With three cards and two enemies the third card is
// closed; enemies beyond the last card are not shown. Null cards still use up their index.
void WarRaceEnemyWindow::SetTileEnemyList(const std::vector<Player::PlayerWarRaceTileEnemy>& list) {
    // Read once, so that every card is measured against the same fleet.
    const int ships = WarTargetDifficulty::PlayerShips();
    for (std::size_t k = 0; k < m_enemyArray.size(); ++k) {
        auto* card = m_enemyArray[k].Get();
        if (!card) continue;
        if (k >= list.size()) {
            card->Close();
            continue;
        }
        const auto& enemy = list[k];
        if (enemy.hero_img_id > 0) card->SetInfo(WarTargetEnemyOneInfo::CreateByImageId(enemy.hero_img_id));
        card->SetEnemy(static_cast<float>(enemy.total_upkeep), static_cast<float>(ships));
        card->ContributionScore(enemy.min_score, enemy.max_score);
        card->EmpireId = enemy.empire_id;
        card->SetEnemyName(enemy.name);
        card->Show();
    }
}

void WarRaceEnemyWindow::Init(Action completed) {
    // Every card waits below its place, closed, for its entrance.
    for (auto& card : m_enemyArray)
        if (auto* c = card.Get()) {
            if (auto* mover = c->gameObject().GetComponent<UIMover>()) mover->Exit({}, false, engine::Ease::OutQuint);
            c->Close();
        }
    SetReloadEnabled(false);
    gameObject().SetActive(false);
    // Runs before Init returns, with the window already hidden.
    if (completed) completed();
}

std::vector<engine::Ref<WarTargetEnemyOne>> WarRaceEnemyWindow::ReverseEnemy() const { return {m_enemyArray.rbegin(), m_enemyArray.rend()}; }

void WarRaceEnemyWindow::ShowEnemys(bool isReload, Action completed) {
    // The lambda captures nothing and takes all it needs as parameters: those are copied into the
    // routine's frame, while captures would die with the temporary lambda at the first suspension.
    // The callback is dropped if the window is gone by the end of the entrance.
    StartRoutine([](engine::Ref<WarRaceEnemyWindow> self, bool reload, Action done) -> engine::Routine {
        engine::Routine enter = self->DoShowEnemys(reload);
        co_await std::move(enter);
        if (self && done) done();
    }(engine::Ref<WarRaceEnemyWindow>(this), isReload, std::move(completed)));
}

void WarRaceEnemyWindow::CloseEnemys(Action completed) {
    // Passes its state as parameters for the same reason as ShowEnemys.
    StartRoutine([](engine::Ref<WarRaceEnemyWindow> self, Action done) -> engine::Routine {
        engine::Routine close = self->DoCloseEnemys();
        co_await std::move(close);
        if (self && done) done();
    }(engine::Ref<WarRaceEnemyWindow>(this), std::move(completed)));
}

// The wait of 0.1 seconds comes before each slot, also an empty or closed one, so three slots take
// 0.3 seconds and the button row follows 0.5 later, at about 0.8.
engine::Routine WarRaceEnemyWindow::DoShowEnemys(bool isReload) {
    engine::Ref<WarRaceEnemyWindow> self(this);
    for (std::size_t k = 0; k < m_enemyArray.size(); ++k) {
        co_await engine::Seconds(0.1f);
        // The window can be destroyed during any wait, so the reference is checked before members
        // are touched again.
        if (!self) co_return;
        // The card sound belongs to the first entrance; a reload slides the cards in silently.
        if (!isReload) SfxManager::Play(SfxKind::ui_into_card);
        // A closed card stays hidden; a shown one slides into its place.
        if (auto* card = m_enemyArray[k].Get(); card && card->gameObject().activeSelf())
            if (auto* mover = card->gameObject().GetComponent<UIMover>()) mover->Enter({}, true, engine::Ease::InQuint);
    }
    co_await engine::Seconds(0.5f);
    if (self) SetActive(m_buttonRoot, true);
}

engine::Routine WarRaceEnemyWindow::DoShrinkBody() {
    engine::Ref<WarRaceEnemyWindow> self(this);
    engine::Ref<UIScaler> scaler(m_bodyRoot ? m_bodyRoot->GetComponent<UIScaler>() : nullptr);
    if (auto* s = scaler.Get()) {
        // The flag is shared because the tween's callback may still fire after this routine has
        // ended; a local in the routine's frame would be gone by then.
        auto shrunk = std::make_shared<bool>(false);
        s->PlayBackward([shrunk] { *shrunk = true; }, engine::Ease::OutQuint);
        // A body switched off meanwhile never finishes its tween.
        while (self && scaler && !*shrunk && scaler->gameObject().activeInHierarchy()) co_await engine::NextFrame();
        if (!self) co_return;
        // The body goes back to full size at once, or the next entrance would take place in a body
        // shrunk to nothing. Hiding the button row follows, also when there is no scaler.
        if (auto* s2 = scaler.Get()) s2->SetScale(1.0f);
    }
    SetActive(m_buttonRoot, false);
}

engine::Routine WarRaceEnemyWindow::DoCloseEnemys() {
    engine::Ref<WarRaceEnemyWindow> self(this);
    engine::Routine shrink = DoShrinkBody();
    co_await std::move(shrink);
    if (self) SetReloadEnabled(false);
}

// A visible window first shrinks and sends its cards off in DoClose; a hidden one has nothing to
// animate and goes straight to the base close with its own clean-up.
void WarRaceEnemyWindow::Close(Action completed, bool ani) {
    if (gameObject().activeSelf()) {
        StartRoutine(DoClose(std::move(completed), ani));
        return;
    }
    engine::Ref<WarRaceEnemyWindow> self(this);
    BaseWindow::Close([self, completed = std::move(completed)] {
        if (auto* me = self.Get()) {
            for (auto& card : me->m_enemyArray)
                if (auto* c = card.Get()) c->SetSelected(false);
            me->SetOkEnabled(false);
            SetActive(me->m_buttonRoot, false);
            // The exchange empties OnClosed before calling it, so the handler fires once per
            // assignment, even if it closes the window again, and may set a new one for the next
            // time.
            if (auto closed = std::exchange(me->OnClosed, nullptr)) closed();
        }
        if (completed) completed();
    }, ani);
}

engine::Routine WarRaceEnemyWindow::DoClose(Action completed, bool ani) {
    engine::Ref<WarRaceEnemyWindow> self(this);
    engine::Routine shrink = DoShrinkBody();
    co_await std::move(shrink);
    // If the window is destroyed during the shrink, neither OnClosed nor the completion callback
    // is called.
    if (!self) co_return;
    // There is no wait in this loop: the cards start leaving in the same frame, last first, and
    // the base close follows without waiting for their slides.
    for (auto it = m_enemyArray.rbegin(); it != m_enemyArray.rend(); ++it)
        if (auto* card = it->Get()) {
            if (auto* mover = card->gameObject().GetComponent<UIMover>()) mover->Exit({}, true, engine::Ease::OutQuint);
            card->SetSelected(false);
            card->Close();
        }
    BaseWindow::Close([self, completed = std::move(completed)] {
        if (auto* me = self.Get()) {
            me->SetReloadEnabled(false);
            me->SetOkEnabled(false);
            if (auto closed = std::exchange(me->OnClosed, nullptr)) closed();
        }
        // Outside the check on the window, so whoever waits for the close is told even if the
        // window has gone in the meantime.
        if (completed) completed();
    }, ani);
}

void WarRaceEnemyWindow::Invisible() {
    for (auto& dec : m_decArray)
        if (auto* go = dec.Get()) {
            // A tween still running from Visible would go on scaling the decoration up again after
            // it was set to zero.
            engine::DOKill(&go->transform());
            go->transform().SetLocalScale({0, 0, 0});
        }
}

// Meant to follow Invisible, since a decoration already at scale 1 would only turn. Each starts
// 0.1 seconds after the one before and takes 0.2: three start at 0, 0.1 and 0.2 and are done at
// 0.4.
void WarRaceEnemyWindow::Visible() {
    float delay = 0;
    for (auto& dec : m_decArray) {
        auto* go = dec.Get();
        // Skipped before the delay grows, so a missing decoration leaves no gap in the sequence.
        if (!go) continue;
        auto& t = go->transform();
        engine::DOKill(&t);
        engine::DOScale(t, 1.0f, kDecorationDuration).SetEase(engine::Ease::OutQuad).SetDelay(delay);
        // The turn is relative, a full 360 degrees from the current angle, so it ends looking as
        // it began.
        engine::DOLocalRotate(t, {0, 0, 360}, kDecorationDuration).SetRelative().SetEase(engine::Ease::OutQuad).SetDelay(delay);
        delay += kDecorationInterval;
    }
}

} // namespace Norvik::War
