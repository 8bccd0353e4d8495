/*
 * Sequences a dashboard window and the roster list it holds, so the two change state in a fixed
 * order. Init finishes the list before the window; Show and Close run the window's own transition
 * first and pass to the list from its callback. Those callbacks hold an engine::Ref, not a bare
 * this, and look it up again when they run.
 */
#include "fleet/FleetDashBoardWindow.h"

#include "fleet/FleetAllWindow.h"
#include "fleet/FleetScene.h"

#include "core/TermLookup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Norvik::Fleet {

void FleetDashBoardWindowView::Start() {
    if (auto* title = m_tabTitle.Get()) title->SetText(TermLookup::GetValue("info_fleet_list"));
    if (auto* label = m_allLabel.Get()) label->SetText(TermLookup::GetValue("tab_all"));
}

void FleetDashBoardWindow::Init(Action completed) {
    engine::Ref<FleetDashBoardWindow> self(this);
    auto hide = [self, completed = std::move(completed)] {
        if (auto* me = self.Get()) me->BaseBehaviour::Init(completed);
    };
    // Without a list, hide runs at once, so the window is still initialised.
    if (auto* list = m_allList.Get()) list->Init(std::move(hide));
    else hide();
}

void FleetDashBoardWindow::Show(Action completed, bool ani) {
    engine::Ref<FleetDashBoardWindow> self(this);
    BaseDashBoardWindow::Show(
        [self, completed = std::move(completed)] {
            auto* me = self.Get();
            auto* list = me ? me->m_allList.Get() : nullptr;
            // The list takes over completed, so exactly one of the two branches deals with it.
            if (list) list->Show(completed, false);
            else if (completed) completed();
        },
        ani);
}

void FleetDashBoardWindow::Close(Action completed, bool ani) {
    engine::Ref<FleetDashBoardWindow> self(this);
    auto closeList = [self, completed = std::move(completed)] {
        auto* me = self.Get();
        auto* list = me ? me->m_allList.Get() : nullptr;
        if (list) list->Close(completed, false);
        else if (completed) completed();
    };
    // The base close is skipped here, but the list is still closed.
    if (!IsShow()) {
        closeList();
        return;
    }
    BaseDashBoardWindow::Close(std::move(closeList), ani);
}

void FleetDashBoardWindow::SetViewMode(FleetViewMode viewMode, Player::PlayerFleet::InfoPtr fleetInfo) {
    if (auto* scene = m_main.Get()) scene->SetViewMode(viewMode, std::move(fleetInfo));
}

} // namespace Norvik::Fleet
