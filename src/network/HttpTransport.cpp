/*
 * Joins an HTTP client to its world's frame loop through a phase hook held for the transport's
 * lifetime.
 */
#include "network/HttpTransport.h"

#include "engine/core/World.h"

#include <cassert>

namespace Norvik::Network {

HttpTransport::HttpTransport(engine::World& world)
    : m_world(world), m_client(std::make_unique<engine::net::HttpClient>()) {
    m_hook = m_world.AddPhaseHook(engine::FramePhase::Input, [this] { m_client->Poll(); });
}

// The hook captures this, so it goes before m_client is destroyed.
HttpTransport::~HttpTransport() { m_world.RemovePhaseHook(m_hook); }

HttpTransport& HttpTransport::Current() {
    auto* world = engine::World::Current();
    assert(world && "HTTP needs a world");
    return world->Service<HttpTransport>();
}

} // namespace Norvik::Network
