/*
 * Shows and closes up to three panels as one window. Each run shares a counter that the panels'
 * callbacks lower, and a routine waits frame by frame until it reaches zero. A serial number
 * raised by every show and close lets a finished close notice that it was overtaken.
 */
#include "hero/HeroManageWindow.h"

#include "hero/HeroScene.h"

#include "engine/core/GameObject.h"

#include <memory>

namespace Norvik::Hero {

void HeroManageWindow::Init(Action completed) {
    BaseBehaviour* panels[] = {m_heroInfo.Get(), m_heroDesign.Get(), m_heroOwn.Get()};
    for (auto* panel : panels)
        if (panel) panel->Init();
    BaseWindow::Init(std::move(completed));
}

// The full count is set before any panel is called, so one that finishes immediately still lowers
// a correct number.
void HeroManageWindow::RunOnPanels(bool show, const std::shared_ptr<int>& counter) {
    BaseBehaviour* panels[] = {m_heroInfo.Get(), m_heroDesign.Get(), m_heroOwn.Get()};
    *counter = 0;
    for (auto* panel : panels)
        if (panel) ++*counter;
    for (auto* panel : panels) {
        if (!panel) continue;
        auto done = [counter] { --*counter; };
        if (show) panel->Show(done, true);
        else panel->Close(done, true);
    }
}

void HeroManageWindow::Show(Action completed, bool ani) {
    (void)ani;
    ++m_serial;
    BaseWindow::Show({}, false);
    StartRoutine(DoShow(std::move(completed)));
}

engine::Routine HeroManageWindow::DoShow(Action completed) {
    engine::Ref<HeroManageWindow> self(this);
    auto counter = std::make_shared<int>(0);
    RunOnPanels(true, counter);
    while (*counter > 0 && self) co_await engine::NextFrame();
    // Unlike a close, a show reports nothing once the window is gone.
    if (completed && self) completed();
}

void HeroManageWindow::Close(Action completed, bool ani) {
    (void)ani;
    // If this close takes serial 5 and a show then raises it to 6, `DoClose` finds the mismatch
    // and leaves the window open.
    const int serial = ++m_serial;
    if (!gameObject().activeInHierarchy()) {
        // Nothing shows: the panels close, and there is nothing to wait for.
        RunOnPanels(false, std::make_shared<int>(0));
        BaseWindow::Close({}, false);
        if (completed) completed();
        return;
    }
    StartRoutine(DoClose(serial, std::move(completed)));
}

engine::Routine HeroManageWindow::DoClose(int serial, Action completed) {
    engine::Ref<HeroManageWindow> self(this);
    auto counter = std::make_shared<int>(0);
    RunOnPanels(false, counter);
    while (*counter > 0 && self) co_await engine::NextFrame();
    // A show that came meanwhile keeps the window; the caller hears of the close either way.
    if (self && m_serial == serial) BaseWindow::Close({}, false);
    if (completed) completed();
}

void HeroManageWindow::PlayBackButton() {
    if (auto* scene = m_heroMain.Get()) scene->SetViewMode(HeroScene::ViewMode::DashBoard, nullptr);
}

} // namespace Norvik::Hero
