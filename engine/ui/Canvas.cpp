/*
 * Works out how canvases nest, scale and cover the screen, and combines the canvas groups above an
 * object. Nesting is found by walking up the parents and counting only enabled canvases, so
 * disabling one makes those below it roots or passes them to the next one up. FitToScreen leaves
 * nested canvases alone and gives a root a size and scale that multiply back to the screen's
 * pixels. It runs on waking and enabling, and later through the registry that OnEnable joins.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/EventSystem.h"

#include <cmath>

namespace engine {

int Canvas::EffectiveSortingOrder() const {
    if (m_overrideSorting) return m_sortingOrder;
    for (auto* p = gameObject().parent(); p; p = p->parent()) {
        // The nearest enabled canvas answers for itself, so the climb ends at the first one that
        // overrides sorting or is a root.
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return c->EffectiveSortingOrder();
    }
    return m_sortingOrder;
}

bool Canvas::isRootCanvas() const {
    for (auto* p = gameObject().parent(); p; p = p->parent()) {
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (auto* p = gameObject().parent(); p; p = p->parent()) {
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) root = c;
    }
    return root;
}

float Canvas::scaleFactor() const {
    if (m_scaleMode == CanvasScaleModeKind::ConstantPixelSize) return m_constantScale;
    auto& screen = Screen::Get();
    // Without a positive reference size there is no usable ratio to take a logarithm of.
    if (m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0) return 1;
    float logW = std::log2(static_cast<float>(screen.width()) / m_referenceResolution.x);
    float logH = std::log2(static_cast<float>(screen.height()) / m_referenceResolution.y);
    // Blending logarithms makes opposite ratios cancel: twice the width and half the height at
    // match 0.5 give 1, where a plain average gives 1.25.
    return std::exp2(Mathf::LerpUnclamped(logW, logH, m_match));
}

void Canvas::FitToScreen() {
    if (!isRootCanvas()) return;
    auto* rt = gameObject().rectTransform();
    if (!rt) return;
    auto& screen = Screen::Get();
    float s = scaleFactor();
    float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
    const Vector2 centre{0.5f, 0.5f};
    rt->anchorMin = rt->anchorMax = centre;
    rt->pivot = centre;
    rt->sizeDelta = {w / s, h / s};
    // The parent's world scale is divided out so that the canvas ends up at s: with s = 2 under a
    // parent scaled 0.5, the local scale is 4. A parent scale of 0 skips the division.
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::One();
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    // Setting a placement that is already there would still make every transform under the canvas
    // work its placement out again; this runs twice a frame.
    const Vector3 scale{div(s, parentScale.x), div(s, parentScale.y), 1};
    if (rt->localScale() != scale) rt->SetLocalScale(scale);
    if (rt->localEulerAngles() != Vector3{}) rt->SetLocalEulerAngles({});
    const Vector3 position = rt->position();
    // With the pivot in the middle, this puts the corners at (0, 0) and (w, h). The depth stays as
    // it was.
    if (position.x != w / 2 || position.y != h / 2) rt->SetPosition({w / 2, h / 2, position.z});
}

void Canvas::Awake() { FitToScreen(); }

void Canvas::OnEnable() {
    // Any canvas brings the event system up, so its buttons take taps without further set-up.
    World::Current()->Service<EventSystem>();
    World::Current()->Service<CanvasUpdateRegistry>().RegisterCanvas(*this);
    FitToScreen();
}

CanvasGroupState GroupStateOf(const GameObject& object) {
    CanvasGroupState state;
    // Selectables and graphics ask every frame; most screens have no group at all.
    if (CanvasGroup::LiveCount() == 0) return state;
    for (const GameObject* g = &object; g; g = g->parent()) {
        if (!g->MayHoldRole(CanvasGroup::kRole)) continue;
        bool stop = false;
        g->ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            if (!group.enabled()) return;
            // Alphas multiply, so 0.5 inside 0.5 gives 0.25, while a single false is enough to
            // turn a flag off.
            state.alpha *= group.alpha();
            state.interactable = state.interactable && group.interactable();
            state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts();
            // Acted on only after the loop over this object's components, so other groups on the
            // same object still count.
            stop = stop || group.ignoreParentGroups();
        });
        if (stop) break;
    }
    return state;
}

} // namespace engine
