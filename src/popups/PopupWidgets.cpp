/*
 * Builds popup widgets in code from scene objects and their components. The sized builders start
 * from MakeRect, which sets size and place, and then add an image, text, slider or button to the
 * new object; the full-screen ones start from MakeFull instead. MakeWindowFrame joins both kinds,
 * a dimmed layer and a sized panel, and scales the panel through FitToReferenceScreen. That step
 * reads the panel's size, its position and the chain of its parents, so it has to come after these
 * are set. Nothing is kept between calls.
 */
#include "popups/PopupWidgets.h"

#include "core/HelperScreen.h"
#include "core/ResourceAtlas.h"
#include "ui/SpriteImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Norvik::Popups::widgets {

// The rect is not read as a corner and an extent: width and height become the size delta, x and y
// the anchored position.
engine::GameObject& MakeRect(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& go = scene.CreateUIObject(name, parent);
    go.rectTransform()->sizeDelta = {r.width, r.height};
    go.rectTransform()->SetAnchoredPosition({r.x, r.y});
    return go;
}

engine::Image& MakeImage(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& image = MakeRect(scene, name, parent, r).AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    return image;
}

engine::Image& MakeImage(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, engine::Color color) {
    auto& image = MakeImage(scene, name, parent, r);
    image.SetColor(color);
    return image;
}

engine::Image& MakeNewMark(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& mark = MakeImage(scene, name, parent, r);
    ui::SetSpriteOrHide(&mark, ResourceAtlas::FindCommon("icon_new"));
    return mark;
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
    // The role's number is the index, so a new role needs its row at the same place in the table.
    // Tab, for example, is 4 and picks the fifth row: size 26, centred.
    const RoleLook& look = kLooks[static_cast<int>(role)];
    text.SetFontSize(look.size);
    text.SetAlignment(look.alignment);
    return text;
}

engine::Text& MakeLabel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, TextRole role) {
    return Style(MakeLabel(scene, name, parent, r), role);
}

engine::Text& MakeLabel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, int size) {
    auto& text = MakeLabel(scene, name, parent, r);
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAnchorKind::MiddleCenter);
    return text;
}

engine::Slider& MakeSlider(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& go = MakeRect(scene, name, parent, r);
    go.AddComponent<engine::Image>().SetColor({0.2f, 0.22f, 0.28f, 1});
    auto& slider = go.AddComponent<engine::Slider>();
    // The fill starts without a size because the slider sets its extent through the fill rect.
    auto& fill = MakeImage(scene, "Fill", &go, {0, 0, 0, 0});
    fill.SetColor({0.3f, 0.7f, 1, 1});
    slider.SetFillRect(fill.gameObject().rectTransform());
    return slider;
}

// Unlike MakeImage, this leaves the image's touch setting as the component brings it.
engine::Image& MakePanel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    return MakeRect(scene, name, parent, r).AddComponent<engine::Image>();
}

UIButtonOne& MakeButton(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, UIButtonOne::Kind kind) {
    auto& go = MakeRect(scene, name, parent, r);
    // The parts are gathered first because the button component receives them as it is added. The
    // label is as large as the button but takes no touches, so a click on the words is left to the
    // background.
    UIButtonOne::Parts parts;
    parts.root = &go;
    parts.background = &go.AddComponent<engine::Image>();
    parts.button = &go.AddComponent<engine::Button>();
    parts.label = &MakeLabel(scene, "Label", &go, {0, 0, r.width, r.height}, TextRole::Caption);
    return go.AddComponent<UIButtonOne>(kind, parts);
}

engine::GameObject& MakeFull(engine::Scene& scene, const char* name, engine::GameObject* parent) {
    auto& go = scene.CreateUIObject(name, parent);
    StretchOverParent(*go.rectTransform());
    return go;
}

void SubscribeClick(engine::Button* button, engine::Behaviour& owner, std::function<void()> fn) {
    if (button) button->onClick.Subscribe(std::move(fn)).AddTo(owner);
}

void StretchOverParent(engine::RectTransform& rt) {
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    // With the anchors on the parent's corners, the size delta is the difference from the parent's
    // size, so zero means exactly as large. RoomOf recognises a stretched layer by these same
    // anchors.
    rt.sizeDelta = {0, 0};
}

engine::GameObject& MakeWindowRoot(engine::Scene& scene, const char* name, engine::GameObject* parent) {
    auto& root = MakeFull(scene, name, parent);
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    return root;
}

WindowFrame MakeWindowFrame(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect panel, bool hidden) {
    auto& root = MakeFull(scene, name, parent);
    // Comes before the image and the panel, so a hidden frame is never active with parts on it.
    if (hidden) root.SetActive(false);
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    auto& body = MakeRect(scene, "Panel", &root, panel);
    // The scale sits on the panel itself, so what is put on it later shrinks along and can be laid
    // out in unscaled units.
    FitToReferenceScreen(body);
    body.AddComponent<engine::Image>();
    return {&root, &body};
}

namespace {

// The room the layers `t` lies on give at the reference screen: the whole screen, less what each layer
// stretched over its parent gives up by its size delta (the layers below the top bar are a bar's height
// shorter). The chain ends at the canvas or at the first object not stretched over its parent.
engine::Vector2 RoomOf(const engine::Transform* t) {
    const engine::Vector2 screen{static_cast<float>(HelperScreen::WIDTH), static_cast<float>(HelperScreen::HEIGHT)};
    const engine::RectTransform* rt = t ? t->gameObject().rectTransform() : nullptr;
    if (!rt || t->gameObject().GetComponent<engine::Canvas>()) return screen;
    const bool stretchedX = rt->anchorMin.x == 0 && rt->anchorMax.x == 1, stretchedY = rt->anchorMin.y == 0 && rt->anchorMax.y == 1;
    if (!stretchedX && !stretchedY) return screen;
    const engine::Vector2 outer = RoomOf(t->parent());
    // Each axis counts for itself, and an axis that is not stretched passes the outer room on. A
    // stretched layer with a size delta of 0 by -100 on a 1920 x 1080 canvas gives 1920 x 980.
    return {stretchedX ? outer.x + rt->sizeDelta.x : outer.x, stretchedY ? outer.y + rt->sizeDelta.y : outer.y};
}

} // namespace

void FitToReferenceScreen(engine::GameObject& panel, float margin) {
    auto* rt = panel.rectTransform();
    if (!rt) return;
    const engine::Vector2 size = rt->sizeDelta;
    const engine::Vector2 at = rt->anchoredPosition();
    // Inside the screen, or inside the layer the panel lies on when that is smaller (below the top bar).
    const engine::Vector2 screen{static_cast<float>(HelperScreen::WIDTH), static_cast<float>(HelperScreen::HEIGHT)};
    const engine::Vector2 room = RoomOf(panel.transform().parent());
    // An offset costs twice its amount, since the panel must clear the edge it is moved towards.
    // At y 50 with margin 30, a height of 1080 leaves 1080 - 2 * 80 = 920, which is 460 to either
    // side of the panel's middle.
    const float roomX = std::min(screen.x, room.x) - 2 * (margin + std::abs(at.x));
    const float roomY = std::min(screen.y, room.y) - 2 * (margin + std::abs(at.y));
    // One factor serves both axes, so proportions stay, and starting from 1 it never enlarges. A
    // 900 x 1400 panel in the middle of the full screen fits in width (1860 free) but not in
    // height (1020 free), so it gets 1020 / 1400, about 0.73.
    float s = 1;
    if (size.x > roomX && size.x > 0) s = std::min(s, roomX / size.x);
    if (size.y > roomY && size.y > 0) s = std::min(s, roomY / size.y);
    if (s < 1) rt->SetLocalScale({s, s, 1});
}

} // namespace Norvik::Popups::widgets
