/*
 * Builds the sort popup and keeps its toggles in step with the keys and filter views a caller asks
 * for. `SetGroup1` lays out the sort keys and `SetGroup2` lays out one or two filter blocks, both
 * reusing toggles by child position and creating them only when needed. Each toggle carries the
 * bit index of its value, which is how `SortPopupControl` restores a saved key. Callers read the
 * toggles back through the array getters. Closing the popup runs the subscribed handlers, and
 * `SortPopupFollower` holds one such subscription for its owner.
 */
#include "popups/SortPopup.h"

#include "popups/PopupWidgets.h"
#include "ui/LabelPlate.h"
#include "core/HelperColor.h"
#include "data/InfoTermTable.h"
#include "ui/ToggleController.h"
#include "ui/UIAutoClose.h"
#include "ui/UISound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Norvik::Popups {

namespace {
using widgets::MakeLabel;
using widgets::MakeRect;
constexpr std::string_view kToggleColor = "#F5A924";

// Toggles sit in a grid of equal cells in child order.
void MakeGrid(engine::GameObject& go, int columns) {
    auto& grid = go.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {170, 70};
    grid.spacing = {10, 10};
    grid.constraint = engine::GridConstraintKind::FixedColumnCount;
    grid.constraintCount = columns;
}

} // namespace

// ---- SortToggle ----

SortToggle& SortToggle::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = MakeRect(scene, "SortToggle", parent, {0, 0, 180, 70});
    auto& background = go.AddComponent<engine::Image>();
    auto& toggle = go.AddComponent<engine::Toggle>();
    auto& check = MakeRect(scene, "Check", &go, {-70, 0, 30, 30}).AddComponent<engine::Image>();
    // Pointer hits pass through the check mark to the toggle's background beneath it.
    check.SetRaycastTarget(false);
    toggle.SetGraphic(&check);
    // Beside the check, yet near enough the middle to read as the toggle's own caption.
    auto& label = MakeLabel(scene, "Label", &go, {10, 0, 140, 60});
    auto& one = go.AddComponent<SortToggle>();
    one.m_toggle = &toggle;
    one.m_background = &background;
    one.m_label = &label;
    return one;
}

void SortToggle::Start() {
    auto* toggle = m_toggle.Get();
    if (!toggle) return;
    // The handler holds a reference, not a bare `this`, and checks it on each event. `onChanged`
    // is also read at that moment, so a caller may set or replace it after `Start`.
    engine::Ref<SortToggle> self(this);
    toggle->onValueChanged.Subscribe([self](bool value) {
        UISound::PlaySfx(UISound::ui_btn_toggle);
        if (auto* me = self.Get(); me && me->onChanged) me->onChanged(value);
    }).AddTo(*this);
}

void SortToggle::SetStyle(const std::optional<std::string>& label) {
    if (auto* bg = m_background.Get()) bg->SetColor(HelperColor::Make(kToggleColor, 1.0f));
    // Without a caption the old text stays; an empty caption does clear it.
    if (label) {
        if (auto* text = m_label.Get()) text->SetText(*label);
    }
}

void SortToggle::SetInfo(SortData::Group1 info, engine::ToggleGroup* group) {
    m_group1 = info;
    auto* toggle = m_toggle.Get();
    // The toggle joins its group before its state is set, so that switching it on happens under
    // the group's one-choice rule.
    if (toggle) toggle->SetGroup(group);
    if (auto* bg = m_background.Get()) bg->SetColor(HelperColor::Make(kToggleColor, 1.0f));
    // `Day` is the default key: laying out the keys again returns to it, whatever the user had
    // picked.
    if (toggle) toggle->SetIsOn(info == SortData::Group1::Day);
    if (auto label = SortDataUtil::Group1Label(info)) {
        if (auto* text = m_label.Get()) text->SetText(*label);
    }
}

void SortToggle::SetFlag(SortFlagKind kind, int value) {
    auto* toggle = m_toggle.Get();
    if (toggle) {
        // Filter values combine freely, so the toggle leaves any group before it is switched on;
        // inside a group, turning one on would turn the others off. Each starts on, so a new
        // filter holds back none of the offered values.
        toggle->SetGroup(nullptr);
        toggle->SetIsOn(true);
    }
    SetStyle(SortDataUtil::FlagLabel(kind, value));
}

void SortToggle::Show() { gameObject().SetActive(true); }
void SortToggle::Close() { gameObject().SetActive(false); }

void SortToggle::SetParent(engine::RectTransform* rect) {
    if (!rect) return;
    // The world position is not kept, so the local position and scale are set afresh to give the
    // toggle a known place under its new parent.
    gameObject().SetParent(&rect->gameObject(), false);
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalScale({1, 1, 1});
}

// ---- SortPopup ----

SortPopup& SortPopup::Create(engine::GameObject& parent) {
    engine::Scene& scene = *parent.scene();
    auto& root = MakeRect(scene, "SortPopup", &parent, {0, 0, 900, 900});
    root.AddComponent<engine::Image>();

    auto& track = MakeRect(scene, "OrderSwitch", &root, {0, 380, 200, 60});
    // Near black: the switch greys the side that is off to "#AEAEAE", which reads only on a dark track.
    track.AddComponent<engine::Image>().SetColor(kLabelPlate);
    auto& button = track.AddComponent<engine::Button>();
    auto& handle = MakeRect(scene, "Handle", &track, {0, 0, 60, 60});
    handle.AddComponent<engine::Image>().SetRaycastTarget(false);
    auto& onLabel = MakeLabel(scene, "On", &track, {-50, 0, 100, 60});
    auto& offLabel = MakeLabel(scene, "Off", &track, {50, 0, 100, 60});
    auto& slider = track.AddComponent<ToggleController>(
        ToggleController::Parts{track.rectTransform(), &handle, &onLabel, &offLabel, nullptr, nullptr, &button},
        ToggleController::Settings{.isOn = false, .handleOffset = 10});

    auto& group1 = MakeRect(scene, "Group1", &root, {0, 250, 860, 160});
    // The last key may be switched off: the list then comes back unsorted.
    group1.AddComponent<engine::ToggleGroup>().allowSwitchOff = true;
    MakeGrid(group1, 5);

    // This block and `Type2` cover the same area, one for a single filter view and one for a pair.
    // `SetGroup2` must therefore keep at most one of them active.
    auto& type1 = MakeRect(scene, "Type1", &root, {0, -150, 860, 500});
    auto& type1Label = MakeLabel(scene, "Label", &type1, {0, 220, 600, 50});
    auto& type1Group = MakeRect(scene, "Group", &type1, {0, -30, 860, 420});
    // Four cells of 170 and three gaps of 10 take 710 of the 860 units of width.
    MakeGrid(type1Group, 4);

    auto& type2 = MakeRect(scene, "Type2", &root, {0, -150, 860, 500});
    auto& leftLabel = MakeLabel(scene, "LeftLabel", &type2, {-215, 220, 400, 50});
    auto& leftGroup = MakeRect(scene, "LeftGroup", &type2, {-215, -30, 420, 420});
    auto& rightLabel = MakeLabel(scene, "RightLabel", &type2, {215, 220, 400, 50});
    auto& rightGroup = MakeRect(scene, "RightGroup", &type2, {215, -30, 420, 420});
    // Two columns need 350 units, which fits the 420 of each half.
    MakeGrid(leftGroup, 2);
    MakeGrid(rightGroup, 2);

    auto& popup = root.AddComponent<SortPopup>();
    popup.m_toggleSlider = &slider;
    popup.m_group1Root = &group1;
    popup.m_type1Root = &type1;
    popup.m_type1Group = &type1Group;
    popup.m_type1Label = &type1Label;
    popup.m_type2Root = &type2;
    popup.m_type2LeftGroup = &leftGroup;
    popup.m_type2LeftLabel = &leftLabel;
    popup.m_type2RightGroup = &rightGroup;
    popup.m_type2RightLabel = &rightLabel;

    // A touch outside the popup closes it as its close control does.
    auto& closer = root.AddComponent<UIAutoClose>();
    // The closer's callback outlives this function, so it holds a checked reference and not the
    // local `popup`.
    engine::Ref<SortPopup> self(popup);
    closer.addCloseEvent([self] {
        if (auto* me = self.Get()) me->UIAutoClose_Close();
    });
    root.SetActive(false);
    return popup;
}

void SortPopup::Start() {
    if (auto* slider = m_toggleSlider.Get()) {
        slider->SetOnLabel(InfoTermTable::GetValue("info_sort_high"));
        slider->SetOffLabel(InfoTermTable::GetValue("info_sort_low"));
    }
}

std::vector<SortToggle*> SortPopup::TogglesOf(engine::GameObject* group, bool includeInactive) {
    std::vector<SortToggle*> out;
    if (!group) return out;
    for (size_t i = 0; i < group->childCount(); ++i) {
        auto* child = group->GetChild(i);
        auto* one = child ? child->GetComponent<SortToggle>() : nullptr;
        // Looks at the child's own active flag, not its parents', so a shown toggle counts even
        // while the whole popup is hidden. Children without a `SortToggle` are skipped and take no
        // position.
        if (one && (includeInactive || child->activeSelf())) out.push_back(one);
    }
    return out;
}

std::vector<SortToggle*> SortPopup::GetGroup1Array(bool includeInactive) const { return TogglesOf(m_group1Root.Get(), includeInactive); }
std::vector<SortToggle*> SortPopup::GetType1Array(bool includeInactive) const { return TogglesOf(m_type1Group.Get(), includeInactive); }
std::vector<SortToggle*> SortPopup::GetType2LeftArray(bool includeInactive) const {
    return TogglesOf(m_type2LeftGroup.Get(), includeInactive);
}
std::vector<SortToggle*> SortPopup::GetType2RightArray(bool includeInactive) const {
    return TogglesOf(m_type2RightGroup.Get(), includeInactive);
}

SortToggle& SortPopup::CreateOne(engine::RectTransform* rect) {
    // With no rect the toggle goes straight under the popup, and `SetParent` below then does
    // nothing.
    auto& one = SortToggle::Build(*gameObject().scene(), rect ? &rect->gameObject() : &gameObject());
    one.SetParent(rect);
    return one;
}

SortToggle* SortPopup::ToggleAt(std::vector<SortToggle*>& toggles, size_t p, engine::RectTransform* rect) {
    // Toggles serve positions by child order, so the positions before `p` get hidden toggles of their own.
    while (toggles.size() <= p) {
        auto& one = CreateOne(rect);
        // For an empty group and p = 3, positions 0 to 2 are created and hidden, and position 3 is
        // returned for the caller to fill and show. New toggles are also added to the caller's
        // list, so later positions in the same pass see them.
        if (toggles.size() < p) one.Close();
        toggles.push_back(&one);
    }
    return toggles[p];
}

void SortPopup::SetViewByGroup(SortData::Group1 group1, SortData::Group2 group2) {
    SetGroup1(group1);
    SetGroup2(group2);
}

void SortPopup::SetGroup1(SortData::Group1 group1) {
    auto* root = m_group1Root.Get();
    if (!root) return;
    auto* group = root->GetComponent<engine::ToggleGroup>();
    const auto& values = SortDataUtil::Group1Values();
    // Hidden toggles are included because they still hold positions; leaving them out would shift
    // every later toggle and create duplicates.
    auto toggles = GetGroup1Array(true);
    size_t p = 0;
    for (; p < values.size(); ++p) {
        int v = values[p].value;
        if (v == static_cast<int>(SortData::Group1::All)) break;
        // For `group1` = 5 the values 1 and 4 match, at positions 1 and 3. They get indices 0 and
        // 2, from which `BitOf` gives back 1 and 4, while positions 0 and 2 stay hidden.
        if (v != 0 && SortDataUtil::IsSelected(static_cast<int>(group1), v)) {
            SortToggle* one = ToggleAt(toggles, p, root->rectTransform());
            one->SetIndex(static_cast<int>(p) - 1);
            one->SetInfo(static_cast<SortData::Group1>(v), group);
            one->Show();
        } else if (p < toggles.size()) {
            toggles[p]->Close();
        }
    }
    toggles = GetGroup1Array(true);
    // The loop above stops at `All`, the last of the 11 entries, so toggles from position 10 on
    // are hidden here.
    for (size_t i = values.size() - 1; i < toggles.size(); ++i) toggles[i]->Close();
}

void SortPopup::LayView(const SortDataUtil::ViewInfo& view, engine::GameObject* group, engine::Text* label) {
    if (!group) return;
    if (label) label->SetText(InfoTermTable::GetValue(view.labelTerm));
    const auto& values = SortDataUtil::Values(view.flagKind);
    // The block may still hold toggles from another view. They are reused by position, and each
    // offered one gets a new index, caption and state, so earlier choices in this block are lost.
    auto toggles = TogglesOf(group, true);
    for (size_t p = 0; p < values.size(); ++p) {
        int v = values[p].value;
        // The edge entries need their own test: the `All` number shares bits with any nonempty
        // mask of listed values and would otherwise get a toggle.
        bool offered = v != 0 && v != 0x7FFFFFFF && SortDataUtil::IsSelected(view.offered, v);
        if (offered) {
            SortToggle* one = ToggleAt(toggles, p, group->rectTransform());
            one->SetIndex(static_cast<int>(p) - 1);
            one->SetFlag(view.flagKind, v);
            one->Show();
        } else if (p < toggles.size()) {
            toggles[p]->Close();
        }
    }
    // Hides what a longer list left behind. Going from the gremlin view, with toggles up to
    // position 6, to the parts view with its 5 entries, the loop above hides position 4 and this
    // one hides 5 and 6.
    for (size_t i = values.size(); i < toggles.size(); ++i) toggles[i]->Close();
}

void SortPopup::SetGroup2(SortData::Group2 group2) {
    auto* type1 = m_type1Root.Get();
    auto* type2 = m_type2Root.Get();
    std::vector<const SortDataUtil::ViewInfo*> views;
    for (const auto& view : SortDataUtil::Views()) {
        // Views are gathered in table order, so the order of bits in `group2` has no effect on
        // which one comes first.
        if (SortDataUtil::IsSelected(static_cast<int>(group2), static_cast<int>(view.view))) views.push_back(&view);
    }
    // With no view chosen both blocks are hidden, but their toggles stay for reuse.
    if (views.empty()) {
        if (type1) type1->SetActive(false);
        if (type2) type2->SetActive(false);
        return;
    }
    if (views.size() == 1) {
        if (type1) type1->SetActive(true);
        if (type2) type2->SetActive(false);
        LayView(*views[0], m_type1Group.Get(), m_type1Label.Get());
        return;
    }
    if (type1) type1->SetActive(false);
    if (type2) type2->SetActive(true);
    LayView(*views[0], m_type2LeftGroup.Get(), m_type2LeftLabel.Get());
    for (size_t i = 1; i < views.size(); ++i) LayView(*views[i], m_type2RightGroup.Get(), m_type2RightLabel.Get());
}

void SortPopup::Show() { gameObject().SetActive(true); }

void SortPopup::Close() {
    // The popup is hidden before the handlers run, so a handler already sees it closed and may
    // show it again without that being undone here.
    gameObject().SetActive(false);
    // A handler may remove itself or others; run over a copy.
    auto handlers = m_onChanged;
    // Handlers run on every close, whether or not a toggle changed. As the list is a copy, one
    // removed during this pass still gets its call, and one added during it waits for the next
    // close.
    for (auto& h : handlers) {
        if (h.fn) h.fn();
    }
}

void SortPopup::SetChangedOrderBy(std::function<void(bool)> onChanged) {
    auto* slider = m_toggleSlider.Get();
    if (!slider) return;
    m_orderChanged = std::move(onChanged);
    // The order switch serves one listener at a time. Without the clear, each call would add
    // another subscription and one flip would run the callback several times. It also drops
    // anything else subscribed to this event.
    slider->onChanged.Clear();
    engine::Ref<SortPopup> self(this);
    slider->onChanged.Subscribe([self](bool value) {
        if (auto* me = self.Get(); me && me->m_orderChanged) me->m_orderChanged(value);
    }).AddTo(*slider);
}

// The returned id is the only way to remove the handler later. `SortPopupFollower` reads 0 as not
// subscribed, so an id must never be 0.
int SortPopup::AddChanged(std::function<void()> fn) {
    int id = m_nextHandler++;
    m_onChanged.push_back({id, std::move(fn)});
    return id;
}

void SortPopup::RemoveChanged(int id) {
    // An unknown or already removed id leaves the list as it is.
    std::erase_if(m_onChanged, [id](const Handler& h) { return h.id == id; });
}

// ---- SortPopupFollower ----

void SortPopupFollower::Follow(SortPopup* popup, std::function<void()> onChanged) {
    // A second call while already following is ignored and its callback dropped; call `Stop` first
    // to change popup or callback.
    if (!popup || m_id != 0) return;
    m_popup = popup;
    m_id = popup->AddChanged(std::move(onChanged));
}

void SortPopupFollower::Stop() {
    // If the popup is already gone there is nothing to remove. The fields are reset either way, so
    // `Stop` can be repeated and `Follow` works again afterwards.
    if (auto* popup = m_popup.Get(); popup && m_id != 0) popup->RemoveChanged(m_id);
    m_popup = nullptr;
    m_id = 0;
}

// ---- SortPopupControl ----

void SortPopupControl::Group1Setting(SortData::Group1 groupFlag, bool onOff) {
    auto* popup = m_sortPopup.Get();
    if (!popup) return;
    // Call this after `SetGroup1`, which creates the toggles and puts the choice back on `Day`.
    for (auto* one : popup->GetGroup1Array(true)) {
        if (auto* toggle = one->Toggle()) {
            // Matches by the toggle's stored bit index, not its place in the array: a `groupFlag`
            // of 16 selects index 4.
            toggle->SetIsOn(SortDataUtil::IsSelected(static_cast<int>(groupFlag), SortDataUtil::BitOf(one->Index())));
        }
    }
    // The order switch is set even when the popup has no key toggles yet.
    if (auto* slider = popup->OrderSwitch()) slider->SetToggleMove(onOff);
}

} // namespace Norvik::Popups
