#include "popups/PopupWidgets.h"

#include "core/HelperScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Norvik::Popups::widgets {

engine::GameObject& MakeRect(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& go = scene.CreateUIObject(name, parent);
    go.rectTransform()->sizeDelta = {r.width, r.height};
    go.rectTransform()->SetAnchoredPosition({r.x, r.y});
    return go;
}

engine::Text& MakeLabel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& text = MakeRect(scene, name, parent, r).AddComponent<engine::Text>();
    // No colour, size or alignment of its own: the kit's look draws it light on the panels and dark, larger
    // and centred as a button's caption, until its screen sets what it wants.
    text.SetRaycastTarget(false);
    return text;
}

engine::Text& Style(engine::Text& text, TextRole role) {
    using engine::TextAnchorKind;
    struct RoleLook {
        int size;
        TextAnchorKind alignment;
    };
    // By `TextRole`, in its order.
    static constexpr RoleLook kLooks[] = {
        {kTitleSize, TextAnchorKind::MiddleCenter}, {kBodySize, TextAnchorKind::UpperLeft},  {kBodySize, TextAnchorKind::MiddleCenter},
        {kCaptionSize, TextAnchorKind::MiddleCenter}, {kTabSize, TextAnchorKind::MiddleCenter}, {kBodySize, TextAnchorKind::MiddleLeft},
        {kDialogSize, TextAnchorKind::MiddleCenter},
    };
    const RoleLook& look = kLooks[static_cast<int>(role)];
    text.SetFontSize(look.size);
    text.SetAlignment(look.alignment);
    return text;
}

engine::Text& MakeLabel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, TextRole role) {
    return Style(MakeLabel(scene, name, parent, r), role);
}

engine::Image& MakePanel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    return MakeRect(scene, name, parent, r).AddComponent<engine::Image>();
}

UIButtonOne& MakeButton(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, UIButtonOne::Kind kind) {
    auto& go = MakeRect(scene, name, parent, r);
    UIButtonOne::Parts parts;
    parts.root = &go;
    parts.background = &go.AddComponent<engine::Image>();
    parts.button = &go.AddComponent<engine::Button>();
    parts.label = &MakeLabel(scene, "Label", &go, {0, 0, r.width, r.height}, TextRole::Caption);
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

void FitToReferenceScreen(engine::GameObject& panel, float margin) {
    auto* rt = panel.rectTransform();
    if (!rt) return;
    const engine::Vector2 size = rt->sizeDelta;
    const engine::Vector2 at = rt->anchoredPosition();
    const float roomX = HelperScreen::WIDTH - 2 * (margin + std::abs(at.x));
    const float roomY = HelperScreen::HEIGHT - 2 * (margin + std::abs(at.y));
    float s = 1;
    if (size.x > roomX && size.x > 0) s = std::min(s, roomX / size.x);
    if (size.y > roomY && size.y > 0) s = std::min(s, roomY / size.y);
    if (s < 1) rt->SetLocalScale({s, s, 1});
}

} // namespace Norvik::Popups::widgets
