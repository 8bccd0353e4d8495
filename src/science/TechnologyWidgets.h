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

// An amount in the currency form, in `color`.
inline void SetAmount(const engine::Ref<engine::Text>& label, std::int64_t value, engine::Color color) {
    if (auto* l = label.Get()) {
        l->SetText(HelperNumber::ToCurreny(static_cast<double>(value), false));
        l->SetColor(color);
    }
}

} // namespace Norvik::Science::widgets
