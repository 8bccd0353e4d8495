#pragma once
// What the lists on a dashboard's tabs (the fleet and hero rosters, the hero collection) share as
// windows: their view, the dashboard they belong to, the scrolled list of recycled cells with its mark for
// an empty list, and the shared sort popup, which they follow while they are enabled (`OnSortChanged`).
// Their list scrolls only once they are shown.
#include "ui/BaseBehaviour.h"
#include "ui/RecycleVerticalLayoutGroup.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "popups/SortPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"

namespace Norvik {

template <class View, class DashBoard>
class DashBoardTabList : public BaseBehaviour, public IRecycleLayoutGroupSourceData, public WithView<View> {
public:
    engine::Ref<DashBoard> m_dashBoard;
    engine::Ref<engine::ScrollRect> m_scrollView;
    engine::Ref<RecycleVerticalLayoutGroup> m_recycleLayoutGroup;
    engine::Ref<Popups::SortPopup> m_sortPopup;
    engine::Ref<engine::GameObject> m_emptyIcon;

    engine::GameObject* EmptyIcon() const { return m_emptyIcon.Get(); }

protected:
    // A change of the sort popup while the list is enabled.
    virtual void OnSortChanged() = 0;

    void OnEnable() override {
        engine::Ref<DashBoardTabList> self(this);
        m_sortFollower.Follow(m_sortPopup.Get(), [self] {
            if (auto* me = self.Get()) me->OnSortChanged();
        });
        // Scrolling waits for `Show`.
        if (auto* scroll = m_scrollView.Get()) scroll->SetEnabled(false);
    }
    void OnDisable() override { m_sortFollower.Stop(); }

    Popups::SortPopupFollower m_sortFollower;
};

} // namespace Norvik
