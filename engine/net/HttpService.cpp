/*
 * Polls the HTTP client from a frame hook; the hook captures this, so the destructor removes it
 * before the client goes.
 */
#include "engine/net/HttpService.h"

#include "engine/core/World.h"

namespace engine::net {

HttpService::HttpService(World& world) : m_world(world) {
    m_hook = world.AddPhaseHook(FramePhase::Input, [this] { m_client.Poll(); });
}

HttpService::~HttpService() { m_world.RemovePhaseHook(m_hook); }

HttpClient& Http() { return World::Current()->Service<HttpService>().Client(); }

} // namespace engine::net
