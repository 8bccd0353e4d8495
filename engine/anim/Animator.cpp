/*
 * Serves parameters by name and keeps the clock of the current state. The getters share one lookup
 * that yields zero or false for a name that isn't set, without adding it to the map. Play restarts
 * the clock, and Update moves it on while a state name is set.
 */
#include "engine/anim/Animator.h"

#include "engine/core/World.h"

namespace engine {

namespace {
template <class M>
typename M::mapped_type Lookup(const M& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? typename M::mapped_type{} : it->second;
}
} // namespace

int Animator::GetInteger(const std::string& name) const { return Lookup(m_ints, name); }
float Animator::GetFloat(const std::string& name) const { return Lookup(m_floats, name); }
bool Animator::GetBool(const std::string& name) const { return Lookup(m_bools, name); }
bool Animator::GetTrigger(const std::string& name) const { return Lookup(m_triggers, name); }

bool Animator::ConsumeTrigger(const std::string& name) {
    auto it = m_triggers.find(name);
    if (it == m_triggers.end() || !it->second) return false;
    it->second = false;
    return true;
}

void Animator::Play(const std::string& stateName, int, float normalizedTime) {
    m_state = stateName;
    // With stateLength 2, a normalizedTime of 0.25 starts at 0.5 seconds.
    m_stateTime = stateLength > 0 ? normalizedTime * stateLength : 0;
}

void Animator::Update() {
    if (!m_state.empty()) m_stateTime += World::Current()->Time().deltaTime * speed;
}

} // namespace engine
