/*
 * Numbers objects from 1 and marks their shared life tokens dead on destruction.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
uint64_t g_nextInstanceId = 1;
}

Object::Object() : m_id(g_nextInstanceId++), m_life(std::make_shared<LifeToken>()) {}

Object::~Object() { m_life->alive = false; }

} // namespace engine
