/*
 * Works out what a graphic looks like and where it can be hit from its own fields, its rectangle
 * and the objects above it, and marks the layout for a rebuild when an image's sprite or size
 * changes.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform& Graphic::rectTransform() const { return *gameObject().rectTransform(); }

// The search starts at the graphic's own object and passes over disabled canvases.
Canvas* Graphic::canvas() const {
    for (GameObject* g = &gameObject(); g; g = g->parent()) {
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return c;
    }
    return nullptr;
}

Color Graphic::drawnColor(Color base) const {
    float groupAlpha = GroupStateOf(gameObject()).alpha;
    // Group alpha scales only the alpha: 0.8 with a tint of 0.5 and a group of 0.5 gives 0.2.
    return {base.r * m_tint.r, base.g * m_tint.g, base.b * m_tint.b, base.a * m_tint.a * groupAlpha};
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    auto* rt = gameObject().rectTransform();
    return rt && rt->WorldRect().Contains(screenPoint);
}

void Graphic::SetLayoutDirty() {
    if (auto* rt = gameObject().rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void Image::SetSprite(const Sprite* sprite) {
    if (sprite)
        m_sprite = *sprite;
    else
        m_sprite.reset();
    SetLayoutDirty();
}

void Image::SetNativeSize() {
    if (!m_sprite) return;
    auto& rt = rectTransform();
    // Anchors that meet in one point make `sizeDelta` the size itself, not an addition to the
    // anchored span.
    rt.anchorMax = rt.anchorMin;
    rt.sizeDelta = m_sprite->size;
    SetLayoutDirty();
}

float Image::GetLayoutPreferredSize(int axis) const {
    if (!m_sprite) return 0;
    return axis == 0 ? m_sprite->size.x : m_sprite->size.y;
}

} // namespace engine
