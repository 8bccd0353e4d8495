#include "engine/ui/UiLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace engine::look {

namespace {

bool Overlap(Rect a, Rect b) { return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax(); }

float Luminance(Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

} // namespace

const GameObject* ControlOfGround(const Graphic& graphic) {
    const GameObject& go = graphic.gameObject();
    if (go.GetComponent<Selectable>()) return &go;
    const Transform* parent = go.transform().parent();
    if (!parent) return nullptr;
    auto* control = parent->gameObject().GetComponent<Selectable>();
    return control && control->targetGraphic() == &graphic ? &parent->gameObject() : nullptr;
}

bool IsDarkControl(const GameObject& control) {
    // A ground the screen coloured dark takes light words, and so does a faint wash (a message bubble's
    // tint): what shows through it is the panel under the control.
    if (auto* kit = control.GetComponent<Selectable>()) {
        const Graphic* ground = kit->targetGraphic();
        if (ground && ground->colorChosen()) {
            const float a = ground->color().a;
            if (a > 0.5f && Luminance(ground->color()) < 0.2f) return true;
            if (a > 0 && a < 0.5f) return true;
        }
    }
    // Light words stand out from a dark ground only, and a light text colour is mostly the screen's own.
    for (const Text* text : control.GetComponentsInChildren<Text>())
        if (text->colorChosen() && !text->text().empty() && Luminance(text->color()) > 0.4f && ControlOfLabel(text->gameObject()) == &control)
            return true;
    return false;
}

const GameObject* ControlOfLabel(const GameObject& label) {
    int levels = 3;
    for (const Transform* t = &label.transform(); t && levels-- > 0; t = t->parent()) {
        if (!t->gameObject().GetComponent<Selectable>()) continue;
        // A name standing beside its control (under an icon) stands on what is around the control.
        const RectTransform* own = label.rectTransform();
        const RectTransform* control = t->gameObject().rectTransform();
        if (own && control && !Overlap(own->WorldRect(), control->WorldRect())) return nullptr;
        return &t->gameObject();
    }
    return nullptr;
}

Color BaseColorOf(const Graphic& graphic, bool pictured) {
    if (graphic.colorChosen() || pictured) return graphic.color();
    if (dynamic_cast<const Text*>(&graphic)) {
        const GameObject* control = ControlOfLabel(graphic.gameObject());
        return control && !IsDarkControl(*control) ? kControlText : kText;
    }
    if (const GameObject* control = ControlOfGround(graphic)) return IsDarkControl(*control) ? kDarkControl : kControl;
    return kPanel;
}

bool KeepsGroundOpaque(const Graphic& graphic, bool pictured) {
    return !graphic.colorChosen() && !pictured && !dynamic_cast<const Text*>(&graphic) && ControlOfGround(graphic);
}

} // namespace engine::look
