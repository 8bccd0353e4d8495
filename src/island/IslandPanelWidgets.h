#pragma once
// The small builders and setters the island windows lay themselves out with: the popup widgets, a
// dimmed full-screen window root, and null-safe setters for buttons and texts held by reference.
#include "island/IslandWidgets.h"
#include "popups/PopupWidgets.h"
#include "ui/UIButtonOne.h"

#include "engine/core/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UiForward.h"

#include <functional>
#include <string>

namespace Norvik::Player {
struct PlayerEmpireInfo;
}

namespace Norvik::Island::widgets {

// Every popup builder, and the island's own pieces below.
using namespace Popups::widgets;

namespace colors {
inline constexpr engine::Color Red{1, 0, 0, 1};
inline constexpr engine::Color Green{0, 1, 0, 1};
inline constexpr engine::Color Yellow{1, 0.92f, 0.016f, 1};
inline constexpr engine::Color White{1, 1, 1, 1};
// The ground of a panel showing amounts that turn `Red` when short: dark enough for 4.5:1 against it.
inline constexpr engine::Color DeepPanel{0.06f, 0.07f, 0.10f, 1};
} // namespace colors

// Puts the window `W` on `root`, drawing into `view`, and hides the root until the window is shown.
template <class W, class View> W& AddHiddenWindow(engine::GameObject& root, View& view) {
    auto& window = root.AddComponent<W>();
    window.m_view = &view;
    root.SetActive(false);
    return window;
}

// Calls `handler` on `owner` when the button is clicked, for as long as `owner` lives.
template <class W> void BindClick(W& owner, engine::Button* button, void (W::*handler)()) {
    if (!button) return;
    engine::Ref<W> self(&owner);
    button->onClick.Subscribe([self, handler] {
        if (auto* me = self.Get()) (me->*handler)();
    }).AddTo(owner);
}
template <class W> void BindClick(W& owner, UIButtonOne* button, void (W::*handler)()) {
    BindClick(owner, button ? button->Button() : nullptr, handler);
}

// Runs `fn` with each record the empire store is given (not when it is cleared), from the current one on,
// until `owner` is destroyed.
void OnEmpireRecord(engine::Behaviour& owner, std::function<void(const Player::PlayerEmpireInfo&)> fn);
// Calls `handler` on `owner` the same way, while `owner` lives.
template <class W> void OnEmpireRecord(W& owner, void (W::*handler)()) {
    engine::Ref<W> self(&owner);
    OnEmpireRecord(owner, [self, handler](const Player::PlayerEmpireInfo&) {
        if (auto* me = self.Get()) (me->*handler)();
    });
}

void SetLabel(const engine::Ref<UIButtonOne>& button, const std::string& text);
void SetVisible(const engine::Ref<UIButtonOne>& button, bool visible);
using Island::SetText;
void SetText(const engine::Ref<engine::Text>& text, const std::string& value, engine::Color color);

} // namespace Norvik::Island::widgets
