/*
 * Builds the war target window and puts an adapter on the same game object. The setters turn a
 * campaign, bounty or raid opponent into the window's own info, and the window's close and battle
 * events travel back out through the adapter's callbacks. Calls go through `m_window`, so they do
 * nothing, or give an empty answer, once the window is gone.
 */
#include "war/WarCampaignTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Norvik::War {

IWarTargetEnemyWindow& BuildTargetEnemyWindow(engine::Scene& scene, engine::GameObject& parent) {
    auto& window = WarTargetEnemyWindow::Build(scene, parent);
    window.SetUseBackButtonStack(true);
    auto& adapter = window.gameObject().AddComponent<WarTargetEnemyWindowAdapter>();
    adapter.m_window = &window;
    // The lambdas look up `OnClose`, `OnBattle` and `m_hideMap` when they fire, so a scene may
    // assign them after this function has returned.
    engine::Ref<WarTargetEnemyWindowAdapter> self(&adapter);
    window.OnClose = [self] {
        if (auto* me = self.Get(); me && me->OnClose) me->OnClose();
    };
    window.OnBattle = [self] {
        if (auto* me = self.Get(); me && me->OnBattle) me->OnBattle();
    };
    // The campaign's map goes away as soon as the battle button is pressed, before the window has closed.
    if (auto* button = window.GetBtnBattle())
        button->onClick.Subscribe([self] {
            if (auto* me = self.Get(); me && me->m_hideMap) me->m_hideMap();
        }).AddTo(adapter);
    return adapter;
}

void WarTargetEnemyWindowAdapter::SetCampaignNpc(const Player::PlayerCampaignNpc::InfoPtr& npc) {
    // A null npc still calls `SetInfo` with a blank info, which replaces the previous opponent.
    if (auto* window = m_window.Get()) window->SetInfo(npc ? WarTargetEnemyInfo::CreateByCampaignNpc(npc) : WarTargetEnemyInfo{});
}

void WarTargetEnemyWindowAdapter::SetBountyNpc(std::int64_t npcId) {
    if (auto* window = m_window.Get()) window->SetInfo(WarTargetEnemyInfo::CreateByBountyNpc(npcId));
}

void WarTargetEnemyWindowAdapter::SetRaid(const Player::PlayerRaid::InfoPtr& raid) {
    // A raid that yields no info falls back to a blank one too.
    if (auto* window = m_window.Get()) window->SetInfo(WarTargetEnemyInfo::CreateByRaidApostle(raid).value_or(WarTargetEnemyInfo{}));
}

void WarTargetEnemyWindowAdapter::ShowWindow(std::function<void()> shown) {
    // Without a window `shown` is dropped uncalled, so no step may depend on it alone.
    if (auto* window = m_window.Get()) window->Show(std::move(shown), true);
}

bool WarTargetEnemyWindowAdapter::IsWindowShown() const {
    auto* window = m_window.Get();
    return window && window->IsShow();
}

engine::Button* WarTargetEnemyWindowAdapter::GetBtnBattle() const {
    auto* window = m_window.Get();
    return window ? window->GetBtnBattle() : nullptr;
}

std::string WarTargetEnemyWindowAdapter::GetShownName() const {
    auto* window = m_window.Get();
    auto* view = window ? window->m_view.Get() : nullptr;
    return view && view->m_name ? view->m_name->text() : std::string();
}

} // namespace Norvik::War
