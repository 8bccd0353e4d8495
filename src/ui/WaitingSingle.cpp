#include "ui/WaitingSingle.h"

#include "popups/PopupWidgets.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/routine/CallFlag.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Norvik {

WaitingSingle& WaitingSingle::Create(engine::GameObject& parent) {
    engine::Scene& scene = *parent.scene();
    // The panel covers the screen and takes the touches meant for what lies below while a call runs.
    auto& panel = Popups::widgets::MakeFull(scene, "WaitingPanel", &parent);
    panel.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.3f});
    auto& spinner = scene.CreateUIObject("WaitingSingle", &parent);
    spinner.rectTransform()->sizeDelta = {200, 200};
    auto& graphic = spinner.AddComponent<engine::SkeletonGraphic>();
    auto& waiting = spinner.AddComponent<WaitingSingle>(&panel, &graphic);
    panel.SetActive(false);
    spinner.SetActive(false);
    return waiting;
}

bool WaitingSingle::IsShown() const { return gameObject().activeSelf(); }

void WaitingSingle::SetPanelsActive(bool active) {
    gameObject().SetActive(active);
    if (auto* panel = m_waitingPanel.Get()) panel->SetActive(active);
}

void WaitingSingle::Show(engine::Vector3 pos) {
    transform().SetPosition(pos);
    // Already up (even with a hide pending, which still closes it): nothing more to do.
    if (gameObject().activeSelf()) return;
    SetPanelsActive(true);
    if (m_doClose) {
        m_doClose.Stop();
        m_doClose = {};
    }
    m_trackEntry.reset();
    if (auto* ani = m_skeletonAni.Get()) {
        if (!ani->IsValid()) ani->Initialize(false);
        if (ani->IsValid()) m_trackEntry = ani->AnimationState().SetAnimation(0, kAnimation, true);
    }
}

void WaitingSingle::Hide(engine::Object* mono, std::function<void()> completed) {
    if (gameObject().activeSelf()) {
        // Every hide asked before the spinner has gone completes with it: closing stops the routine, so a
        // second routine would never reach its callers.
        m_pending.push_back({engine::Ref<engine::Object>(mono), std::move(completed)});
        if (!m_doClose) m_doClose = StartRoutine(DoClose());
        return;
    }
    if (m_doClose) {
        m_doClose.Stop();
        m_doClose = {};
    }
    if (completed) completed();
}

engine::Routine WaitingSingle::DoClose() {
    if (engine::TrackEntryPtr entry = m_trackEntry) {
        engine::CallFlag turnEnded;
        const int id = entry->Complete.Add(turnEnded.Raise());
        co_await engine::UntilCalled(turnEnded);
        entry->Complete.Remove(id);
    }
    m_doClose = {};
    auto pending = std::move(m_pending);
    m_pending.clear();
    // A caller that was destroyed meanwhile gets no completion.
    for (auto& p : pending)
        if (p.completed && p.mono.IsAlive()) p.completed();
    SetPanelsActive(false);
}

} // namespace Norvik
