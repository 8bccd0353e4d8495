#pragma once
// The battle's event bus: battle code tells listeners (the HUD) about losses, damage, buffs, skill casts
// and reloads. One component of the loaded battle scene; raising or registering without it does nothing.
#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace Norvik::War {

class IWarBattleEvent {
public:
    virtual ~IWarBattleEvent() = default;
    virtual void OnBattleEvent_DestroyShips(std::int64_t fleetId, int value) = 0;
    virtual void OnBattleEvent_DestroyAllShips(std::int64_t fleetId) = 0;
    virtual void OnBattleEvent_ReviveShips(std::int64_t fleetId, int value) = 0;
    virtual void OnBattleEvent_Damage(std::int64_t fleetId, std::int64_t value) = 0;
    virtual void OnBattleEvent_Miss(std::int64_t fleetId) = 0;
    virtual void OnBattleEvent_Buff(std::int64_t fleetId, std::int64_t value, int skillId) = 0;
    virtual void OnBattleEvent_Debuff(std::int64_t fleetId, std::int64_t value, int skillId) = 0;
    virtual void OnBattleEvent_CastSkill(std::int64_t fleetId, int skillId, int skillLevel) = 0;
    virtual void OnBattleEvent_Reload(std::int64_t fleetId) = 0;
};

class WarBattleEvent : public engine::Behaviour {
public:
    WarBattleEvent();
    ~WarBattleEvent() override;

    // The bus of the loaded battle scene, or null.
    static WarBattleEvent* Instance() { return s_instance; }

    // A listener already registered stays in the list once.
    static void AddListener(IWarBattleEvent* listener);
    static void RemoveListener(IWarBattleEvent* listener);

    static void DestroyShips(std::int64_t fleetId, int value);
    static void DestroyAllShips(std::int64_t fleetId);
    static void ReviveShip(std::int64_t fleetId, int value);
    static void Damage(std::int64_t fleetId, std::int64_t value);
    static void Miss(std::int64_t fleetId);
    static void Buff(std::int64_t fleetId, std::int64_t value, int skill);
    static void Debuff(std::int64_t fleetId, std::int64_t value, int skillId);
    static void CastSkill(std::int64_t fleetId, int skillId, int skillLevel);
    static void Reload(std::int64_t fleetId);

protected:
    void OnDestroy() override { m_listeners.clear(); }

private:
    template <class Fn> static void Raise(Fn&& fn);

    static inline WarBattleEvent* s_instance = nullptr;
    std::vector<IWarBattleEvent*> m_listeners;
};

} // namespace Norvik::War
