#pragma once
// The root of a UI tree. A root canvas covers the whole `Screen`: its rectangle is the screen divided by
// its scale factor and its world space is screen pixels, so UI positions and pointer positions compare
// directly. Canvases are drawn (and hit) in `sortingOrder`; a nested canvas joins its parent's order unless
// it sets `overrideSorting`. `CanvasGroup` fades and gates a subtree; `RectMask2D` clips it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

enum class CanvasScaleModeKind : int { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class Canvas : public Behaviour {
public:
    static constexpr uint8_t kRole = kCanvasRoleBit;  // every canvas walks up to its parents twice a frame
    Canvas() { m_roles |= kRole; }
    static Canvas* FastCast(Component* c) { return c && (c->roles() & kRole) ? static_cast<Canvas*>(c) : nullptr; }

    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool value) { m_overrideSorting = value; }
    // A root canvas that is its scene's backdrop: drawn behind that scene's world objects (and in front
    // of other scenes' ones), where every other canvas is drawn over the whole world. Pointer hits still
    // go to the canvases first.
    bool behindWorld() const { return m_behindWorld; }
    void SetBehindWorld(bool value) { m_behindWorld = value; }
    // The order this canvas is drawn in: its own when it is a root or overrides, else its parent's.
    int EffectiveSortingOrder() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas();

    CanvasScaleModeKind scaleMode() const { return m_scaleMode; }
    void SetScaleMode(CanvasScaleModeKind mode) { m_scaleMode = mode; }
    Vector2 referenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { m_referenceResolution = resolution; }
    // 0 matches the width, 1 the height, between blends them (in log space).
    float matchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match) { m_match = Mathf::Clamp01(match); }
    // The factor from canvas units to screen pixels; settable in constant-pixel-size mode.
    float scaleFactor() const;
    void SetScaleFactor(float factor) { m_constantScale = factor > 0 ? factor : 1; }

    // Fits a root canvas's rectangle to the screen; run every frame by the UI update registry.
    void FitToScreen();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    bool m_behindWorld = false;
    CanvasScaleModeKind m_scaleMode = CanvasScaleModeKind::ConstantPixelSize;
    Vector2 m_referenceResolution{1920, 1080};
    float m_match = 0;
    float m_constantScale = 1;
};

class CanvasGroup : public Behaviour {
public:
    static constexpr uint8_t kRole = kCanvasGroupRoleBit;  // selectables and graphics walk up to their groups every frame
    CanvasGroup() {
        m_roles |= kRole;
        ++s_live;
    }
    ~CanvasGroup() override { --s_live; }
    static CanvasGroup* FastCast(Component* c) { return c && (c->roles() & kRole) ? static_cast<CanvasGroup*>(c) : nullptr; }
    CanvasGroup(const CanvasGroup&) = delete;
    CanvasGroup& operator=(const CanvasGroup&) = delete;
    // How many groups exist at all: with none, no walk up a hierarchy can find one.
    static int LiveCount() { return s_live; }

    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Mathf::Clamp01(alpha); }
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_blocksRaycasts = value; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_ignoreParentGroups = value; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
    static inline int s_live = 0;   // the main thread makes and ends components
};

// What the canvas groups above an object allow, combined up to the first that ignores its parents.
struct CanvasGroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
CanvasGroupState GroupStateOf(const GameObject& object);

// Clips hits (and, in a renderer, drawing) of its subtree to its own rectangle. Scroll views put one on
// their viewport so rows scrolled out of sight take no taps.
class RectMask2D : public Behaviour {
public:
    RectMask2D() { ++s_live; }
    ~RectMask2D() override { --s_live; }
    RectMask2D(const RectMask2D&) = delete;
    RectMask2D& operator=(const RectMask2D&) = delete;
    // How many masks exist at all: with none, a ray cast need not look for one on each object.
    static int LiveCount() { return s_live; }

private:
    static inline int s_live = 0;   // the main thread makes and ends components
};

} // namespace engine
