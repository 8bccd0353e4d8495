#pragma once
// Something drawn on a canvas: a colour, an optional material, and whether it takes pointer hits
// (`raycastTarget`). `Image` draws a sprite (simple, sliced, tiled or filled). A selectable's transition
// tints a graphic without touching the colour the game set.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <optional>

namespace engine {

class Canvas;
class RectTransform;

// Aligned so that what a ray cast reads of it (its roles, its object, its enabled flag) shares one cache
// line; `raycastTarget` is kept as a role bit for the same reason.
class alignas(64) Graphic : public Behaviour {
public:
    static constexpr uint8_t kRole = kGraphicRoleBit;
    static constexpr uint8_t kRaycastTargetRole = kRaycastTargetRoleBit;  // takes pointer hits
    Graphic() { m_roles |= kRole | kRaycastTargetRole; }
    // The component as a graphic, or null, without a type check.
    static Graphic* FastCast(Component* c) { return c && (c->roles() & kRole) ? static_cast<Graphic*>(c) : nullptr; }

    Color color() const { return m_color; }
    void SetColor(Color c) {
        m_color = c;
        m_colorChosen = true;
    }
    // Whether a colour was set: an image without a picture or a label that was given none is drawn in the
    // look's colour for its place (`UiLook.h`), not in the white `color()` reports.
    bool colorChosen() const { return m_colorChosen; }
    bool raycastTarget() const { return (m_roles & kRaycastTargetRole) != 0; }
    void SetRaycastTarget(bool value) { m_roles = static_cast<uint8_t>(value ? (m_roles | kRaycastTargetRole) : (m_roles & ~kRaycastTargetRole)); }
    // Null: the default material.
    const std::shared_ptr<const Material>& material() const { return m_material; }
    void SetMaterial(std::shared_ptr<const Material> material) { m_material = std::move(material); }

    // The tint of a selectable's colour transition, multiplied into what is drawn.
    Color transitionTint() const { return m_tint; }
    void SetTransitionTint(Color tint) { m_tint = tint; }
    // Colour times tint times the alpha of the canvas groups above: what a renderer would draw.
    Color drawnColor() const { return drawnColor(m_color); }
    // The same with `base` in place of the colour.
    Color drawnColor(Color base) const;

    RectTransform& rectTransform() const;
    Canvas* canvas() const;
    // Whether a screen point falls on this graphic (its rectangle, in the canvas's screen space).
    virtual bool Raycast(Vector2 screenPoint) const;

protected:
    // Marks the layout above for a rebuild (content or size changed).
    void SetLayoutDirty();

private:
    Color m_color = Color::White();
    Color m_tint = Color::White();
    bool m_colorChosen = false;
    std::shared_ptr<const Material> m_material;
};

enum class ImageTypeKind : int { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethodKind : int { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic, public ILayoutElement {
public:
    // Null when the image has no sprite.
    const Sprite* sprite() const { return m_sprite ? &*m_sprite : nullptr; }
    void SetSprite(const Sprite* sprite);
    void SetSprite(const Sprite& sprite) { SetSprite(&sprite); }

    ImageTypeKind type() const { return m_type; }
    void SetType(ImageTypeKind type) { m_type = type; }
    FillMethodKind fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethodKind method) { m_fillMethod = method; }
    // Clamped to 0..1.
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Mathf::Clamp01(amount); }
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool value) { m_fillClockwise = value; }
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool value) { m_preserveAspect = value; }

    // Sizes the rectangle to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

    float GetLayoutPreferredSize(int axis) const override;

private:
    std::optional<Sprite> m_sprite;
    ImageTypeKind m_type = ImageTypeKind::Simple;
    FillMethodKind m_fillMethod = FillMethodKind::Radial360;
    float m_fillAmount = 1;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
};

} // namespace engine
