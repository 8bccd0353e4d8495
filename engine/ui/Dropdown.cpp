/*
 * Keeps a chosen index into a list of options and builds the open list from ordinary UI objects on
 * demand. Show makes a blocker across the canvas and a list with one button per option; Hide
 * destroys both, and m_blocker and m_list refer to them in between. A tap on an item hides the
 * list and then sets the value, while a tap on the blocker only hides it.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {
// The blocker takes the order one below this, so the list lies above it where they overlap.
constexpr int kListSortingOrder = 30000;
}

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    m_options = std::move(options);
    // Pulls the index into the new list without notifying: index 4 with three options becomes 2.
    Set(m_value, false);
    // Set returns early when the index is unchanged, yet the option at that index may be a new
    // one, so the caption is refreshed here too.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) m_options.push_back({t, std::nullopt});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    // std::clamp needs its upper bound not to be below the lower one, so an empty list, with an
    // upper bound of -1, is handled apart.
    int clamped = m_options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(m_options.size()) - 1);
    if (clamped == m_value) return;
    m_value = clamped;
    RefreshShownValue();
    // Comes after the new value is stored and shown, so listeners that read the dropdown see the
    // new state.
    if (notify) onValueChanged.Invoke(m_value);
}

void Dropdown::RefreshShownValue() {
    const DropdownOption* option = m_options.empty() ? nullptr : &m_options[static_cast<size_t>(m_value)];
    if (auto* caption = m_caption.Get()) caption->SetText(option ? option->text : std::string());
    if (auto* image = m_captionImage.Get()) {
        image->SetSprite(option && option->image ? &*option->image : nullptr);
        // An option without a picture, or no option at all, switches the image off.
        image->SetEnabled(option && option->image);
    }
}

std::vector<GameObject*> Dropdown::ListItems() const {
    std::vector<GameObject*> out;
    if (auto* list = m_list.Get()) {
        for (size_t i = 0; i < list->childCount(); ++i) out.push_back(list->GetChild(i));
    }
    return out;
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable()) return;
    Scene* scene = gameObject().scene();
    Canvas* canvas = nullptr;
    for (GameObject* g = &gameObject(); g; g = g->parent()) {
        // There is no break on purpose of reach: the last match is the topmost canvas, and the
        // blocker must stretch over all of it.
        if (auto* c = g->GetComponent<Canvas>()) canvas = c;
    }
    if (!scene || !canvas) return;
    // The callbacks below hold this reference instead of a bare pointer, so they can tell when the
    // dropdown is gone.
    Ref<Dropdown> self(this);

    // The blocker covers the screen under the list, so a tap beside the list closes it.
    GameObject& blocker = scene->CreateUIObject("Blocker", &canvas->gameObject());
    auto& blockerCanvas = blocker.AddComponent<Canvas>();
    blockerCanvas.SetOverrideSorting(true);
    blockerCanvas.SetSortingOrder(kListSortingOrder - 1);
    auto* brt = blocker.rectTransform();
    brt->anchorMin = {0, 0};
    brt->anchorMax = {1, 1};
    brt->sizeDelta = {0, 0};
    brt->SetAnchoredPosition({0, 0});
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    auto& blockerButton = blocker.AddComponent<Button>();
    blockerButton.onClick.Subscribe([self] {
        if (auto* d = self.Get()) d->Hide();
    }).AddTo(blockerButton);
    m_blocker = Ref<GameObject>(&blocker);

    GameObject& list = scene->CreateUIObject("Dropdown List", &gameObject());
    auto& listCanvas = list.AddComponent<Canvas>();
    listCanvas.SetOverrideSorting(true);
    listCanvas.SetSortingOrder(kListSortingOrder);
    Rect own = gameObject().rectTransform()->rect();
    auto* lrt = list.rectTransform();
    // Anchored to the dropdown's bottom edge with the pivot at its own top, the list hangs below
    // at the same width. Four options at a height of 30 make it 120 high.
    lrt->anchorMin = {0, 0};
    lrt->anchorMax = {1, 0};
    lrt->pivot = {0.5f, 1};
    lrt->sizeDelta = {0, own.height * static_cast<float>(m_options.size())};
    lrt->SetAnchoredPosition({0, 0});
    m_list = Ref<GameObject>(&list);

    for (size_t i = 0; i < m_options.size(); ++i) {
        GameObject& item = scene->CreateUIObject("Item " + std::to_string(i) + ": " + m_options[i].text, &list);
        auto* irt = item.rectTransform();
        irt->anchorMin = {0, 1};
        irt->anchorMax = {1, 1};
        irt->pivot = {0.5f, 1};
        irt->sizeDelta = {0, own.height};
        // Rows are measured down from the list's top: at a height of 30, row 2 sits at -60.
        irt->SetAnchoredPosition({0, -own.height * static_cast<float>(i)});
        item.AddComponent<Image>();
        GameObject& label = scene->CreateUIObject("Item Label", &item);
        auto* tr = label.rectTransform();
        tr->anchorMin = {0, 0};
        tr->anchorMax = {1, 1};
        tr->sizeDelta = {0, 0};
        auto& text = label.AddComponent<Text>();
        text.SetText(m_options[i].text);
        // Option text is shown as written, without reading markup in it.
        text.SetSupportRichText(false);
        auto& button = item.AddComponent<Button>();
        int index = static_cast<int>(i);
        button.onClick.Subscribe([self, index] {
            if (auto* d = self.Get()) {
                // The list closes before the value changes, so a listener finds the dropdown
                // closed and may open it again without this tap closing it.
                d->Hide();
                d->SetValue(index);
            }
        }).AddTo(button);
    }
}

// With nothing open both references are empty and this does nothing, so callers need not check
// first.
void Dropdown::Hide() {
    if (auto* list = m_list.Get()) Destroy(list);
    if (auto* blocker = m_blocker.Get()) Destroy(blocker);
    m_list.Reset();
    m_blocker.Reset();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the topmost canvas, not under the dropdown, so it would stay and
    // cover the screen if it were not destroyed here.
    Hide();
    Selectable::OnDisable();
}

} // namespace engine
