#pragma once
// Window bases of the screens. `BaseWindow` goes on the back-button stack while it is shown and can close
// on a touch anywhere on it; `BaseDashBoardWindow` (the dashboards of the feature scenes) never touches
// the stack and animates only by scale; `BaseNaviWindow` is a `BaseWindow` with nothing added.
#include "ui/BaseBehaviour.h"

#include "core/IBackButtonStack.h"

#include "engine/ui/EventData.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Norvik {

class UIEquipSlot;

class BaseWindow : public BaseBehaviour, public IBackButtonStack, public engine::IPointerClickHandler {
public:
    bool IsCloseWhenAnyTouch() const { return m_closeWhenAnyTouch; }
    void SetCloseWhenAnyTouch(bool value) { m_closeWhenAnyTouch = value; }
    bool IsVisibleNaviBackButton() const { return m_visibleNaviBackButton; }
    void SetVisibleNaviBackButton(bool value) { m_visibleNaviBackButton = value; }
    // Layout data of the window: whether Show and Close push and pop it on the back-button stack.
    void SetUseBackButtonStack(bool value) { m_useBackButtonStack = value; }
    bool UseBackButtonStack() const { return m_useBackButtonStack; }

    // Pushes the window on the back-button stack, activates it, then appears.
    void Show(Action completed = {}, bool ani = true) override;
    // Pops it at once, then disappears; at the end: deactivate, `completed`, `onClosed`.
    void Close(Action completed = {}, bool ani = true) override;

    // The rectangle an equip-slot widget is lifted under while this window is open; none in the base.
    virtual engine::RectTransform* GetEquipSlotPostion() { return nullptr; }
    // Lifts the slot into this window's equip-slot position, animated.
    void SetEquippedSlot(UIEquipSlot& uiEquipSlot);
    // Sends the slot held at the equip-slot position (its first child) back where it came from.
    void RestoreEquippedSlot();
    // A click on the window that no control took: closes it when `m_closeWhenAnyTouch` and shown.
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    // The back action: close, animated.
    void PlayBackButton() override;

    // The window `held` refers to, or else one built from the prefab at `address` under `parent` (and then
    // held); null, logged, when the address gives no window.
    static BaseWindow* OpenByAddress(const char* address, engine::Ref<BaseWindow>& held, engine::GameObject& parent);

    // Placeholder title and description, and the text of a list without entries.
    static std::string GetNoTitle() { return {}; }
    static std::string GetNoDesc() { return {}; }
    static std::string GetEmptyMsg();

    // Snaps the first active scroll view of the window so that `target` comes to the top (animated); the
    // top of the list without a target.
    void SnapTo(engine::RectTransform* target, Action completed = {});
    using BaseBehaviour::SnapTo;

protected:
    bool m_closeWhenAnyTouch = false;
    bool m_visibleNaviBackButton = true;
    bool m_useBackButtonStack = true;
};

class BaseDashBoardWindow : public BaseWindow {
public:
    // Activates, then appears; never on the back-button stack.
    void Show(Action completed = {}, bool ani = true) override;
    // Disappears, then deactivates and runs `completed`; `onClosed` is cleared, not run.
    void Close(Action completed = {}, bool ani = true) override;

protected:
    void Appear(Action completed) override;
    void Disappear(Action completed) override;
};

class BaseNaviWindow : public BaseWindow {};

} // namespace Norvik
