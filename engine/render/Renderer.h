#pragma once
// Where frames go. The world's render service holds one renderer; a front end installs its own and calls
// `RenderFrame` once a frame after the world's tick. Headless runs keep the null renderer and never build
// a draw list at all.
#include "engine/render/DrawList.h"

#include <memory>

namespace engine {

class World;

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws one frame's list and shows it.
    virtual void Render(const DrawList& list) = 0;
};

class NullRenderer final : public Renderer {
public:
    void Render(const DrawList&) override { ++m_frames; }
    long FrameCount() const { return m_frames; }

private:
    long m_frames = 0;
};

// A world service: the renderer of this world.
class RenderSystem {
public:
    explicit RenderSystem(World& world);
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    Renderer& GetRenderer() { return *m_renderer; }
    // Null puts the null renderer back.
    void SetRenderer(std::unique_ptr<Renderer> renderer);
    // Builds the frame's draw list and hands it to the renderer.
    void RenderFrame();

private:
    World& m_world;
    std::unique_ptr<Renderer> m_renderer;
};

} // namespace engine
