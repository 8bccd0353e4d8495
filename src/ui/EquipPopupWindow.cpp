/*
 * Supplies the cell building, button state and closing sequence that equip popups have in common.
 * The free functions build cells and marks and set the action buttons, skipping null ones. The
 * window follows its sort popup between OnEnable and OnDisable, and FinishClose hands control back
 * to the opener.
 */
#include "ui/EquipPopupWindow.h"

#include "core/TermLookup.h"
#include "popups/PopupWidgets.h"
#include "ui/UIButtonOne.h"

#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <utility>

namespace Norvik {

engine::GameObject& MakeEquipCell(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Vector2 size) {
    auto& go = scene.CreateUIObject(name, parent);
    auto* rt = go.rectTransform();
    // Both anchors coincide in the upper left corner, so sizeDelta is the cell's actual size and
    // positions are measured from that corner.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = size;
    go.AddComponent<engine::Image>();
    return go;
}

EquipCellMarks AddEquipCellMarks(engine::Scene& scene, engine::GameObject& cell, const char* noticeName, engine::Rect notice) {
    using namespace Popups::widgets;
    EquipCellMarks marks;
    // Read from sizeDelta, so the cell needs its final size and coinciding anchors first, as
    // MakeEquipCell leaves it.
    const engine::Vector2 size = cell.rectTransform()->sizeDelta;
    auto& selected = MakeRect(scene, "Selected", &cell, {0, 0, size.x, size.y});
    auto& mark = selected.AddComponent<engine::Image>();
    mark.SetColor(kEquipSelectionMark);
    // Lets presses pass through the mark to the cell under it.
    mark.SetRaycastTarget(false);
    selected.SetActive(false);
    marks.selected = &selected;
    auto& root = MakeRect(scene, noticeName, &cell, notice);
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    auto& label = MakeLabel(scene, "Notice", &root, {0, 0, notice.width, notice.height});
    label.SetColor(engine::Color::White());
    root.SetActive(false);
    marks.noticeRoot = &root;
    marks.notice = &label;
    return marks;
}

void ShowEquipButtons(UIButtonOne* deploy, UIButtonOne* change, UIButtonOne* unequip, EquipButtons shown, bool pending) {
    const std::pair<UIButtonOne*, bool> buttons[] = {{deploy, shown.deploy}, {change, shown.change}, {unequip, shown.unequip}};
    for (auto [button, visible] : buttons) {
        if (!button) continue;
        button->SetIsVisible(visible);
        // A hidden button keeps its previous interactable state; it is set anew when the button is
        // next shown.
        if (visible) button->SetInteractableButton(!pending);
    }
}

void LabelEquipButtons(UIButtonOne* deploy, UIButtonOne* change, UIButtonOne* unequip, UIButtonOne* sort, const std::string& deployTerm) {
    const std::pair<UIButtonOne*, std::string> buttons[] = {
        {deploy, deployTerm}, {change, "button_switch"}, {unequip, "button_unequip"}, {sort, "button_hero_sort"}};
    for (const auto& [button, term] : buttons)
        if (button) button->SetLabel(TermLookup::GetValue(term));
}

void EquipPopupWindow::OnEnable() {
    BaseWindow::OnEnable();
    // The callback holds a checked reference, so a sort change arriving after the popup is
    // destroyed is ignored.
    engine::Ref<EquipPopupWindow> self(this);
    m_sortFollower.Follow(FollowedSortPopup(), [self] {
        if (auto* me = self.Get()) me->OnSortChanged();
    });
}

void EquipPopupWindow::OnDisable() {
    m_sortFollower.Stop();
    BaseWindow::OnDisable();
}

void EquipPopupWindow::FinishClose() {
    if (onClosed) {
        // The member is emptied before the hook runs, so the hook can store a new onClosed without
        // it being wiped afterwards, and a nested close does not run the old one twice.
        Action hook = std::move(onClosed);
        onClosed = nullptr;
        hook();
    }
    // Comes before the success callback, which therefore finds the slot widget back in place.
    RestoreEquippedSlot();
    // Taken out of the member before running, like onClosed, so the callback can reopen the popup
    // and set a new one.
    if (m_selectedOnClicked) {
        Action action = std::move(m_selectedOnClicked);
        m_selectedOnClicked = nullptr;
        action();
    }
}

} // namespace Norvik
