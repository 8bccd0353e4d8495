/*
 * Builds a confirmation window and its view on one root object, then fills and opens it for a kind
 * of slot. The view's `Start` captions the buttons, while the window's `Start` connects their
 * clicks. `Show` sets the title and price and stores the caller's action before opening. OK passes
 * that action to the closing call; Cancel closes without it.
 */
#include "popups/SlotExpend.h"

#include "popups/PopupWidgets.h"
#include "data/InfoTermTable.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Popups {

using namespace widgets;

namespace {
constexpr int kHeroSlots = 5;
constexpr int kPrice = 200;
} // namespace

void SlotExpendView::Start() {
    if (auto* ok = m_okButtonOne.Get()) ok->SetLabel(InfoTermTable::GetValue("button_confirm"));
    if (auto* cancel = m_cancelButtonOne.Get()) cancel->SetLabel(InfoTermTable::GetValue("button_cancel"));
}

void SlotExpendView::SetTitle(const std::string& text) {
    if (auto* l = m_titleLabel.Get()) l->SetText(text);
}
void SlotExpendView::SetDiamondPrice(int price) {
    if (auto* l = m_diamondPrice.Get()) l->SetText(std::to_string(price));
}
// Null when the button reference is empty, so callers must be ready for no button.
engine::Button* SlotExpendView::OkButton() const { return m_okButtonOne ? m_okButtonOne->Button() : nullptr; }
engine::Button* SlotExpendView::CancelButton() const { return m_cancelButtonOne ? m_cancelButtonOne->Button() : nullptr; }

SlotExpend& SlotExpend::Create(engine::GameObject& parent) {
    engine::Scene& scene = *parent.scene();
    auto& root = MakeWindowRoot(scene, "SlotExpend", &parent);
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 800, 500});
    panel.AddComponent<engine::Image>();
    auto& view = root.AddComponent<SlotExpendView>();
    view.m_titleLabel = &MakeLabel(scene, "Title", &panel, {0, 170, 740, 80});
    view.m_diamondPrice = &MakeLabel(scene, "Price", &panel, {40, 20, 300, 70});
    MakeRect(scene, "Diamond", &panel, {-90, 20, 60, 60}).AddComponent<engine::Image>().SetRaycastTarget(false);
    view.m_okButtonOne = &MakeButton(scene, "BtnOk", &panel, {170, -160, 300, 100});
    view.m_cancelButtonOne = &MakeButton(scene, "BtnCancel", &panel, {-170, -160, 300, 100});
    auto& window = root.AddComponent<SlotExpend>();
    window.m_view = &view;
    root.SetActive(false);
    return window;
}

void SlotExpend::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    // The listeners are the window's subscriptions, so the buttons lose them when it is destroyed.
    OnClickCall(view->OkButton(), *this, &SlotExpend::OnClick_Ok);
    OnClickCall(view->CancelButton(), *this, &SlotExpend::OnClick_Cancel);
}

void SlotExpend::Fill(Kind kind) {
    auto* view = m_view.Get();
    if (!view) return;
    switch (kind) {
    case Kind::Hero:
        m_slotCount = kHeroSlots;
        m_price = kPrice;
        // The hero kind sets its count first, because the shared title below reads `m_slotCount`:
        // 5 gives "(+5)" after the title term.
        [[fallthrough]];
    case Kind::Gremlin:
    case Kind::Pendant:
        // The other kinds show the count this window holds now (0 until the hero kind was shown).
        view->SetTitle(engine::text::Format("{0} <size=31> (+{1}{2})</size>", InfoTermTable::GetValue("popup_title_buy_slot"),
                                            m_slotCount, ""));
        view->SetDiamondPrice(kPrice);
        break;
    default: break;
    }
}

void SlotExpend::Show(Kind kind, std::function<void()> okCompleted) {
    Fill(kind);
    // Replaces whatever was stored, so an action left over from a cancelled showing cannot run on
    // a later OK.
    m_okCompleted = std::move(okCompleted);
    BaseWindow::Show({}, true);
}

void SlotExpend::Close() { BaseWindow::Close({}, true); }

void SlotExpend::OnClick_Ok() {
    // The action leaves the member before the window closes. A second click then finds nothing to
    // run, and an action that calls `Show` again can store a new one without it being cleared
    // afterwards.
    auto action = std::move(m_okCompleted);
    m_okCompleted = nullptr;
    BaseWindow::Close(
        [action = std::move(action)] {
            // The lambda owns its action and does not touch the window; a caller that gave none
            // just gets the close.
            if (action) action();
        },
        true);
}

void SlotExpend::OnClick_Cancel() { Close(); }

} // namespace Norvik::Popups
