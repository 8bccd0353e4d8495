#pragma once
// Small widget steps the fleet manage view's windows share: a picture that hides without a sprite, a label
// written or hidden without a text, a null-safe look-up of a view's widget and a null-safe switch of an object.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/SpriteImage.h"

#include <optional>
#include <string>

namespace Norvik::Fleet::widgets {

// The sprite on the image, which is enabled exactly when there is one.
inline void SetSprite(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    if (!image) return;
    ui::SetSpriteOrHide(image, sprite);
}

// Writes `text` into a label that may be absent.
inline void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

// A label that has nothing to say is hidden rather than shown blank.
inline void SetOptionalLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* l = label.Get()) {
        l->SetText(text);
        l->gameObject().SetActive(!text.empty());
    }
}

// The widget `member` of a cell's or window's view; null without the view or the widget.
template <class View, class Holder, class Widget>
Widget* WidgetOf(const View* view, engine::Ref<Widget> Holder::*member) {
    return view ? (view->*member).Get() : nullptr;
}

inline void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

} // namespace Norvik::Fleet::widgets
