#pragma once
// The start of a full-screen hero window's layout: a root filling its parent over a tinted backdrop, with
// the window's view and the window on it, the window drawing into the view. The caller lays the rest out.
#include "popups/PopupWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"

namespace Norvik::Hero {

template <class View, class Window>
struct BackdropWindow {
    engine::GameObject& root;
    View& view;
    Window& window;
};

template <class View, class Window>
BackdropWindow<View, Window> MakeBackdropWindow(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Color backdrop) {
    auto& root = Popups::widgets::MakeFull(scene, name, parent);
    root.AddComponent<engine::Image>().SetColor(backdrop);
    auto& view = root.AddComponent<View>();
    auto& window = root.AddComponent<Window>();
    window.m_view = &view;
    return {root, view, window};
}

} // namespace Norvik::Hero
