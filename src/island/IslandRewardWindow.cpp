/*
 * Keeps the reward and runs the level-up as one routine: delay, play, close, hero request, hide,
 * callback. `SetData` must come before `CanShow` and `Show`, as both ask the panel whether a level
 * was gained. After its waits the routine checks that the window still exists and otherwise ends
 * without the callback.
 */
#include "island/IslandRewardWindow.h"

#include "network/actions/HttpActionHero.h"

#include "engine/core/GameObject.h"

#include <memory>

namespace Norvik::Island {

// Null when no panel is set, when it is gone, or when it does not offer the interface.
IIslandHeroLevelUp* IslandRewardWindow::HeroPanel() const { return dynamic_cast<IIslandHeroLevelUp*>(m_heroPanel.Get()); }

void IslandRewardWindow::SetData(const IslandReward& islandReward) {
    m_islandReward = islandReward;
    if (auto* panel = HeroPanel()) panel->SetInfo(islandReward.GetHeroOrNull());
}

bool IslandRewardWindow::CanShow() const {
    auto* panel = HeroPanel();
    return panel && panel->IsLevelUp();
}

void IslandRewardWindow::Show(float delay, std::function<void()> completed) {
    gameObject().SetActive(true);
    StartRoutine(DoShow(delay, std::move(completed)));
}

engine::Routine IslandRewardWindow::DoShow(float delay, std::function<void()> completed) {
    engine::Ref<IslandRewardWindow> self(this);
    co_await engine::Seconds(delay);
    if (!self) co_return;
    if (auto* panel = HeroPanel(); panel && panel->IsLevelUp()) {
        // Shared with the callback, which may still be held after this routine has ended.
        auto played = std::make_shared<bool>(false);
        panel->Show();
        panel->Play([played] { *played = true; });
        while (!*played && self && HeroPanel()) co_await engine::NextFrame();
        if (!self) co_return;
        if (auto* p = HeroPanel()) p->Close();
        std::int64_t heroUid = 0;
        if (m_islandReward && m_islandReward->hero) heroUid = m_islandReward->hero->uid;
        auto refresh = std::make_shared<Network::HttpAction_Hero_Info>(engine::Ref<engine::Behaviour>(this), heroUid);
        refresh->RequestAsyncOnce();
        while (!refresh->IsCompleted() && self) co_await engine::NextFrame();
        if (!self) co_return;
    }
    gameObject().SetActive(false);
    if (completed) completed();
}

} // namespace Norvik::Island
