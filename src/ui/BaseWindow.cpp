/*
 * Runs the showing and closing of windows. BaseWindow registers on the back-button stack before it
 * activates and leaves the stack as soon as closing starts, while its object stays active until
 * the base class reports the end of the close. Touches and the back action both end in the same
 * animated Close. BaseDashBoardWindow goes straight to BaseBehaviour, so it skips the stack and
 * the onClosed hook, and it supplies its own scale animation.
 */
#include "ui/BaseWindow.h"

#include "ui/UIEquipSlot.h"
#include "ui/UIScaler.h"

#include "core/BackButtonStack.h"
#include "core/TermLookup.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"

namespace Norvik {

void BaseWindow::Show(Action completed, bool ani) {
    if (m_useBackButtonStack) {
        if (auto* stack = BackButtonStack::Instance()) stack->Push(this, m_visibleNaviBackButton);
    }
    gameObject().SetActive(true);
    BaseBehaviour::Show(std::move(completed), ani);
}

void BaseWindow::Close(Action completed, bool ani) {
    // The flag is read again here, so it has to keep its value between Show and Close: turned off
    // in between, the window would not be popped.
    if (m_useBackButtonStack) {
        if (auto* stack = BackButtonStack::Instance()) stack->Pop(this);
    }
    // The callback may run after an animation, so it holds a Ref and looks the window up again at
    // each use. `completed` may itself destroy the window, hence the second lookup before
    // `onClosed`.
    engine::Ref<BaseWindow> self(this);
    BaseBehaviour::Close(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get()) me->gameObject().SetActive(false);
            if (completed) completed();
            if (auto* me = self.Get(); me && me->onClosed) {
                // A copy: the hook may set a new `onClosed` (which the base then clears, as it does any).
                Action hook = me->onClosed;
                hook();
            }
        },
        ani);
}

void BaseWindow::OnPointerClick(const engine::PointerEventData&) {
    if (m_closeWhenAnyTouch && IsShow()) Close({}, true);
}

void BaseWindow::SetEquippedSlot(UIEquipSlot& uiEquipSlot) {
    auto* position = GetEquipSlotPostion();
    if (!position) {
        // Lifting to no parent would drop the slot off the canvas with nothing to restore it from.
        engine::Log("ui").Warn("{}: no equip-slot position, the slot stays where it is", gameObject().GetName());
        return;
    }
    uiEquipSlot.SetParent(position, true);
}

void BaseWindow::RestoreEquippedSlot() {
    auto* position = GetEquipSlotPostion();
    if (!position || position->childCount() == 0) return;
    if (auto* slot = position->GetChild(0)->gameObject().GetComponent<UIEquipSlot>()) slot->RestoreParent();
}

void BaseWindow::PlayBackButton() { Close({}, true); }

BaseWindow* BaseWindow::OpenByAddress(const char* address, engine::Ref<BaseWindow>& held, engine::GameObject& parent) {
    // A live `held` wins without a look at `address` or `parent`, so use one Ref per kind of
    // window. The window is returned without being shown; that is left to the caller.
    if (auto* window = held.Get()) return window;
    engine::GameObject* go = engine::AssetSystem::Get().Instantiate(address, &parent);
    auto* window = go ? go->GetComponent<BaseWindow>() : nullptr;
    if (!window) {
        engine::Log("ui").Warn("the window {} is not available; nothing opens", address);
        // An instance without a BaseWindow is destroyed, or it would stay under `parent` with
        // nothing referring to it.
        if (go) engine::Destroy(go);
        return nullptr;
    }
    held = window;
    return window;
}

std::string BaseWindow::GetEmptyMsg() { return TermLookup::GetValue("info_list_empty"); }

void BaseWindow::SnapTo(engine::RectTransform* target, Action completed) {
    auto* scrollRect = gameObject().GetComponentInChildren<engine::ScrollRect>(false);
    engine::Vector2 position = target ? target->anchoredPosition() : engine::Vector2{1, 1};
    BaseBehaviour::SnapTo(scrollRect, position, true, std::move(completed));
}

void BaseDashBoardWindow::Show(Action completed, bool ani) {
    gameObject().SetActive(true);
    BaseBehaviour::Show(std::move(completed), ani);
}

void BaseDashBoardWindow::Close(Action completed, bool ani) {
    engine::Ref<BaseDashBoardWindow> self(this);
    BaseBehaviour::Close(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get()) me->gameObject().SetActive(false);
            if (completed) completed();
        },
        ani);
}

void BaseDashBoardWindow::Appear(Action completed) {
    if (auto* scaler = GetComponent<UIScaler>()) {
        scaler->PlayForward(std::move(completed), engine::Ease::OutBack);
        return;
    }
    // Without a UIScaler there is nothing to wait for, but `completed` still has to run, as in
    // Disappear; a caller that continues from it would otherwise stall.
    if (completed) completed();
}

void BaseDashBoardWindow::Disappear(Action completed) {
    if (auto* scaler = GetComponent<UIScaler>()) {
        scaler->PlayBackward(std::move(completed), engine::Ease::InBack);
        return;
    }
    if (completed) completed();
}

} // namespace Norvik
