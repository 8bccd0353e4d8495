/*
 * Shows the collection as a recycled grid and connects it to the dashboard. The inherited list
 * calls build, reload and drop m_infoList, SetupCell binds its records to cards, and a pressed
 * card comes back through SetSelectedOne to be passed on to the dashboard.
 */
#include "hero/HeroCollectionWindow.h"

#include "hero/HeroCollectionOne.h"
#include "hero/HeroDashBoardWindow.h"
#include "hero/HeroSceneWidgets.h"

#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "popups/SortPopupControls.h"
#include "ui/ListCells.h"
#include "ui/UIButtonOne.h"

#include "engine/ui/ScrollRect.h"

namespace Norvik::Hero {

using namespace widgets;

void HeroCollectionWindowView::Start() { SetText(m_sortLabel.Get(), TermLookup::GetValue("button_hero_sort")); }

HeroCollectionWindow::HeroCollectionWindow() = default;
HeroCollectionWindow::~HeroCollectionWindow() = default;

void HeroCollectionWindow::Start() {
    if (auto* view = m_view.Get()) OnPress(view->m_sortButton.Get(), *this, &HeroCollectionWindow::OnClick_Sort);
}

void HeroCollectionWindow::OnSortChanged() {
    // A sort popup closed without a change keeps the present list and its cells.
    if (IsSortChanged()) ReloadList();
}

void HeroCollectionWindow::Show(Action completed, bool ani) {
    (void)ani;
    // Hidden ahead of ShowList, so that anything ShowList does to the icon has the last word.
    SetActive(m_emptyIcon.Get(), false);
    ShowList();
    if (completed) completed();
}

void HeroCollectionWindow::Close(Action completed, bool ani) {
    (void)ani;
    CloseList();
    if (completed) completed();
}

// The index must lie within a held m_infoList. The window is set before the record, so a card that
// can be drawn can also report its press.
void HeroCollectionWindow::SetupCell(RecycleVerticalLayoutGroup& grid, RecycleCell& cell, int index) {
    if (auto* one = PlaceRecycleCell<HeroCollectionOne>(*this, grid, cell, index)) {
        one->m_window = this;
        one->SetInfo((*m_infoList)[static_cast<size_t>(index)]);
    }
}

std::vector<HeroCollectionOne*> HeroCollectionWindow::GetOneArray() const { return CellsUnder<HeroCollectionOne>(m_scrollView.Get()); }

void HeroCollectionWindow::SetSelectedOne(HeroCollectionOne* one) {
    // The sound plays even when there is no dashboard to receive the card.
    SfxManager::Play(SfxKind::ui_card);
    if (auto* dashBoard = m_dashBoard.Get()) dashBoard->SetSelectedOne(one);
}

void HeroCollectionWindow::OnClick_Sort() {
    SfxManager::Play(SfxKind::ui_btn_common);
    ShowSortControl();
}

} // namespace Norvik::Hero
