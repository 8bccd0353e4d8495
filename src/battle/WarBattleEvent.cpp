/*
 * Delivers battle events from static calls to the registered listeners through one shared pointer
 * to the current bus, which the constructor sets. The event methods wrap their arguments in a
 * lambda and leave delivery to Raise. Without a bus they do nothing, and a listener added then is
 * not remembered for later.
 */
#include "battle/WarBattleEvent.h"

#include <algorithm>

namespace Norvik::War {

WarBattleEvent::WarBattleEvent() { s_instance = this; }

WarBattleEvent::~WarBattleEvent() {
    // When a newer bus was built before this one goes, the pointer already names the newer one and
    // must stay.
    if (s_instance == this) s_instance = nullptr;
}

// The list holds bare pointers and owns nothing, so a listener has to be removed before it is
// destroyed.
void WarBattleEvent::AddListener(IWarBattleEvent* listener) {
    if (!s_instance || !listener) return;
    auto& list = s_instance->m_listeners;
    if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}

void WarBattleEvent::RemoveListener(IWarBattleEvent* listener) {
    if (!s_instance) return;
    std::erase(s_instance->m_listeners, listener);
}

// Listeners run in registration order; one that unregisters while the event runs is not called again.
template <class Fn> void WarBattleEvent::Raise(Fn&& fn) {
    if (!s_instance) return;
    // The copy keeps the loop valid while listeners add or remove entries; one added now first
    // hears the next event.
    const auto listeners = s_instance->m_listeners;
    for (auto* listener : listeners) {
        if (!s_instance) return;
        const auto& now = s_instance->m_listeners;
        // With [A, B, C], if A removes B, the copy still reaches B, the lookup skips it, and C is
        // called.
        if (std::find(now.begin(), now.end(), listener) != now.end()) fn(*listener);
    }
}

void WarBattleEvent::DestroyShips(std::int64_t fleetId, int value) { Raise([&](IWarBattleEvent& l) { l.OnBattleEvent_DestroyShips(fleetId, value); }); }
void WarBattleEvent::DestroyAllShips(std::int64_t fleetId) { Raise([&](IWarBattleEvent& l) { l.OnBattleEvent_DestroyAllShips(fleetId); }); }
void WarBattleEvent::ReviveShip(std::int64_t fleetId, int value) { Raise([&](IWarBattleEvent& l) { l.OnBattleEvent_ReviveShips(fleetId, value); }); }
void WarBattleEvent::Damage(std::int64_t fleetId, std::int64_t value) { Raise([&](IWarBattleEvent& l) { l.OnBattleEvent_Damage(fleetId, value); }); }
void WarBattleEvent::Miss(std::int64_t fleetId) { Raise([&](IWarBattleEvent& l) { l.OnBattleEvent_Miss(fleetId); }); }
void WarBattleEvent::Buff(std::int64_t fleetId, std::int64_t value, int skill) { Raise([&](IWarBattleEvent& l) { l.OnBattleEvent_Buff(fleetId, value, skill); }); }
void WarBattleEvent::Debuff(std::int64_t fleetId, std::int64_t value, int skillId) {
    Raise([&](IWarBattleEvent& l) { l.OnBattleEvent_Debuff(fleetId, value, skillId); });
}
void WarBattleEvent::CastSkill(std::int64_t fleetId, int skillId, int skillLevel) {
    Raise([&](IWarBattleEvent& l) { l.OnBattleEvent_CastSkill(fleetId, skillId, skillLevel); });
}
void WarBattleEvent::Reload(std::int64_t fleetId) { Raise([&](IWarBattleEvent& l) { l.OnBattleEvent_Reload(fleetId); }); }

} // namespace Norvik::War
