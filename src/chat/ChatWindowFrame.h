#pragma once
// The frame of a chat popup made in code (the dimming root named after the window, its panel, and the
// window's component on the root), and the close that hands over to what comes next.
#include "popups/PopupWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace Norvik::Chat {

template <class Window>
struct FramedWindow {
    engine::Scene& scene;
    engine::GameObject& root;
    engine::GameObject& panel;
    Window& window;
};

// Made under `parent` with its panel at `panel` (the root inactive before anything is put on it with
// `hidden`).
template <class Window>
FramedWindow<Window> MakeFramedWindow(engine::GameObject& parent, const char* name, engine::Rect panel, bool hidden = false) {
    engine::Scene& scene = *parent.scene();
    const auto frame = Popups::widgets::MakeWindowFrame(scene, name, &parent, panel, hidden);
    return {scene, *frame.root, *frame.panel, frame.root->AddComponent<Window>()};
}

// Closes `window` with its animation and then, if it still lives, runs `then(window)`.
template <class Window, class Then>
void CloseThen(Window& window, Then then) {
    engine::Ref<Window> self(&window);
    window.Close(
        [self, then] {
            if (auto* me = self.Get()) then(*me);
        },
        true);
}

} // namespace Norvik::Chat
