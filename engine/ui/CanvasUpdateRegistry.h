#pragma once
// The UI's per-frame work in one world service: root canvases follow the screen (before input is
// dispatched and again before layout), and layout controllers whose inputs changed are rebuilt once a
// frame after the late updates. Canvases and layout controllers register themselves when enabled.
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Canvas;
class LayoutController;
class World;

class CanvasUpdateRegistry {
public:
    explicit CanvasUpdateRegistry(World& world);
    ~CanvasUpdateRegistry();
    CanvasUpdateRegistry(const CanvasUpdateRegistry&) = delete;
    CanvasUpdateRegistry& operator=(const CanvasUpdateRegistry&) = delete;

    void RegisterCanvas(Canvas& canvas);
    void RegisterLayout(LayoutController& controller);
    // Live, active and enabled canvases, in registration order.
    std::vector<Canvas*> Canvases();
    std::vector<LayoutController*> LayoutControllers();

    void FitCanvases();
    // Rebuilds every layout root with a dirty controller below it.
    void RebuildDirtyLayouts();

private:
    World& m_world;
    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Ref<LayoutController>> m_layouts;
    int m_inputHook = 0;
    int m_layoutHook = 0;
};

} // namespace engine
