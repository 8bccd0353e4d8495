/*
 * Shows each side's name, emblem and ship total in the info bar and animates the totals as
 * counting numbers. `Show` sums the ships in the battle record, keeps the sums as the start
 * amounts, and counts up from 0; `UpdateHealBar` later counts from the last filled total to the
 * new sum. Gauges are measured against the start amounts, so `Show` has to run before an update
 * can fill them. The counting tweens are linked to the component and reach it and its view through
 * `Ref`s.
 */
#include "battle/WarBattleInfo.h"

#include "battle/WarBattleConstant.h"
#include "core/EmpireSideKind.h"
#include "player/PlayerWarBattle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

#include <cmath>

namespace Norvik::War {

namespace {

using RxList = std::vector<Player::PlayerWarBattle::RxFleetPtr>;

// Adds up in 64 bits and skips null entries and entries without a value; an empty list gives 0.
int ShipSum(const RxList& list) {
    long long sum = 0;
    for (const auto& rx : list)
        if (rx && rx->Value()) sum += rx->Value()->shipNumber;
    // Caps the sum at the largest int, so the narrowing cast cannot overflow.
    return static_cast<int>(std::min<long long>(sum, 2147483647));
}

void SetLabel(const WarBattleInfoView::Side& part, int side, const std::string& name) {
    // Escaped because the label reads rich text: a name containing tags must appear as typed and
    // not restyle the label.
    if (auto* label = part.name.Get()) label->SetText(engine::ui::EscapeRichText(name));
    auto* icon = part.icon.Get();
    if (!icon) return;
    const auto sprite = WarBattleInfoView::GetSideSprite(side);
    // A side without a sprite clears the icon, so the previous side's emblem does not remain.
    icon->SetSprite(sprite ? &*sprite : nullptr);
}

// Shows a total: the current gauge at once, the effect gauge 0.5 s after the last change.
void ShowAmount(const WarBattleInfoView::Side& part, int amount, float startAmount) {
    // A side that started without ships has nothing to measure against: its gauges stay empty.
    const float fill = startAmount > 0 ? static_cast<float>(amount) / startAmount : 0.0f;
    if (auto* text = part.fleetAmount.Get()) text->SetText(std::to_string(amount));
    // With 750 ships left of a start amount of 1000, the fill is 0.75.
    if (auto* cur = part.gageCur.Get()) cur->SetFillAmount(fill);
    auto* fx = part.gageFx.Get();
    if (!fx) return;
    // A count calls this at every step. Dropping the pending tween restarts the 0.5 s delay each
    // time, so the effect gauge moves only once the number has settled.
    engine::KillTweensOf(fx);
    engine::DOFillAmount(*fx, fill, 0.3f).SetDelay(0.5f);
}

// Counts an int from `from` to `to` over `seconds` with the default ease, reporting each step.
engine::Tween& Count(int from, int to, float seconds, std::function<void(int)> step) {
    // Shared by the getter and the setter, which both live on in the tween after this function
    // returns.
    auto value = std::make_shared<float>(static_cast<float>(from));
    return engine::DOFloat([value] { return *value; },
                           [value, step = std::move(step)](float v) {
                               *value = v;
                               // Rounds to the nearest int, so 2.6 is reported as 3; plain
                               // truncation would lag behind the value.
                               step(static_cast<int>(std::lround(v)));
                           },
                           static_cast<float>(to), seconds);
}

} // namespace

// ---- view ----

void WarBattleInfoView::TurnCount(int current, int max) {
    // The current turn is set large, with the maximum small on the line below; turn 3 of 20 shows
    // "3" over "/20".
    if (auto* t = m_turnCount.Get())
        t->SetText(engine::text::Format("<size=35>{0}</size>\n<size=20>/{1}</size>", current, max));
}

void WarBattleInfoView::MySide(int side, const std::string& name) { SetLabel(m_my, side, name); }
void WarBattleInfoView::EnemySide(int side, const std::string& name) { SetLabel(m_enemy, side, name); }
void WarBattleInfoView::MyFleetAmount(int amount, float startAmount) { ShowAmount(m_my, amount, startAmount); }
void WarBattleInfoView::EnemyFleetAmount(int amount, float startAmount) { ShowAmount(m_enemy, amount, startAmount); }

std::optional<engine::Sprite> WarBattleInfoView::GetSideSprite(int side) { return EmpireSideKindUtil::ToSpriteThmOrNull(side); }

namespace {

engine::RectTransform* IconRect(const WarBattleInfoView::Side& part) {
    auto* i = part.icon.Get();
    return i ? &i->rectTransform() : nullptr;
}

} // namespace

engine::RectTransform* WarBattleInfoView::MySideRectTrans() const { return IconRect(m_my); }
engine::RectTransform* WarBattleInfoView::EnemySideRectTrans() const { return IconRect(m_enemy); }

// ---- info bar ----

void WarBattleInfo::SetData(int mySide, const std::string& myName, int enemySide, const std::string& enemyName) {
    if (auto* view = m_view.Get()) {
        view->MySide(mySide, myName);
        view->EnemySide(enemySide, enemyName);
    }
}

void WarBattleInfo::Show() {
    auto* view = m_view.Get();
    if (!view) return;
    view->TurnCount(0, WarBattleConstant::TURN_MAX);
    // Names stay hidden until their side's count has completed and its emblem has popped.
    for (auto* label : {view->m_my.name.Get(), view->m_enemy.name.Get()})
        if (label) label->SetEnabled(false);
    // Scale 0 hides the emblem without deactivating it; `PlayFxScale` brings it back.
    for (auto* icon : {view->m_my.icon.Get(), view->m_enemy.icon.Get()})
        if (icon) icon->transform().SetLocalScale({0, 0, 0});
    gameObject().SetActive(true);

    // Each opening counts from the record as it stands; a second opening does not add to the first.
    auto& battle = Player::PlayerWarBattle::Instance();
    // The filled total starts at the full sum although the display counts up from 0, so the first
    // update begins from the real total.
    m_myStartAmount = ShipSum(battle.MyRxFleetList());
    m_myFillBar = m_myStartAmount;
    m_enemyStartAmount = ShipSum(battle.EnemyRxFleetList());
    m_enemyFillBar = m_enemyStartAmount;

    CountSide(false, 0, m_myStartAmount, true);
    CountSide(true, 0, m_enemyStartAmount, true);
    engine::Ref<WarBattleInfoView> v(view);
    // The turn read-out counts up to the maximum as part of the opening; a later `TurnCount` call
    // sets the real turn.
    Count(0, WarBattleConstant::TURN_MAX, kCountSeconds, [v](int n) {
        if (auto* vv = v.Get()) vv->TurnCount(n, WarBattleConstant::TURN_MAX);
    }).SetLink(*this);
}

void WarBattleInfo::Close() { gameObject().SetActive(false); }

void WarBattleInfo::UpdateHealBar() {
    auto* view = m_view.Get();
    if (!view) return;
    auto& battle = Player::PlayerWarBattle::Instance();
    // Counts from the last filled total, not the start amount: after a drop from 1000 to 800, a
    // heal to 900 runs from 800 to 900.
    CountSide(true, m_enemyFillBar, ShipSum(battle.EnemyRxFleetList()), false);
    CountSide(false, m_myFillBar, ShipSum(battle.MyRxFleetList()), false);
}

// One side's count: the opening (`opening`) pops the emblem before the name shows and leaves the
// filled total as it is; an update moves the filled total with each step.
void WarBattleInfo::CountSide(bool enemy, int from, int to, bool opening) {
    engine::Ref<WarBattleInfo> self(this);
    Count(from, to, kCountSeconds, [self, enemy, opening](int a) {
        auto* me = self.Get();
        auto* v = me ? me->m_view.Get() : nullptr;
        if (!v) return;
        // Saved at every step, so an update that begins during another starts from the last number
        // reported.
        if (!opening) (enemy ? me->m_enemyFillBar : me->m_myFillBar) = a;
        const float start = static_cast<float>(enemy ? me->m_enemyStartAmount : me->m_myStartAmount);
        if (enemy) v->EnemyFleetAmount(a, start);
        else v->MyFleetAmount(a, start);
    })
        .SetLink(*this)
        .OnComplete([self, enemy, opening] {
            auto* me = self.Get();
            auto* v = me ? me->m_view.Get() : nullptr;
            if (!v) return;
            // Copied as a `Ref`, because the name appears only after the emblem's pop and the
            // label may be gone by then.
            engine::Ref<engine::Text> label = enemy ? v->m_enemy.name : v->m_my.name;
            auto showName = [label] {
                if (auto* l = label.Get()) l->SetEnabled(true);
            };
            auto* icon = (enemy ? v->m_enemy.icon : v->m_my.icon).Get();
            // In the opening the name waits for the pop to finish; after an update it is simply
            // enabled.
            if (opening && icon) me->PlayFxScale(icon->transform(), showName);
            else if (!opening) showName();
        });
}

void WarBattleInfo::PlayFxScale(engine::Transform& target, std::function<void()> completed) {
    // Jumps to double size and settles to 1 within 0.3 s, which also undoes the scale 0 set by
    // `Show`.
    target.SetLocalScale({2, 2, 2});
    auto& tween = engine::DOScale(target, 1.0f, 0.3f);
    tween.SetEase(engine::Ease::InOutBack);
    if (completed) tween.OnComplete(std::move(completed));
}

void WarBattleInfo::TurnCount(int current, int max) {
    if (auto* view = m_view.Get()) view->TurnCount(current, max);
}

} // namespace Norvik::War
