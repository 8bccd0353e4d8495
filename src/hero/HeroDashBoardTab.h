#pragma once
// What the hero dashboard's two tabs, the roster and the collection, share beyond a dashboard tab list:
// the sort controller of kind `SortControl` they make over the shared sort popup once, and the entries it
// last loaded, which the grid shows. The entries are loaded on a show when none are held or the sort
// changed, and dropped on every close.
#include "popups/DashBoardTabList.h"
#include "popups/SortPopup.h"
#include "popups/SortPopupControls.h"
#include "ui/BaseBehaviour.h"
#include "ui/RecycleVerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvik::Hero {

class HeroDashBoardWindow;

template <class View, class SortControl, class Info>
class HeroDashBoardTab : public DashBoardTabList<View, HeroDashBoardWindow> {
public:
    using Action = BaseBehaviour::Action;
    using InfoPtr = std::shared_ptr<Info>;

    // Makes the sort controller over the sort popup once and initialises it.
    void Init(Action completed = {}) override {
        Popups::CreateControlOnce(m_sortControl, this->m_sortPopup.Get());
        if (completed) completed();
    }

    int GetNumberOfCells() override { return m_infoList ? static_cast<int>(m_infoList->size()) : 0; }

    // The entries shown, or none between a close and the next show.
    const std::optional<std::vector<InfoPtr>>& GetInfoList() const { return m_infoList; }

protected:
    // True when the sort controller says the popup changed the order since it was last opened.
    bool IsSortChanged() const { return m_sortControl && !m_sortControl->IsSkip(); }

    // New entries from the sort controller, the grid reloaded and the empty mark set.
    void ReloadList() {
        m_infoList = m_sortControl ? m_sortControl->LoadInfoList() : std::vector<InfoPtr>{};
        if (auto* group = this->m_recycleLayoutGroup.Get()) group->ReloadData();
        if (auto* empty = this->m_emptyIcon.Get()) empty->SetActive(m_infoList->empty());
    }

    // Activates, enables scrolling and loads the entries unless they are held and the sort is unchanged.
    void ShowList() {
        this->gameObject().SetActive(true);
        if (auto* scroll = this->m_scrollView.Get()) scroll->SetEnabled(true);
        if (!m_infoList || IsSortChanged()) ReloadList();
    }

    // Drops the entries and the grid's cells, deactivates.
    void CloseList() {
        m_infoList.reset();
        if (auto* group = this->m_recycleLayoutGroup.Get()) group->Clear();
        this->gameObject().SetActive(false);
    }

    // The sort popup laid out for this tab and shown.
    void ShowSortControl() {
        if (auto* control = m_sortControl.get()) control->Show();
    }

    std::optional<std::vector<InfoPtr>> m_infoList;
    std::unique_ptr<SortControl> m_sortControl;
};

} // namespace Norvik::Hero
