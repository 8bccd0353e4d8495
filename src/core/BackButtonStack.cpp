/*
 * Keeps the back handlers in the order they were pushed and lets the last one answer a back
 * action. CanPlay is a separate question for the caller, since Play itself checks only its wait,
 * the running action and the stack. Play marks an action as running, and a later Pop or Clear ends
 * that mark; Update runs down the wait between actions.
 */
#include "core/BackButtonStack.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameFlow.h"
#include "core/SceneLoader.h"
#include "tutorial/ITutorialManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Norvik {

namespace {
const engine::Log s_log("backbutton");
} // namespace

BackButtonStack::Item::Item(IBackButtonStack* handler, bool visibleNavi_, bool visibleNaviPre_)
    : visibleNavi(visibleNavi_), visibleNaviPre(visibleNaviPre_), m_handler(handler) {
    // The life token is shared, so it can still be read after the object is destroyed, when the
    // raw handler pointer must no longer be used.
    if (auto* object = dynamic_cast<engine::Object*>(handler)) m_life = object->LifeHandle();
}

IBackButtonStack* BackButtonStack::Item::ibackButton() const {
    if (m_life && !m_life->alive) return nullptr;
    return m_handler;
}

void BackButtonStack::Push(IBackButtonStack* ibackButton, bool visibleNaviCur) {
    GameStatus* bar = GameCommon::CurrentGameStatus();
    Item item(ibackButton, visibleNaviCur, bar ? bar->GetVisibleNavi() : true);
    // Only a repeat on top is skipped: pushing A, B, A, A gives three entries, and the last push
    // still raises the event and updates the bar.
    if (m_stacks.empty() || m_stacks.back().ibackButton() != ibackButton) m_stacks.push_back(item);
    EvtChangedCount.Invoke(Count());
    if (bar) {
        if (visibleNaviCur)
            bar->ShowNavi();
        else
            bar->HideNavi();
    }
}

bool BackButtonStack::Pop(IBackButtonStack* ibackButton) {
    // Null must be refused here: a destroyed handler's entry also reads as null and would match.
    if (m_stacks.empty() || !ibackButton) return false;
    auto it = std::find_if(m_stacks.begin(), m_stacks.end(), [&](const Item& i) { return i.ibackButton() == ibackButton; });
    if (it == m_stacks.end()) return false;
    m_stacks.erase(it);
    if (GameStatus* bar = GameCommon::CurrentGameStatus()) {
        if (!m_stacks.empty() || SceneLoader::IsActiveScene(SceneKind::Main)) bar->ShowNavi();
    }
    EvtChangedCount.Invoke(Count());
    m_activeItem.reset();
    return true;
}

void BackButtonStack::Clear() {
    m_activeItem.reset();
    m_stacks.clear();
    EvtChangedCount.Invoke(0);
}

bool BackButtonStack::CanPlay() const {
    const GameFlow& flow = GameFlow::Instance();
    const GameController* controller = GameController::Instance();
    if (controller && controller->IsChangingScene()) return false;
    if (auto* loader = SceneLoader::Instance(); loader && loader->IsLoading()) return false;
    if (flow.isPanelAnimating) return false;
    if (m_activeItem) return false;
    if (!controller || !controller->UseBackButton()) return false;
    if (auto* tutorial = TutorialManagerLink::Get(); tutorial && tutorial->IsActive()) return false;
    if (SceneLoader::IsLoaded(SceneKind::WarBattle)) return false;
    return true;
}

void BackButtonStack::Play() {
    if (m_waitingSec > 0 || m_activeItem) return;
    if (m_stacks.empty()) return;
    IBackButtonStack* handler = m_stacks.back().ibackButton();
    if (!handler) {
        // Its object was destroyed without popping itself; no back action could ever pop this entry.
        s_log.Warn("dropping a back handler that was destroyed while registered");
        m_stacks.pop_back();
        EvtChangedCount.Invoke(Count());
        return;
    }
    // Both are set before the call, because a handler may pop itself inside PlayBackButton and so
    // clear the active item; set afterwards, it would stay and block the next back action.
    m_waitingSec = kWaitingSec;
    m_activeItem = m_stacks.back();
    handler->PlayBackButton();
}

void BackButtonStack::CloseAllAtMainScene(SceneKind sceneKind) {
    if (sceneKind != SceneKind::Main || m_stacks.empty()) return;
    // Called directly, without the wait or the active mark, so a following Play is not held up by
    // it.
    if (IBackButtonStack* handler = m_stacks.back().ibackButton()) handler->PlayBackButton();
}

void BackButtonStack::ToRestore() {
    m_restores = m_stacks;
    m_stacks.clear();
}

void BackButtonStack::FromRestore() {
    m_stacks = m_restores;
    m_restores.clear();
}

// At 60 frames a second the 0.3 s run out after about 18 frames.
void BackButtonStack::Update() {
    // Real time: a paused game must not keep the back key locked.
    m_waitingSec = std::max(0.0f, m_waitingSec - engine::Time::unscaledDeltaTime());
}

} // namespace Norvik
