#pragma once
// Automatic layout. Layout groups place (and optionally size) their active children; a content size
// fitter sizes its own rectangle to its preferred size; a layout element overrides an object's sizes or
// takes it out of layout. Layout runs when asked (`LayoutRebuilder::ForceRebuild`) and once a frame, after
// the late updates, for controllers whose inputs changed (their settings, their children, the children's
// sizes, or a label or image below them marking itself).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

// Anything that reports sizes to layout (labels, images, groups); -1 means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float GetLayoutMinSize(int axis) const { (void)axis; return -1; }
    virtual float GetLayoutPreferredSize(int axis) const = 0;
    virtual float GetLayoutFlexibleSize(int axis) const { (void)axis; return -1; }
};

// A component that drives rectangles: the layout groups and the content size fitter.
class LayoutController : public Behaviour {
public:
    // Whether this controller needs a rebuild: it was marked or its inputs changed since the last one.
    bool IsDirty() const;
    void SetDirty() { m_dirty = true; }
    // Applies this controller's part of the layout along one axis (0 horizontal, 1 vertical).
    virtual void ApplyLayout(int axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A hash of everything the layout depends on.
    virtual uint64_t Signature() const;

private:
    friend struct LayoutRebuilder;
    void MarkClean();
    bool m_dirty = true;
    uint64_t m_signature = 0;
};

class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchorKind childAlignment = TextAnchorKind::UpperLeft;

    float GetLayoutMinSize(int axis) const override;
    float GetLayoutPreferredSize(int axis) const override;
    float GetLayoutFlexibleSize(int axis) const override;

    // The active children that take part in layout, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;

protected:
    struct AxisSizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    virtual AxisSizes CalculateAxis(int axis) const = 0;
    uint64_t Signature() const override;
    RectTransform& Rect() const;
    // Offset of content of `requiredSpace` (padding not included) inside this rectangle on `axis`.
    float GetStartOffset(int axis, float requiredSpace) const;
    float AlignmentOnAxis(int axis) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    void ApplyLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}
    AxisSizes CalculateAxis(int axis) const override;
    uint64_t Signature() const override;

private:
    void ChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
    bool m_vertical;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

enum class GridCornerKind : int { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxisKind : int { Horizontal = 0, Vertical = 1 };
enum class GridConstraintKind : int { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

// Places children in equal cells, filling rows (or columns) from a start corner. Always sizes its cells.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    GridCornerKind startCorner = GridCornerKind::UpperLeft;
    GridAxisKind startAxis = GridAxisKind::Horizontal;
    GridConstraintKind constraint = GridConstraintKind::Flexible;
    int constraintCount = 2;

    void ApplyLayout(int axis) override;

protected:
    AxisSizes CalculateAxis(int axis) const override;
    uint64_t Signature() const override;
};

// Overrides the sizes layout sees for its object; values below 0 are unset.
class LayoutElement final : public Behaviour, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    float GetLayoutMinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float GetLayoutPreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float GetLayoutFlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
};

enum class FitModeKind : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

class ContentSizeFitter final : public LayoutController {
public:
    FitModeKind horizontalFit = FitModeKind::Unconstrained;
    FitModeKind verticalFit = FitModeKind::Unconstrained;

    void ApplyLayout(int axis) override;

protected:
    uint64_t Signature() const override;
};

// The sizes layout sees for a rectangle: the largest opinion of its layout elements, a `LayoutElement`
// taking precedence where it is set. Preferred is never below min.
struct LayoutUtility {
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
};

struct LayoutRebuilder {
    // Lays out `rect`'s subtree now: first every width, then every height.
    static void ForceRebuild(RectTransform& rect);
    // Marks the controllers on `rect` and its ancestors for the next frame's layout pass.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // The topmost rectangle whose layout `controller` takes part in (walking up through layout groups).
    static RectTransform* FindLayoutRoot(LayoutController& controller);
};

} // namespace engine
