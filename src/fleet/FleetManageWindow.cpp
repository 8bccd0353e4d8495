#include "fleet/FleetManageWindow.h"

#include "fleet/FleetScene.h"
#include "fleet/IFleetPanel.h"

#include "player/PlayerSelect.h"

#include "engine/core/GameObject.h"

#include <memory>

namespace Norvik::Fleet {

void FleetManageWindow::Init(Action completed) {
    // The panels may finish their `Init` in a later frame; the window hides itself once all have.
    BaseBehaviour* panels[] = {m_infoPanel.Get(), m_designPanel.Get(), m_fleetOwn.Get(), m_shipOwn.Get()};
    auto left = std::make_shared<int>(1);
    engine::Ref<FleetManageWindow> self(this);
    auto step = [left, self, completed = std::move(completed)] {
        if (--*left > 0) return;
        if (auto* me = self.Get()) me->BaseWindow::Init(completed);
    };
    for (auto* panel : panels) {
        if (!panel) continue;
        ++*left;
        panel->Init(step);
    }
    step();
}

void FleetManageWindow::SetInfo(FleetViewMode viewMode, InfoPtr fleetInfo) {
    m_viewMode = viewMode;
    m_fleetInfo = std::move(fleetInfo);
}

void FleetManageWindow::Present(BaseBehaviour* panel) const {
    if (auto* target = dynamic_cast<IFleetPanel*>(panel)) {
        target->SetViewMode(m_viewMode);
        target->SetFleetInfo(m_fleetInfo);
    }
}

void FleetManageWindow::Show(Action completed, bool ani) {
    (void)completed;
    (void)ani;
    BaseWindow::Show({}, false);
    for (auto* panel : {m_infoPanel.Get(), m_designPanel.Get()}) {
        if (!panel) continue;
        Present(panel);
        panel->Show({}, true);
    }
    // Make lists the ship bodies to build from, Manage the owned fleets; the other list goes away.
    auto* shown = m_viewMode == FleetViewMode::Make ? m_shipOwn.Get() : m_fleetOwn.Get();
    auto* hidden = m_viewMode == FleetViewMode::Make ? m_fleetOwn.Get() : m_shipOwn.Get();
    if (shown) shown->Show({}, true);
    if (hidden && hidden->IsShow()) hidden->Close({}, true);
}

void FleetManageWindow::Close(Action completed, bool ani) {
    (void)ani;
    for (auto* panel : {m_infoPanel.Get(), m_designPanel.Get()}) {
        if (panel) panel->Close({}, true);
    }
    for (auto* list : {m_shipOwn.Get(), m_fleetOwn.Get()}) {
        if (list && list->IsShow()) list->Close({}, true);
    }
    // The owned-fleet list ends its own close the same way; without it the selection would outlive the view.
    Player::PlayerSelect::Instance().Fleet.SetValue(nullptr);
    BaseWindow::Close(std::move(completed), false);
}

void FleetManageWindow::PlayBackButton() {
    if (auto* scene = m_fleetMain.Get()) scene->SetViewMode(FleetViewMode::DashBoard, nullptr);
}

} // namespace Norvik::Fleet
