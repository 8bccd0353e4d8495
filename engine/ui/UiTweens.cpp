/*
 * Builds each component tween from a getter and a setter handed to the general overload that takes
 * functions, then sets the component as target and link.
 */
#include "engine/ui/UiTweens.h"

namespace engine {

FloatTween& DOFade(CanvasGroup& group, float to, float duration) {
    // The lambdas hold a Ref copy, not the parameter, so a step that finds the component gone
    // reads 0 and writes nothing.
    Ref<CanvasGroup> ref(group);
    auto& t = DOFade([ref] { return ref ? ref->alpha() : 0.0f; }, [ref](float a) { if (auto* g = ref.Get()) g->SetAlpha(a); }, to, duration);
    t.SetTarget(&group).SetLink(group);
    return t;
}

ColorTween& DOFade(Graphic& graphic, float toAlpha, float duration) {
    Ref<Graphic> ref(graphic);
    // The tween works on the whole colour, so the getter and setter pass a Color although only an
    // alpha is asked for.
    auto& t = DOFade([ref] { return ref ? ref->color() : Color::Clear(); }, [ref](Color c) { if (auto* g = ref.Get()) g->SetColor(c); },
                     toAlpha, duration);
    t.SetTarget(&graphic).SetLink(graphic);
    return t;
}

ColorTween& DOColor(Graphic& graphic, Color to, float duration) {
    Ref<Graphic> ref(graphic);
    auto& t = DOColor([ref] { return ref ? ref->color() : Color::Clear(); }, [ref](Color c) { if (auto* g = ref.Get()) g->SetColor(c); },
                      to, duration);
    t.SetTarget(&graphic).SetLink(graphic);
    return t;
}

FloatTween& DOFillAmount(Image& image, float to, float duration) {
    Ref<Image> ref(image);
    auto& t = DOFloat([ref] { return ref ? ref->fillAmount() : 0.0f; }, [ref](float v) { if (auto* i = ref.Get()) i->SetFillAmount(v); },
                      to, duration);
    t.SetTarget(&image).SetLink(image);
    return t;
}

Tween& DOText(Text& label, std::string to, float duration, bool richText) {
    Ref<Text> ref(label);
    auto& t = DOText([ref] { return ref ? ref->text() : std::string(); },
                     [ref](const std::string& s) { if (auto* l = ref.Get()) l->SetText(s); }, std::move(to), duration, richText);
    t.SetTarget(&label).SetLink(label);
    return t;
}

} // namespace engine
