#pragma once
// What the owned lists at the right of the fleet and hero manage views share as windows: their view, the
// scrolled list of recycled cells, and the shared sort popup, which they follow while they are enabled and
// no equipment popup lies over them. Their list scrolls only once they have appeared.
#include "lobby/OwnedList.h"
#include "ui/BaseWindow.h"
#include "ui/RecycleVerticalLayoutGroup.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "popups/SortPopup.h"

#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <utility>

namespace Norvik {

template <class View>
class OwnedSideList : public BaseWindow, public IRecycleLayoutGroupSourceData, public WithView<View> {
public:
    engine::Ref<engine::ScrollRect> m_scrollView;
    engine::Ref<RecycleVerticalLayoutGroup> m_recycleLayoutGroup;
    engine::Ref<Popups::SortPopup> m_sortPopup;

protected:
    // `onSortChanged` runs on each change of the sort popup the list follows.
    explicit OwnedSideList(std::function<void()> onSortChanged) : m_sortFollow(m_sortPopup, std::move(onSortChanged)) {}

    void OnEnable() override {
        m_sortFollow.SetEnabled(true);
        // Scrolling waits until the window has appeared.
        if (auto* scroll = m_scrollView.Get()) scroll->SetEnabled(false);
    }
    void OnDisable() override { m_sortFollow.SetEnabled(false); }

    Lobby::OwnedListSortFollower m_sortFollow;
};

} // namespace Norvik
