#pragma once
// State of an animation controller for logic: parameters (int, float, bool, trigger), the current state
// by name and the time spent in it (frame time times `speed`). No transitions are evaluated: game code
// plays states by name.
#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Animator : public Behaviour {
public:
    void SetInteger(const std::string& name, int value) { m_ints[name] = value; }
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { m_floats[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { m_bools[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { m_triggers[name] = true; }
    void ResetTrigger(const std::string& name) { m_triggers[name] = false; }
    bool GetTrigger(const std::string& name) const;
    // Reads and clears a trigger, as a transition that fires on it would.
    bool ConsumeTrigger(const std::string& name);

    // Enters `stateName` at `normalizedTime` (times `stateLength`).
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
    const std::string& CurrentStateName() const { return m_state; }
    bool IsInState(std::string_view name) const { return m_state == name; }
    // Seconds in the current state, and that time over `stateLength` (when set).
    float StateTime() const { return m_stateTime; }
    float NormalizedTime() const { return stateLength > 0 ? m_stateTime / stateLength : 0; }

    float speed = 1;
    float stateLength = 0;

protected:
    void Update() override;

private:
    std::unordered_map<std::string, int> m_ints;
    std::unordered_map<std::string, float> m_floats;
    std::unordered_map<std::string, bool> m_bools;
    std::unordered_map<std::string, bool> m_triggers;
    std::string m_state;
    float m_stateTime = 0;
};

} // namespace engine
