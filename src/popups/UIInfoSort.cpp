/*
 * Builds and drives a drop-down that picks one sort flag out of a bit mask. `Create` assembles
 * header, background panel and hidden entries, and `Init` then makes the first entry the mask
 * offers the choice without reporting it. A tap on the header opens or folds the list. A tap on an
 * entry climbs to the parent drop-down, whose `SetSelectedOne` stores the choice, reports it
 * through `onValueChanged` and folds the list. The chosen entry, the open flag and the mask are
 * the state these steps share.
 */
#include "popups/UIInfoSort.h"

#include "popups/PopupWidgets.h"
#include "core/ResourceAtlas.h"
#include "core/SceneKind.h"
#include "core/SceneLoader.h"
#include "data/InfoTermTable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Popups {

namespace {
using widgets::MakeLabel;
using widgets::MakeRect;
// The handler holds a `Ref` instead of the component itself and looks it up at each tap, so a tap
// after the owner is gone does nothing. `AddTo` ties the subscription to the owner.
template <class T, class Fn> void Hook(engine::Button* button, T& owner, Fn fn) {
    if (!button) return;
    engine::Ref<T> self(owner);
    button->onClick.Subscribe([self, fn] {
        if (auto* me = self.Get()) fn(*me);
    }).AddTo(owner);
}
} // namespace

void UIInfoSortOneView::SetLabel(const std::string& text) {
    if (auto* l = m_label.Get()) l->SetText(text);
}
std::string UIInfoSortOneView::Label() const { return m_label ? m_label->text() : std::string(); }
void UIInfoSortOneView::SetChecked(bool value) {
    if (auto* c = m_checked.Get()) c->gameObject().SetActive(value);
}

void UIInfoSortView::SetLabel(const std::string& text) {
    if (auto* l = m_label.Get()) l->SetText(text);
}
void UIInfoSortView::SetIcon(const std::string& spriteName) {
    // The name is stored before the lookups, so `IconName` reports the requested icon even without
    // an atlas; the image then keeps the sprite it had.
    m_iconName = spriteName;
    auto* icon = m_icon.Get();
    auto* atlas = ResourceAtlas::Instance();
    if (!icon || !atlas) return;
    if (auto sprite = atlas->GetCommon(spriteName)) icon->SetSprite(*sprite);
}
void UIInfoSortView::SetPanelVisible(bool visible) {
    if (auto* p = m_panel.Get()) p->SetEnabled(visible);
}

void UIInfoSortOne::Start() {
    Hook(m_view.m_button.Get(), *this, [](UIInfoSortOne& me) { me.OnClick_SelectedOne(); });
}
void UIInfoSortOne::Show() { gameObject().SetActive(true); }
void UIInfoSortOne::Close() {
    m_view.SetChecked(false);
    gameObject().SetActive(false);
}
// Finds the drop-down through the parents, so an entry has to sit below its `UIInfoSort`, as
// `Create` places it. Without one the tap is ignored.
void UIInfoSortOne::OnClick_SelectedOne() {
    if (auto* sort = gameObject().GetComponentInParent<UIInfoSort>()) sort->SetSelectedOne(*this);
}

UIInfoSort& UIInfoSort::Create(engine::GameObject& parent, const std::vector<std::pair<SortFlag, std::string>>& entries,
                               int sortFlag) {
    engine::Scene& scene = *parent.scene();
    auto& root = MakeRect(scene, "UIInfoSort", &parent, {0, 0, 300, 70});
    auto& header = MakeRect(scene, "Header", &root, {0, 0, 300, 70});
    header.AddComponent<engine::Image>();
    auto& headerButton = header.AddComponent<engine::Button>();
    auto& headerLabel = MakeRect(scene, "Label", &header, {-20, 0, 240, 60}).AddComponent<engine::Text>();
    headerLabel.SetRaycastTarget(false);
    auto& icon = MakeRect(scene, "Icon", &header, {125, 0, 40, 40}).AddComponent<engine::Image>();
    icon.SetRaycastTarget(false);
    const float listHeight = 70.0f * static_cast<float>(entries.size());
    // The panel starts at the header's lower edge, 35 below its centre. Three entries give a
    // height of 210 and a centre at -140, so it spans -35 to -245, the same span as the rows
    // centred at -70, -140 and -210.
    auto& panel = MakeRect(scene, "Panel", &root, {0, -35 - listHeight / 2, 300, listHeight}).AddComponent<engine::Image>();
    panel.SetRaycastTarget(false);
    panel.SetEnabled(false);

    auto& sort = root.AddComponent<UIInfoSort>();
    sort.m_view.m_button = &headerButton;
    sort.m_view.m_label = &headerLabel;
    sort.m_view.m_icon = &icon;
    sort.m_view.m_panel = &panel;
    sort.m_sortFlag = sortFlag;
    float y = -70;
    for (const auto& [kind, caption] : entries) {
        auto& go = MakeRect(scene, "One", &root, {0, y, 300, 70});
        y -= 70;
        go.AddComponent<engine::Image>();
        auto& button = go.AddComponent<engine::Button>();
        auto& label = MakeRect(scene, "Label", &go, {20, 0, 240, 60}).AddComponent<engine::Text>();
        label.SetRaycastTarget(false);
        label.SetText(caption);
        auto& check = MakeRect(scene, "Checked", &go, {-120, 0, 30, 30}).AddComponent<engine::Image>();
        check.SetRaycastTarget(false);
        check.gameObject().SetActive(false);
        auto& one = go.AddComponent<UIInfoSortOne>();
        one.kind = static_cast<int>(kind);
        one.m_view.m_button = &button;
        one.m_view.m_label = &label;
        one.m_view.m_checked = &check;
        go.SetActive(false);
        sort.m_oneArray.emplace_back(one);
    }
    return sort;
}

void UIInfoSort::Start() {
    Hook(m_view.m_button.Get(), *this, [](UIInfoSort& me) { me.OnClick_UIInfoSort(); });
}

void UIInfoSort::Init() {
    const bool inPreset = SceneLoader::GetActive().second == SceneKind::FleetPreset;
    UIInfoSortOne* first = nullptr;
    for (const auto& ref : m_oneArray) {
        auto* one = ref.Get();
        if (!one || !Offered(*one)) continue;
        // This caption depends on the scene and must be set before the header copies the first
        // entry's label below, or the header would show the caption given to `Create`.
        if (one->kind == static_cast<int>(SortFlag::CompositionAscen) || one->kind == static_cast<int>(SortFlag::CompositionDescen)) {
            one->SetLabel(InfoTermTable::GetValue(inPreset ? "button_preset" : "button_deploy"));
        }
        if (!first) first = one;
    }
    // Without any offered entry nothing is chosen and the header keeps its caption.
    if (!first) return;
    m_selectedOne = first;
    m_view.SetLabel(first->Label());
    first->Close();
}

void UIInfoSort::Show() {
    gameObject().SetActive(true);
    for (const auto& ref : m_oneArray) {
        if (auto* one = ref.Get()) one->Close();
    }
}

void UIInfoSort::Close() { gameObject().SetActive(false); }

// Before `Init` has chosen an entry this falls back to the first living one in creation order,
// without asking the mask. `None` means there are no entries left.
UIInfoSort::SortFlag UIInfoSort::GetSelectedSortFlag() const {
    if (auto* one = m_selectedOne.Get()) return static_cast<SortFlag>(one->kind);
    for (const auto& ref : m_oneArray) {
        if (auto* one = ref.Get()) return static_cast<SortFlag>(one->kind);
    }
    return SortFlag::None;
}

void UIInfoSort::OnClick_UIInfoSort() {
    m_isOpened = !m_isOpened;
    auto* chosen = m_selectedOne.Get();
    if (m_isOpened) {
        if (chosen) chosen->SetSelected(true);
        for (const auto& ref : m_oneArray) {
            auto* one = ref.Get();
            // The chosen entry stays out of the list because the header already shows it; without
            // a choice, every offered entry appears. With a mask of 12 and `GradeAscen` (4)
            // chosen, the list shows `GradeDescen` (8) alone.
            if (one && Offered(*one) && (!chosen || one->kind != chosen->kind)) one->Show();
        }
        m_view.SetPanelVisible(true);
        m_view.SetIcon("frm_07_04");
    } else {
        if (chosen) chosen->SetSelected(false);
        for (const auto& ref : m_oneArray) {
            if (auto* one = ref.Get()) one->Close();
        }
        m_view.SetPanelVisible(false);
        m_view.SetIcon("frm_07_05");
    }
}

void UIInfoSort::OnClick_FlagClose() {
    if (m_isOpened) Fold();
}

// The choice is stored before `onValueChanged` runs, so a handler that calls `GetSelectedSortFlag`
// gets the new flag. The header caption and the folding follow after the handler. Choosing the
// current entry again reports it again.
void UIInfoSort::SetSelectedOne(UIInfoSortOne& one) {
    if (auto* previous = m_selectedOne.Get()) previous->SetSelected(false);
    m_selectedOne = &one;
    one.SetSelected(true);
    if (onValueChanged) onValueChanged(static_cast<SortFlag>(one.kind));
    one.Close();
    m_view.SetLabel(one.Label());
    Fold();
}

// Brings the list to its folded state whatever it was before, unlike the header tap, which
// toggles. The choice itself is kept.
void UIInfoSort::Fold() {
    m_view.SetIcon("frm_07_05");
    m_isOpened = false;
    for (const auto& ref : m_oneArray) {
        if (auto* one = ref.Get()) one->Close();
    }
    if (auto* chosen = m_selectedOne.Get()) chosen->SetSelected(false);
    m_view.SetPanelVisible(false);
}

} // namespace Norvik::Popups
