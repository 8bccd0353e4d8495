#pragma once
// Small drawing helpers the gremlin equip, pendant and part windows share: the frame of the two equip
// popups, the compared value of an option row and the sends that hold a window's pending mark until
// their reply.
#include "network/HttpAction.h"
#include "ui/UiForward.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvik::Gremlin {

// The frame the gremlin and the pendant equip popups share, laid out at the reference screen below the
// top bar: the list on the left under its sort button, the current and the next panel side by side on
// a dark ground right of it (a loss is written in pure red, which reads only on near black), the three
// action buttons in one place under the next panel and the close button in the top right corner.
struct EquipFrame {
    engine::GameObject* root = nullptr;  // dimmed, full screen, built inactive
    engine::GameObject* panel = nullptr;
    UIButtonOne* sort = nullptr;
    engine::Rect list;                   // where the list goes on the panel
    engine::GameObject* cur = nullptr;   // the current panel's root, `kEquipColumn` square-ish
    engine::GameObject* next = nullptr;
    engine::RectTransform* equippedSlot = nullptr;
    UIButtonOne* deploy = nullptr;
    UIButtonOne* change = nullptr;
    UIButtonOne* unequip = nullptr;
    engine::Button* close = nullptr;
};
// The width and height of a panel column.
inline constexpr engine::Vector2 kEquipColumn{380, 540};
EquipFrame BuildEquipFrame(engine::Scene& scene, engine::GameObject* parent, const char* name, float listWidth);

// A window `Window` with its view `View` on `root`: the view is added first, then the window, which takes it.
template <class View, class Window>
struct ViewedWindow {
    View& view;
    Window& window;
};
template <class View, class Window>
ViewedWindow<View, Window> AddViewedWindow(engine::GameObject& root) {
    auto& view = root.AddComponent<View>();
    auto& window = root.AddComponent<Window>();
    window.m_view = &view;
    return {view, window};
}

// What the part window and the part exchange window show alike: the title, the words under it and the
// given part's count, picture and grade frame.
struct PartWindowFace {
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_desc;
    engine::Ref<engine::Text> m_num;
    engine::Ref<engine::Image> m_productImage;
    engine::Ref<engine::Image> m_grade;
};

// The buttons of the gremlin and the pendant equip popups' views, labelled when the view starts.
class EquipPopupView : public engine::Behaviour {
public:
    engine::Ref<UIButtonOne> m_btnDeployOne;
    engine::Ref<UIButtonOne> m_btnSwitchOne;
    engine::Ref<UIButtonOne> m_btnUnEquipOne;
    engine::Ref<UIButtonOne> m_sortButton;
    engine::Ref<engine::Text> m_sortBtnLabel;
    engine::Ref<engine::Button> m_closeButton;

    // Takes the frame's buttons.
    void KeepButtons(const EquipFrame& frame);
    // The taps: the three actions and the sort button to `window`'s handlers, and the close button,
    // which plays the back sound and closes it animated.
    template <class Window>
    void WireButtons(Window& window) const;

protected:
    void Start() override;
};

// An option row of a gremlin's or a pendant's panel in an equip popup: its root, stat symbol, effect and value.
struct EquipOptionRow {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Image> symbol;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> desc;
};
// The row `name` at `at` under `parent`: a 40 square symbol named `symbolName` at `symbolX`, the effect and
// the value at `title` and `desc`.
EquipOptionRow MakeEquipOptionRow(engine::Scene& scene, engine::GameObject* parent, const char* name, engine::Rect at, const char* symbolName,
                                  float symbolX, engine::Rect title, engine::Rect desc);

// The selection mark and the notice (at `notice`, on a root named `noticeName`) of an equip popup's cell
// `cell`, built hidden into the cell view's `selected`, `noticeRoot` and `noticeText`.
void AddEquipMarks(engine::Scene& scene, engine::GameObject& cell, const char* noticeName, engine::Rect notice,
                   engine::Ref<engine::GameObject>& selected, engine::Ref<engine::GameObject>& noticeRoot, engine::Ref<engine::Text>& noticeText);

// Wires `button` to run `fn` while `owner` lives.
void OnTap(UIButtonOne* button, engine::Behaviour& owner, std::function<void()> fn);
void OnTap(engine::Button* button, engine::Behaviour& owner, std::function<void()> fn);
void PlayBackSound();

template <class Window>
void EquipPopupView::WireButtons(Window& window) const {
    OnTap(m_btnDeployOne.Get(), window, [&window] { window.OnClick_Deploy(); });
    OnTap(m_btnSwitchOne.Get(), window, [&window] { window.OnClick_Switch(); });
    OnTap(m_btnUnEquipOne.Get(), window, [&window] { window.OnClick_UnEquip(); });
    OnTap(m_sortButton.Get(), window, [&window] { window.OnClick_Sort(); });
    OnTap(m_closeButton.Get(), window, [&window] {
        PlayBackSound();
        window.Close({}, true);
    });
}

// The sprite at its native size on `image`, or `image` hidden without one.
void ShowSprite(engine::Image* image, const std::optional<engine::Sprite>& sprite);

// "45" with no difference, else "45 (<color=green>+15</color>)" or "20 (<color=red>-10</color>)".
std::string CompareText(const std::string& valueText, int difference);

// The paying buttons a window takes out of play while its call is pending.
using PendingButtons = std::vector<engine::Ref<UIButtonOne>>;
void SetInteractable(const PendingButtons& buttons, bool value);

// Sends `call` for `owner` with `owner.*pending` set, and `buttons` not interactable, until its reply;
// then `succeeded` or `refused` runs on the owner unless it went away meanwhile. Refused while a call of
// the owner is still pending.
template <class TOwner>
bool SendPending(TOwner& owner, bool TOwner::*pending, const std::shared_ptr<Network::HttpAction>& call,
                 std::function<void(TOwner&)> succeeded, std::function<void(TOwner&, Network::HttpStatusCode)> refused,
                 PendingButtons buttons = {}) {
    if (owner.*pending) return false;
    owner.*pending = true;
    SetInteractable(buttons, false);
    engine::Ref<TOwner> self(&owner);
    call->OnCompleted(
        [self, pending, buttons, succeeded = std::move(succeeded)](const Network::HttpResponse&) {
            if (auto* me = self.Get()) {
                me->*pending = false;
                SetInteractable(buttons, true);
                succeeded(*me);
            }
        },
        [self, pending, buttons, refused = std::move(refused)](Network::HttpStatusCode status) {
            if (auto* me = self.Get()) {
                me->*pending = false;
                SetInteractable(buttons, true);
                refused(*me, status);
            }
        });
    call->RequestAsync();
    return true;
}

} // namespace Norvik::Gremlin
