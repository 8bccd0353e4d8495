/*
 * Builds the window frame with a title, a close button and a four-column scrolling grid, then
 * fills that grid with inventory cells for a list of received items. Build makes no cells; SetInfo
 * creates them on demand under the scroll content and reuses them on later calls. The content's
 * children are the only record of the cells, so SetInfo and ShownCells both look them up there.
 */
#include "mail/MailDetailWindow.h"

#include "mail/InventoryWindow.h"
#include "mail/MailWidgets.h"

#include "lobby/LobbyWidgets.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Norvik::Mail {

using namespace Lobby::widgets;

MailDetailWindow& MailDetailWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    const auto frame = widgets::MakeWindowFrame(scene, kPrefabAddress, parent, {860, 900});
    auto& panel = *frame.panel;
    auto& w = frame.root->AddComponent<MailDetailWindow>();
    w.m_title = &MakeLabel(scene, "Title", &panel, {0, 390, 700, 60});
    w.m_btnClose = &MakePlainButton(scene, "BtnClose", &panel, {380, 390, 70, 70});
    auto& scroll = MakeScroll(scene, "List", &panel, {0, -40, 800, 760});
    auto& grid = scroll.content()->gameObject().AddComponent<engine::GridLayoutGroup>();
    // Must match the 0.8 scale SetInfo gives each cell: 200 x 240 becomes 160 x 192, so four
    // columns and three gaps take 700 of the list's 800 width.
    grid.cellSize = {InventoryItemOne::kWidth * 0.8f, InventoryItemOne::kHeight * 0.8f};
    grid.spacing = {20, 20};
    grid.constraint = engine::GridConstraintKind::FixedColumnCount;
    grid.constraintCount = 4;
    w.m_scroll = &scroll;
    return w;
}

void MailDetailWindow::Start() {
    SetText(m_title.Get(), Term("info_receive_mail"));
    OnClick(m_btnClose.Get(), *this, [this] { Close({}, true); });
}

void MailDetailWindow::SetInfo(const std::vector<Player::PlayerInventory::InfoPtr>& items) {
    auto* scroll = m_scroll.Get();
    if (!scroll || !scroll->content()) return;
    auto& content = scroll->content()->gameObject();
    // Hidden cells are included so that they are reused before new ones are built.
    auto cells = content.GetComponentsInChildren<InventoryItemOne>(true);
    size_t used = 0;
    for (const auto& item : items) {
        // Null records take no cell and leave no gap, since `used` counts only filled cells.
        if (!item) continue;
        InventoryItemOne* cell = used < cells.size() ? cells[used] : nullptr;
        if (!cell) {
            auto& made = InventoryItemOne::Build(*gameObject().scene(), &content);
            made.transform().SetLocalScale({0.8f, 0.8f, 1});
            cell = made.GetComponent<InventoryItemOne>();
        }
        ++used;
        // Shows the received count instead of the owned total.
        cell->m_followStore = false;
        cell->gameObject().SetActive(true);
        cell->SetData(Player::InventoryCategoryKind::None, item);
        cell->RefreshData();
        if (cell->m_button) cell->m_button->SetInteractable(false);
    }
    // With five cells and three items, cells 3 and 4 are emptied and hidden, not destroyed.
    for (size_t i = used; i < cells.size(); ++i) {
        cells[i]->SetData(Player::InventoryCategoryKind::None, nullptr);
        cells[i]->gameObject().SetActive(false);
    }
}

std::vector<InventoryItemOne*> MailDetailWindow::ShownCells() const {
    auto* scroll = m_scroll.Get();
    if (!scroll || !scroll->content()) return {};
    auto cells = scroll->content()->gameObject().GetComponentsInChildren<InventoryItemOne>(false);
    // Drops the leftover cells that SetInfo switched off.
    std::erase_if(cells, [](InventoryItemOne* cell) { return !cell->gameObject().activeSelf(); });
    return cells;
}

void RegisterMailDetailPrefab() {
    widgets::RegisterPrefabOf<MailDetailWindow>();
}

} // namespace Norvik::Mail
