/*
 * Measures and positions UI rectangles one axis at a time. A rebuild walks the tree from parent to
 * child, first for all widths and then for all heights; on each object a fitter sizes the
 * rectangle before a group places children inside it. Groups ask `LayoutUtility` for child sizes,
 * and since a group is itself a layout element, that question recurses through nested groups.
 * Controllers decide whether they are stale by comparing a hash of their inputs with the one
 * stored after the last rebuild, so that hash is taken only when both axes are done.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Mixes values into one running hash. Each step depends on the state so far, so the same values in
// another order give another result; this is what lets a swap of two siblings show up as a change.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Add(uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    // Hashes the bit pattern, not the number, so any change in the stored float counts, however
    // small.
    void Add(float f) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        Add(static_cast<uint64_t>(bits));
    }
    void Add(int v) { Add(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    void Add(bool v) { Add(static_cast<uint64_t>(v ? 1 : 2)); }
};

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Works from the top down: a nested group divides the size its parent has just given it, so the
// parent must come first. On one object the fitter runs before the group, because the group reads
// the rectangle the fitter sets. An inactive object ends the walk for its whole subtree.
void ApplySubtree(GameObject& go, int axis) {
    if (!go.activeInHierarchy()) return;
    for (auto* c : go.GetComponents<ContentSizeFitter>()) {
        if (c->enabled()) c->ApplyLayout(axis);
    }
    for (auto* c : go.GetComponents<LayoutGroup>()) {
        if (c->enabled()) c->ApplyLayout(axis);
    }
    for (size_t i = 0; i < go.childCount(); ++i) ApplySubtree(*go.GetChild(i), axis);
}
} // namespace

// ---- LayoutController

void LayoutController::OnEnable() {
    m_dirty = true;
    World::Current()->Service<CanvasUpdateRegistry>().RegisterLayout(*this);
    if (auto* rt = gameObject().rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

// Starts at the parent, whose layout may have relied on this component's sizes. Without a parent
// that has a rectangle, nothing is marked.
void LayoutController::OnDisable() {
    if (auto* p = gameObject().parent(); p && p->rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*p->rectTransform());
}

// The explicit mark is tested first, which spares the hash walk over the children when the answer
// is already known.
bool LayoutController::IsDirty() const { return m_dirty || Signature() != m_signature; }

// Must run after the layout has been applied: the signature then includes the sizes the layout
// itself wrote, so they don't count as a change on the next check.
void LayoutController::MarkClean() {
    m_dirty = false;
    m_signature = Signature();
}

// Covers direct children only, and of their layout elements only `LayoutElement`. A change in the
// sizes another element reports is not hashed, so it has to arrive through `MarkLayoutForRebuild`.
// Overrides start from their base's hash and add their own settings; a new setting that affects
// layout must be added there, or changing it will not trigger a rebuild.
uint64_t LayoutController::Signature() const {
    Hasher h;
    if (auto* rt = gameObject().rectTransform()) {
        Rect r = rt->rect();
        h.Add(r.width);
        h.Add(r.height);
    }
    // Children's presence, order and sizes: what a group lays out and what a fitter measures.
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject* child = gameObject().GetChild(i);
        h.Add(child->GetInstanceID());
        h.Add(child->activeSelf());
        if (auto* rt = child->rectTransform()) {
            h.Add(rt->sizeDelta.x);
            h.Add(rt->sizeDelta.y);
        }
        if (auto* le = child->GetComponent<LayoutElement>()) {
            h.Add(le->enabled());
            h.Add(le->ignoreLayout);
            for (int axis = 0; axis < 2; ++axis) {
                h.Add(le->GetLayoutMinSize(axis));
                h.Add(le->GetLayoutPreferredSize(axis));
                h.Add(le->GetLayoutFlexibleSize(axis));
            }
        }
    }
    return h.h;
}

// ---- LayoutGroup

RectTransform& LayoutGroup::Rect() const { return *gameObject().rectTransform(); }

// `ignoreLayout` counts only while its `LayoutElement` is enabled. Measuring and placing both use
// this list, so they agree on which children take up space.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject* child = gameObject().GetChild(i);
        auto* rt = child->rectTransform();
        if (!rt || !child->activeInHierarchy()) continue;
        if (auto* le = child->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::GetLayoutMinSize(int axis) const { return CalculateAxis(axis).min; }
float LayoutGroup::GetLayoutPreferredSize(int axis) const { return CalculateAxis(axis).preferred; }
float LayoutGroup::GetLayoutFlexibleSize(int axis) const { return CalculateAxis(axis).flexible; }

uint64_t LayoutGroup::Signature() const {
    Hasher h;
    h.Add(LayoutController::Signature());
    h.Add(padding.left);
    h.Add(padding.right);
    h.Add(padding.top);
    h.Add(padding.bottom);
    h.Add(static_cast<int>(childAlignment));
    return h.h;
}

// Reads the anchor as a 3 by 3 grid stored row by row: the remainder is the column, the quotient
// the row. The result is 0, 0.5 or 1; value 5, for example, gives 1 on x and 0.5 on y.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Gives the leading padding plus the aligned share of the free space. With width 200, padding 10
// on both sides and content of 100, the surplus is 80, so centred content starts at 10 + 40 = 50.
// Content that is too large makes the surplus negative, and centred or end-aligned content then
// starts before the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float available = axis == 0 ? Rect().rect().width : Rect().rect().height;
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

// Children are anchored at the group's top-left corner; `pos` runs right on x and down on y.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    if (axis == 0) {
        child.anchorMin.x = child.anchorMax.x = 0;
        child.sizeDelta.x = size;
        Vector2 p = child.anchoredPosition();
        p.x = pos + size * child.pivot.x;
        child.SetAnchoredPosition(p);
    } else {
        child.anchorMin.y = child.anchorMax.y = 1;
        child.sizeDelta.y = size;
        Vector2 p = child.anchoredPosition();
        // The anchored position refers to the pivot and y grows upwards, so the distance down from
        // the top edge is negated. For `pos` 10, size 40 and pivot 0.5 this gives -10 - 20 = -30.
        p.y = -pos - size * (1 - child.pivot.y);
        child.SetAnchoredPosition(p);
    }
}

// The size has to be read before the other overload collapses the anchors to one point, since that
// would change a stretched child's rectangle.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
    // Keeps the child's current size, also when it was stretched by its anchors.
    float size = axis == 0 ? child.rect().width : child.rect().height;
    SetChildAlongAxis(child, axis, pos, size);
}

// ---- HorizontalOrVerticalLayoutGroup

uint64_t HorizontalOrVerticalLayoutGroup::Signature() const {
    Hasher h;
    h.Add(LayoutGroup::Signature());
    h.Add(spacing);
    h.Add(childControlWidth);
    h.Add(childControlHeight);
    h.Add(childForceExpandWidth);
    h.Add(childForceExpandHeight);
    h.Add(reverseArrangement);
    return h.h;
}

// A child whose size is not controlled reports its current size as both min and preferred, so it
// can't be squeezed. Force-expand still gives it a flexible share of at least 1: its slot grows,
// while the child keeps its size inside the slot.
void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (!control) {
        min = preferred = axis == 0 ? child.rect().width : child.rect().height;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand) flexible = std::max(flexible, 1.0f);
}

LayoutGroup::AxisSizes HorizontalOrVerticalLayoutGroup::CalculateAxis(int axis) const {
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    AxisSizes s{pad, pad, 0};
    // True when `axis` runs across the direction of stacking: for a vertical group that is axis 0,
    // for a horizontal one axis 1. Across, the largest child decides; along, the children add up.
    bool alongOtherAxis = m_vertical != (axis == 1);
    auto children = LayoutChildren();
    for (auto* child : children) {
        float min, pref, flex;
        ChildSizes(*child, axis, min, pref, flex);
        if (alongOtherAxis) {
            s.min = std::max(min + pad, s.min);
            s.preferred = std::max(pref + pad, s.preferred);
            s.flexible = std::max(flex, s.flexible);
        } else {
            s.min += min + spacing;
            s.preferred += pref + spacing;
            s.flexible += flex;
        }
    }
    // The loop added a gap after each child, but there is none after the last. Three children of
    // 50 with spacing 10 and padding 20 give 20 + 180 - 10 = 190.
    if (!alongOtherAxis && !children.empty()) {
        s.min -= spacing;
        s.preferred -= spacing;
    }
    s.preferred = std::max(s.min, s.preferred);
    return s;
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout(int axis) {
    auto children = LayoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    float size = axis == 0 ? Rect().rect().width : Rect().rect().height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOtherAxis = m_vertical != (axis == 1);
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());

    if (alongOtherAxis) {
        float inner = size - pad;
        for (auto* child : children) {
            float min, pref, flex;
            ChildSizes(*child, axis, min, pref, flex);
            // A flexible child fills the inner space, another stops at its preferred size, and
            // neither goes below its min. With 180 inside, min 20 and preferred 100, the slot is
            // 100, or 180 if flexible.
            float required = std::clamp(inner, min, flex > 0 ? size : pref);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float current = axis == 0 ? child->rect().width : child->rect().height;
                SetChildAlongAxis(*child, axis, start + (required - current) * alignment);
            }
        }
        return;
    }

    AxisSizes total = CalculateAxis(axis);
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexMultiplier = 0;
    // Space beyond the preferred total either shifts the whole block by the alignment, when no
    // child is flexible, or is shared by flexible weight. A surplus of 90 over a total weight of 3
    // gives 30 per unit, so a child of weight 2 grows by 60.
    float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0)
            pos = GetStartOffset(axis, total.preferred - pad);
        else
            flexMultiplier = surplus / total.flexible;
    }
    float minMaxLerp = 0;
    // Below the preferred total, all children shrink by the same fraction between min and
    // preferred: 150 available between 100 and 200 gives 0.5. The test above avoids dividing by
    // zero when both totals are equal.
    if (total.min != total.preferred) minMaxLerp = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (auto* child : children) {
        float min, pref, flex;
        ChildSizes(*child, axis, min, pref, flex);
        float childSize = Mathf::Lerp(min, pref, minMaxLerp) + flex * flexMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float current = axis == 0 ? child->rect().width : child->rect().height;
            SetChildAlongAxis(*child, axis, pos + (childSize - current) * alignment);
        }
        // Advances by the slot, not by the child's actual size, so uncontrolled children stay in
        // step with the measured total.
        pos += childSize + spacing;
    }
}

// ---- GridLayoutGroup

uint64_t GridLayoutGroup::Signature() const {
    Hasher h;
    h.Add(LayoutGroup::Signature());
    h.Add(cellSize.x);
    h.Add(cellSize.y);
    h.Add(spacing.x);
    h.Add(spacing.y);
    h.Add(static_cast<int>(startCorner));
    h.Add(static_cast<int>(startAxis));
    h.Add(static_cast<int>(constraint));
    h.Add(constraintCount);
    return h.h;
}

LayoutGroup::AxisSizes GridLayoutGroup::CalculateAxis(int axis) const {
    int n = static_cast<int>(LayoutChildren().size());
    int count = std::max(1, constraintCount);
    auto ceilDiv = [](int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; };
    int minCells = 0, prefCells = 0;
    if (axis == 0) {
        if (constraint == GridConstraintKind::FixedColumnCount) {
            minCells = prefCells = count;
        } else if (constraint == GridConstraintKind::FixedRowCount) {
            minCells = prefCells = ceilDiv(n, count);
        } else {
            minCells = 1;
            // Without a fixed count, the preferred width aims at a roughly square grid: 7 children
            // ask for ceil(2.65) = 3 columns.
            prefCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
    } else {
        if (constraint == GridConstraintKind::FixedColumnCount) {
            minCells = ceilDiv(n, count);
        } else if (constraint == GridConstraintKind::FixedRowCount) {
            minCells = count;
        } else {
            // The height depends on how many columns fit the current width, which is why widths
            // must be applied before heights are measured.
            float width = Rect().rect().width;
            int perRow = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
            minCells = ceilDiv(n, perRow);
        }
        prefCells = minCells;
    }
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float cell = Axis(cellSize, axis), gap = Axis(spacing, axis);
    // The last cell has no gap after it: 3 cells of 100 with gap 10 and padding 20 take 20 + 330 -
    // 10 = 340.
    auto space = [&](int cells) { return cells <= 0 ? pad : pad + (cell + gap) * static_cast<float>(cells) - gap; };
    return {space(minCells), space(prefCells), -1};
}

void GridLayoutGroup::ApplyLayout(int axis) {
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    float width = Rect().rect().width, height = Rect().rect().height;
    int countX = 1, countY = 1;
    int count = std::max(1, constraintCount);
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    if (constraint == GridConstraintKind::FixedColumnCount) {
        countX = count;
        countY = ceilDiv(n, countX);
    } else if (constraint == GridConstraintKind::FixedRowCount) {
        countY = count;
        countX = ceilDiv(n, countY);
    } else {
        // One gap is added to the width because n cells have only n - 1 gaps: 320 wide with cells
        // of 100 and gap 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a column
        // that fits exactly. A cell plus gap of zero or less takes all children instead of
        // dividing.
        countX = cellSize.x + spacing.x <= 0 ? n : std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        countY = cellSize.y + spacing.y <= 0 ? n : std::max(1, static_cast<int>(std::floor((height - static_cast<float>(padding.vertical()) + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
    }
    // The corner value holds two flags: odd means right, 2 and above means lower. They mirror the
    // cell index further down.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == GridAxisKind::Horizontal) {
        perMainAxis = countX;
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, ceilDiv(n, perMainAxis));
    } else {
        perMainAxis = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, ceilDiv(n, perMainAxis));
    }
    Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                     static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    // The block is aligned as a whole by the cells in use, not by those that would fit. Five
    // children in 3 columns, filled by rows, use 3 by 2 cells; child 3 lands at x 0, y 1, and a
    // right-hand start corner turns that x into 3 - 1 - 0 = 2.
    float start = GetStartOffset(axis, Axis(required, axis));
    for (int i = 0; i < n; ++i) {
        int x = startAxis == GridAxisKind::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == GridAxisKind::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        int cellIndex = axis == 0 ? x : y;
        float cell = Axis(cellSize, axis), gap = Axis(spacing, axis);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], axis, start + (cell + gap) * static_cast<float>(cellIndex), cell);
    }
}

// ---- ContentSizeFitter

uint64_t ContentSizeFitter::Signature() const {
    Hasher h;
    h.Add(LayoutController::Signature());
    h.Add(static_cast<int>(horizontalFit));
    h.Add(static_cast<int>(verticalFit));
    return h.h;
}

// On an object that also holds a group, the size comes from that group's own measurement of its
// children.
void ContentSizeFitter::ApplyLayout(int axis) {
    FitModeKind fit = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = gameObject().rectTransform();
    if (!rt || fit == FitModeKind::Unconstrained) return;
    float size = fit == FitModeKind::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0, size);
}

// ---- LayoutUtility

namespace {
enum class SizeKind { Min, Preferred, Flexible };

// Negative values are skipped as unset, and 0 is the answer when nothing is set. A `LayoutElement`
// replaces the others even when smaller: a label reporting 80 with an override of 50 yields 50. An
// override of 0 counts as set.
float LayoutProperty(const RectTransform& rect, SizeKind kind, int axis) {
    float best = kind == SizeKind::Flexible ? 0 : 0;
    float overrideValue = -1;
    for (auto* e : rect.gameObject().GetComponents<ILayoutElement>()) {
        if (auto* b = dynamic_cast<Behaviour*>(e); b && !b->enabled()) continue;
        float v = kind == SizeKind::Min ? e->GetLayoutMinSize(axis)
                  : kind == SizeKind::Preferred ? e->GetLayoutPreferredSize(axis)
                                                : e->GetLayoutFlexibleSize(axis);
        if (v < 0) continue;
        if (dynamic_cast<LayoutElement*>(e))
            overrideValue = v;
        else
            best = std::max(best, v);
    }
    return overrideValue >= 0 ? overrideValue : best;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return LayoutProperty(rect, SizeKind::Min, axis); }

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return std::max(LayoutProperty(rect, SizeKind::Min, axis), LayoutProperty(rect, SizeKind::Preferred, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) { return LayoutProperty(rect, SizeKind::Flexible, axis); }

// ---- LayoutRebuilder

void LayoutRebuilder::ForceRebuild(RectTransform& rect) {
    GameObject& root = rect.gameObject();
    ApplySubtree(root, 0);
    ApplySubtree(root, 1);
    // Cleaning waits for both passes, because a signature taken earlier would miss the heights and
    // leave the controllers dirty.
    root.ForEachInHierarchy([](GameObject& go) {
        for (auto* c : go.GetComponents<LayoutController>()) c->MarkClean();
    });
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    for (GameObject* g = &rect.gameObject(); g; g = g->parent()) {
        for (auto* c : g->GetComponents<LayoutController>()) c->SetDirty();
    }
}

// Stops at the first ancestor without an enabled group, so a group further up beyond that gap is
// not reached. With no group directly above, the controller's own rectangle is the root.
RectTransform* LayoutRebuilder::FindLayoutRoot(LayoutController& controller) {
    GameObject* root = &controller.gameObject();
    for (GameObject* p = root->parent(); p; p = p->parent()) {
        auto* group = p->GetComponent<LayoutGroup>();
        if (!group || !group->enabled()) break;
        root = p;
    }
    return root->rectTransform();
}

} // namespace engine
