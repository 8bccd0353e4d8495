/*
 * Runs the hero scene's life from start-up to leaving. Start-up prepares the dashboard, waits a
 * frame and then shows it through the show routine. Mode switches close one panel while the other
 * opens, and both completions feed one shared counter. Closing keeps its own counter and reports
 * completion only after the wait on it ends.
 */
#include "hero/HeroScene.h"

#include "hero/HeroDashBoardWindow.h"
#include "hero/HeroManageWindow.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerSelect.h"

#include "engine/routine/CallFlag.h"

namespace Norvik::Hero {

using Player::PlayerSelect;

void HeroScene::Awake() {
    if (auto* manage = m_manageWindow.Get()) manage->Init();
}

void HeroScene::Start() { StartRoutine(DoStart()); }

engine::Routine HeroScene::DoStart() {
    engine::Ref<HeroScene> self(this);
    if (auto* dashBoard = m_dashBoardWindow.Get()) dashBoard->Init();
    co_await engine::NextFrame();
    if (self) Show({});
}

void HeroScene::Show(Callback completed) {
    // The base gets an empty callback, so `completed` is left for `DoShow` to run once the
    // dashboard's show routine has finished.
    BaseScene::Show({});
    StartRoutine(DoShow(std::move(completed)));
}

engine::Routine HeroScene::DoShow(Callback completed) {
    engine::Ref<HeroScene> self(this);
    co_await engine::EndOfFrame();
    // Only once the roster stands may the player use the bar, press a button or go back.
    engine::Routine show = DoShowFirstWindow(m_dashBoardWindow, true);
    co_await std::move(show);
    if (!self) co_return;
    m_shown = true;
    // Runs before the tutorial, so whoever waits on the show is not held up by it.
    if (completed) completed();
    co_await DoTutorial();
}

BaseScene::Callback HeroScene::Track() {
    // Counted when the callback is made, before the panel call it is passed to begins. Switching
    // from a shown dashboard to manage raises 0 to 2, and each completion takes one off. The
    // lambda holds the counter, not the scene.
    ++*m_changing;
    return [changing = m_changing] { --*changing; };
}

void HeroScene::SetViewMode(ViewMode viewMode, std::shared_ptr<Player::PlayerHeroInfo> heroInfo) {
    (void)heroInfo;
    auto* dashBoard = m_dashBoardWindow.Get();
    auto* manage = m_manageWindow.Get();
    switch (viewMode) {
    case ViewMode::DashBoard:
        if (manage && manage->IsShow()) manage->Close(Track(), true);
        if (dashBoard) dashBoard->Show(Track(), true);
        break;
    case ViewMode::Manage:
        if (manage) manage->Show(Track(), true);
        if (dashBoard && dashBoard->IsShow()) dashBoard->Close(Track(), true);
        break;
    }
}

engine::Routine HeroScene::DoClose(SceneKind nextScene, Callback completed) {
    (void)nextScene;
    engine::Ref<HeroScene> self(this);
    // The badges the player cleared here outlive the scene.
    Player::PlayerAlertHeroOwn::Instance().Save();
    Player::PlayerAlertHeroCollection::Instance().Save();
    auto left = std::make_shared<int>(0);
    auto lower = [left] { --*left; };
    if (auto* dashBoard = m_dashBoardWindow.Get(); dashBoard && dashBoard->IsShow()) {
        // Raised before `Close`, so a completion that runs at once brings 1 back to 0 and the wait
        // below is skipped.
        ++*left;
        dashBoard->Close(lower, true);
    }
    if (auto* manage = m_manageWindow.Get(); manage && manage->IsShow()) {
        ++*left;
        manage->Close(lower, true);
    }
    while (self && *left > 0) co_await engine::NextFrame();
    // Also reached when the scene goes away during the wait, so the caller still gets its
    // completion.
    if (completed) completed();
}

void HeroScene::OnDisable() {
    auto& select = PlayerSelect::Instance();
    select.Hero.SetValue(nullptr);
    select.HeroOwnOne.SetValue({});
}

} // namespace Norvik::Hero
