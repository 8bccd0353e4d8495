/*
 * Runs the count of ships left and destroyed for both sides of a battle. SetUp stores each row's
 * end values and draws the state before the battle; Show then starts DoPlay, which drives both
 * rows through SetFactor with one shared factor. Skip stops that routine and draws the end state
 * directly. SetUp has to come before Show, because the count reads only what the rows have stored.
 * Both ways to the end set m_isDone, which IsDone reports.
 */
#include "war/WarBattleSummary.h"

#include "war/WarBattleResultUi.h"

#include "player/PlayerImageUtil.h"

#include "engine/ui/RichText.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Norvik::War {

using namespace resultui;

void WarResultInfoOne::Show() { gameObject().SetActive(true); }

void WarResultInfoOne::Close() {
    Clear();
    gameObject().SetActive(false);
}

void WarResultInfoOne::Clear() {
    if (auto* view = m_view.Get()) SetActive(view->m_wind, false);
}

void WarResultInfoOne::User(const std::string& name, int imageId) {
    auto* view = m_view.Get();
    if (!view) return;
    // An empire name is the player's own text: never markup.
    SetText(view->m_userName, engine::ui::EscapeRichText(name));
    SetSpriteOrHide(view->m_userIcon, Player::PlayerHeroImageUtil::GetSprite(imageId));
}

void WarResultInfoOne::ShipData(int start, int left, float leftFactor) {
    m_shipData_start = start;
    m_shipData_left = left;
    m_shipData_leftFactor = leftFactor;
    if (auto* view = m_view.Get()) {
        SetText(view->m_shipLeftNumber, Amount(start) + " / " + Amount(start));
        SetGauge(view->m_shipLeftGage, 1);
    }
}

void WarResultInfoOne::DamageData(int destroy, float destroyFactor) {
    m_damageData_destroy = destroy;
    m_damageData_destroyFactor = destroyFactor;
    if (auto* view = m_view.Get()) SetText(view->m_shipDestroyPercent, engine::text::Format("{0}%", 0));
}

// Each figure moves in a straight line from the state before the battle to the stored end value.
// With 200 ships at the start, 150 left, a left share of 0.75 and a destroyed share of 0.25, f =
// 0.5 shows 175 / 200, a gauge of 0.875 and 12%, since 12.5 is cut and not rounded. The clamp lets
// DoPlay overshoot 1 on its last frame and still end on the exact values.
void WarResultInfoOne::SetFactor(float f) {
    f = std::clamp(f, 0.0f, 1.0f);
    auto* view = m_view.Get();
    if (!view) return;
    // Halves round to the even neighbour.
    const double left = std::nearbyint(m_shipData_start + double(m_shipData_left - m_shipData_start) * f);
    SetText(view->m_shipLeftNumber, Amount(static_cast<std::int64_t>(left)) + " / " + Amount(m_shipData_start));
    SetGauge(view->m_shipLeftGage, 1 + (m_shipData_leftFactor - 1) * f);
    const int percent = std::clamp(static_cast<int>(m_damageData_destroyFactor * f * 100), 0, 100);
    SetText(view->m_shipDestroyPercent, engine::text::Format("{0}%", percent));
}

void WarResultInfoWindow::Awake() {
    BaseWindow::Awake();
    for (auto* one : {m_myOne.Get(), m_enemyOne.Get()})
        if (one) one->Close();
    SetText(m_myOneText, Term("war_result_our_damage"));
    SetText(m_enemyOneText, Term("war_result_enemy_damage"));
    SetText(m_btnOKLabel, Term("button_confirm"));
    Wire<WarResultInfoWindow>(m_btnOk, *this, [](WarResultInfoWindow& w) { w.OnClick_Ok(); });
    Wire<WarResultInfoWindow>(m_btnSkip, *this, [](WarResultInfoWindow& w) { w.OnClick_Skip(); });
}

void WarResultInfoWindow::SetUp(const Player::PlayerWarBattleResult& result) {
    const auto& battle = Player::PlayerWarBattle::Instance();
    const Player::PlayerWarBattleResultDto dto(result);
    auto fill = [](WarResultInfoOne* one, const std::string& name, int imageId, const Player::PlayerWarBattleResultDto::ShipSum& sum) {
        if (!one) return;
        // ShipSum is unpacked by position, so these names must follow its field order: lost comes
        // before left, and the same goes for their factors.
        const auto [start, lost, left, lostFactor, leftFactor] = sum;
        one->Clear();
        one->User(name, imageId);
        one->ShipData(start, left, leftFactor);
        one->DamageData(lost, lostFactor);
    };
    fill(m_enemyOne.Get(), battle.enemy_empire_name, battle.enemy_hero_image_id, dto.GetEnemyShipTotal());
    fill(m_myOne.Get(), battle.my_empire_name, battle.my_hero_image_id, dto.GetMyShipTotal());
}

void WarResultInfoWindow::Show(Action completed, bool ani) {
    m_isDone = false;
    // Both buttons start hidden. Skip comes back once the window has appeared; neither the end of
    // the count nor Skip turns OK on.
    if (auto* b = m_btnOk.Get()) b->gameObject().SetActive(false);
    if (auto* b = m_btnSkip.Get()) b->gameObject().SetActive(false);
    engine::Ref<WarResultInfoWindow> self(this);
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            auto* me = self.Get();
            if (!me) return;
            for (auto* one : {me->m_myOne.Get(), me->m_enemyOne.Get()})
                if (one) one->Show();
            if (completed) completed();
            if (auto* b = me->m_btnSkip.Get()) b->gameObject().SetActive(true);
            me->m_coPlay = me->StartRoutine(me->DoPlay());
        },
        ani);
}

engine::Routine WarResultInfoWindow::DoPlay() {
    engine::Ref<WarResultInfoWindow> self(this);
    const float rate = 1.0f / COUNT_SEC;
    float factor = 0;
    while (factor < 1) {
        co_await engine::NextFrame();
        if (!self) co_return;
        // The step follows elapsed time, so a 0.02 s frame adds 0.01 and the count lasts equally
        // long at any frame rate.
        factor += engine::Time::deltaTime() * rate;
        for (auto* one : {m_myOne.Get(), m_enemyOne.Get()})
            if (one) one->SetFactor(factor);
    }
    m_isDone = true;
}

void WarResultInfoWindow::OnClick_Skip() {
    // Stopped before the final draw, since a routine still running would put an earlier factor
    // back on the next frame.
    m_coPlay.Stop();
    for (auto* one : {m_myOne.Get(), m_enemyOne.Get()})
        if (one) one->SetFactor(1);
    if (auto* b = m_btnSkip.Get()) b->gameObject().SetActive(false);
    m_isDone = true;
}

void WarResultInfoWindow::OnClick_Ok() {
    m_isDone = true;
    Close({}, true);
}

} // namespace Norvik::War
