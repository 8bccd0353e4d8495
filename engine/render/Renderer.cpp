/*
 * Turns the world into a draw list each frame and hands it to the one installed renderer, which is
 * never null.
 */
#include "engine/render/Renderer.h"

#include "engine/core/World.h"

namespace engine {

RenderSystem::RenderSystem(World& world) : m_world(world), m_renderer(std::make_unique<NullRenderer>()) {}

void RenderSystem::SetRenderer(std::unique_ptr<Renderer> renderer) {
    m_renderer = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void RenderSystem::RenderFrame() { m_renderer->Render(BuildDrawList(m_world)); }

} // namespace engine
