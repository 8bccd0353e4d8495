#pragma once
// The widget steps the technology screens build and fill themselves with: the lobby's builders, the
// pictures and labels that hide when empty, common-atlas sprites by name and a rectangle placed from the
// top-left corner of its parent (how the tree grid gives its positions).
#include "fleet/FleetInfoWindowWidgets.h"
#include "hero/HeroManageWidgets.h"
#include "lobby/LobbyWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"

#include <cstdint>
#include <initializer_list>

#include <optional>

namespace Norvik::Science::widgets {

using namespace Lobby::widgets;
using Fleet::widgets::SetActive;
using Fleet::widgets::SetOptionalLabel;
using Fleet::widgets::SetSprite;
using Hero::widgets::Common;

// `r.x`, `r.y`: the centre, measured from the parent's top-left corner (y down is negative).
inline engine::GameObject& MakeTopLeft(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& go = MakeRect(scene, name, parent, r);
    auto* rt = go.rectTransform();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {0, 1};
    rt->SetAnchoredPosition({r.x, r.y});
    return go;
}

// A picture that stays drawn (and touchable) without its sprite, as the frame of a cell or card.
inline void SetFrameSprite(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    if (image) image->SetSprite(sprite ? &*sprite : nullptr);
}

// A light, centred label of the technology screens' dark panels.
inline engine::Text& Caption(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, int fontSize = 24) {
    auto& label = MakeLabel(scene, name, parent, r);
    label.SetColor(HelperColor::Text_Basic());
    label.SetAlignment(engine::TextAnchorKind::MiddleCenter);
    label.SetFontSize(fontSize);
    return label;
}

// One need of a research: its term, and the view's labels of what the empire has and what it needs.
template <class Labels>
struct NeedSlot {
    const char* term;
    Labels* labels;
};

// A row of research needs under `parent`, the first at `first` and each next `step` further right: a
// group named after each term with the term's caption on top and, below it, what the empire has (the
// `own` label, named `ownName`) over what the research needs, `amountX` either side of the slash.
template <class Labels>
void MakeNeedRow(engine::Scene& scene, engine::GameObject* parent, engine::Rect first, float step, float amountX, const char* ownName,
                 engine::Ref<engine::Text> Labels::*own, std::initializer_list<NeedSlot<Labels>> needs) {
    engine::Rect r = first;
    for (const auto& slot : needs) {
        auto& group = MakeRect(scene, slot.term, parent, r);
        Caption(scene, "Caption", &group, {0, 22, r.width, 36}).SetText(Term(slot.term));
        slot.labels->*own = &Caption(scene, ownName, &group, {-amountX, -20, 120, 36});
        Caption(scene, "Slash", &group, {0, -20, 20, 36}).SetText("/");
        slot.labels->need = &Caption(scene, "Need", &group, {amountX, -20, 120, 36});
        r.x += step;
    }
}

// The row of a research's costs under `parent` (action points, gold, mineral), the first at `first` and
// each next `step` further right: a group named after each term with its caption and, beside it, the
// amount's label.
inline void MakeCostRow(engine::Scene& scene, engine::GameObject* parent, engine::Rect first, float step, engine::Ref<engine::Text>& ap,
                        engine::Ref<engine::Text>& gold, engine::Ref<engine::Text>& mineral) {
    const struct {
        const char* term;
        engine::Ref<engine::Text>* label;
    } costs[] = {{"ap", &ap}, {"gold", &gold}, {"mineral", &mineral}};
    engine::Rect r = first;
    for (const auto& cost : costs) {
        auto& group = MakeRect(scene, cost.term, parent, r);
        Caption(scene, "Caption", &group, {-65, 0, 120, 40}).SetText(Term(cost.term));
        *cost.label = &Caption(scene, "Value", &group, {65, 0, 130, 40});
        r.x += step;
    }
}

// An amount in the currency form, in `color`.
inline void SetAmount(const engine::Ref<engine::Text>& label, std::int64_t value, engine::Color color) {
    if (auto* l = label.Get()) {
        l->SetText(HelperNumber::ToCurreny(static_cast<double>(value), false));
        l->SetColor(color);
    }
}

} // namespace Norvik::Science::widgets
