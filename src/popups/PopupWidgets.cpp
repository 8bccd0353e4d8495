#include "popups/PopupWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Popups::widgets {

engine::GameObject& MakeRect(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& go = scene.CreateUIObject(name, parent);
    go.rectTransform()->sizeDelta = {r.width, r.height};
    go.rectTransform()->SetAnchoredPosition({r.x, r.y});
    return go;
}

engine::Text& MakeLabel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& text = MakeRect(scene, name, parent, r).AddComponent<engine::Text>();
    text.SetRaycastTarget(false);
    return text;
}

UIButtonOne& MakeButton(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, UIButtonOne::Kind kind) {
    auto& go = MakeRect(scene, name, parent, r);
    UIButtonOne::Parts parts;
    parts.root = &go;
    parts.background = &go.AddComponent<engine::Image>();
    parts.button = &go.AddComponent<engine::Button>();
    parts.label = &MakeLabel(scene, "Label", &go, {0, 0, r.width, r.height});
    return go.AddComponent<UIButtonOne>(kind, parts);
}

engine::GameObject& MakeFull(engine::Scene& scene, const char* name, engine::GameObject* parent) {
    auto& go = scene.CreateUIObject(name, parent);
    auto* rt = go.rectTransform();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    return go;
}

} // namespace Norvik::Popups::widgets
