/*
 * Holds references to canvases and layout controllers and runs their per-frame work from two phase
 * hooks. The later hook fits the canvases before it rebuilds layouts, so layouts start from
 * rectangles that match the current screen. Entries whose object has died are pruned whenever a
 * list is read.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine {

CanvasUpdateRegistry::CanvasUpdateRegistry(World& world) : m_world(world) {
    m_inputHook = world.AddPhaseHook(FramePhase::Input, [this] { FitCanvases(); });
    m_layoutHook = world.AddPhaseHook(FramePhase::AfterLateUpdate, [this] {
        FitCanvases();
        RebuildDirtyLayouts();
    });
}

CanvasUpdateRegistry::~CanvasUpdateRegistry() {
    m_world.RemovePhaseHook(m_inputHook);
    m_world.RemovePhaseHook(m_layoutHook);
}

void CanvasUpdateRegistry::RegisterCanvas(Canvas& canvas) {
    // A canvas registers each time it is enabled, so repeats are expected and must not add a
    // second entry.
    for (auto& r : m_canvases) {
        if (r.Get() == &canvas) return;
    }
    m_canvases.emplace_back(&canvas);
}

void CanvasUpdateRegistry::RegisterLayout(LayoutController& controller) {
    for (auto& r : m_layouts) {
        if (r.Get() == &controller) return;
    }
    m_layouts.emplace_back(&controller);
}

std::vector<Canvas*> CanvasUpdateRegistry::Canvases() {
    // Must come first, as the loop below dereferences each entry. Inactive canvases stay
    // registered and are only left out of the result.
    std::erase_if(m_canvases, [](const Ref<Canvas>& r) { return !r; });
    std::vector<Canvas*> out;
    for (auto& r : m_canvases) {
        if (r->isActiveAndEnabled()) out.push_back(r.Get());
    }
    return out;
}

std::vector<LayoutController*> CanvasUpdateRegistry::LayoutControllers() {
    std::erase_if(m_layouts, [](const Ref<LayoutController>& r) { return !r; });
    std::vector<LayoutController*> out;
    for (auto& r : m_layouts) {
        if (r->isActiveAndEnabled()) out.push_back(r.Get());
    }
    return out;
}

void CanvasUpdateRegistry::FitCanvases() {
    for (auto* c : Canvases()) c->FitToScreen();
}

void CanvasUpdateRegistry::RebuildDirtyLayouts() {
    std::vector<RectTransform*> roots;
    for (auto* c : LayoutControllers()) {
        if (!c->IsDirty()) continue;
        RectTransform* root = LayoutRebuilder::FindLayoutRoot(*c);
        // Roots are gathered before any rebuild, so three dirty controllers under one root cost
        // one rebuild.
        if (root && std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    for (auto* root : roots) LayoutRebuilder::ForceRebuild(*root);
}

} // namespace engine
