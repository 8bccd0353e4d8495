#pragma once
// One calculator per fleet stat. Each computes its value completely in its constructor and keeps every
// step, so that it can also give its breakdown rows. Percentage steps round down before the next step,
// so they compound.
#include "fleet/FleetCalculatorStatBase.h"

namespace Norvik::Fleet {

// Weapon damage times the hull's attack, raised by the damage reinforcement, the devices, the hero's
// ability and the hero's attack.
class FleetCalculatorStatAttack : public FleetCalculatorStatBase {
public:
    explicit FleetCalculatorStatAttack(const Player::PlayerFleetInfo& fleet);
    std::vector<FleetCalculatorStatData> Run() override;
    int GetValue() const override { return TotalDamage; }
    // The hull's `attack` factor; 0 without a hull row.
    float GetBasicAbility() const override;

    int BasicDamage = 0;
    Pair ReinforceDamage, DevicesDamage, HeroAbility, HeroDamage;   // contributions in percent
    int TotalDamage = 0;
};

// Weapon accuracy plus the accuracy reinforcement, the devices and the hero's ability with its gremlins.
class FleetCalculatorStatAccuracy : public FleetCalculatorStatBase {
public:
    explicit FleetCalculatorStatAccuracy(const Player::PlayerFleetInfo& fleet);
    std::vector<FleetCalculatorStatData> Run() override;
    int GetValue() const override { return TotalAccuracy; }

    int BasicAccuracy = 0;
    Pair ReinforceAccuracy, DevicesAccuracy, AbilityAccuracy;   // contributions in points
    int TotalAccuracy = 0;
};

// A stat the weapon row alone gives, with no step on it: the header and the weapon's own row.
class FleetCalculatorStatWeaponOnly : public FleetCalculatorStatBase {
public:
    std::vector<FleetCalculatorStatData> Run() override;
    // The total rounded down.
    int GetValue() const override;
    float Total() const { return m_total; }

protected:
    // The breakdown's term keys and icon.
    struct Terms {
        const char* headerKey;
        const char* iconName;
        const char* rowKey;
    };
    FleetCalculatorStatWeaponOnly(const Player::PlayerFleetInfo& fleet, Terms terms);
    // The weapon's value (0 without a weapon row), which is also the total.
    void SetWeaponValue(float value);

    float m_weaponValue = 0;

private:
    Terms m_terms;
    float m_total = 0;
};

// The weapon's reload time.
class FleetCalculatorStatReload : public FleetCalculatorStatWeaponOnly {
public:
    explicit FleetCalculatorStatReload(const Player::PlayerFleetInfo& fleet);
    float WeaponReload() const { return m_weaponValue; }
};

// The weapon's range.
class FleetCalculatorStatRange : public FleetCalculatorStatWeaponOnly {
public:
    explicit FleetCalculatorStatRange(const Player::PlayerFleetInfo& fleet);
    float BasicRange() const { return m_weaponValue; }
};

// Hull hit points raised by the durability reinforcement, the armor with the devices, the hero's
// ability and the hero's defence.
class FleetCalculatorStatDurability : public FleetCalculatorStatBase {
public:
    explicit FleetCalculatorStatDurability(const Player::PlayerFleetInfo& fleet);
    std::vector<FleetCalculatorStatData> Run() override;
    int GetValue() const override { return TotalDurability; }

    int BasicDurability = 0;
    Pair ReinforceDurability, DevicesDurability, HeroAbility, HeroDefence;   // contributions in percent
    int TotalDurability = 0;
};

// Hull speed plus the evasion reinforcement, the engine, the devices and the hero's ability.
class FleetCalculatorStatEvasion : public FleetCalculatorStatBase {
public:
    explicit FleetCalculatorStatEvasion(const Player::PlayerFleetInfo& fleet);
    std::vector<FleetCalculatorStatData> Run() override;
    int GetValue() const override { return TotalEvasion; }

    int BasicEvasion = 0;
    Pair ReinforceEvasion, EngineEvasion, DevicesEvasion, HeroAbility;   // contributions in points
    int TotalEvasion = 0;
};

// Resistance against each weapon type: hull, armor, the hero's gremlins' pendants and the devices.
class FleetCalculatorStatWeaponResist : public FleetCalculatorStatBase {
public:
    explicit FleetCalculatorStatWeaponResist(const Player::PlayerFleetInfo& fleet);
    // Four rows without title, Repeater to Railgun.
    std::vector<FleetCalculatorStatData> Run() override;

    int RepeaterResist = 0, BallistaResist = 0, BeamResist = 0, RailgunResist = 0;
};

// Evasion against each weapon type: hull, engine, the hero's gremlins' pendants and the devices.
class FleetCalculatorStatWeaponEvasion : public FleetCalculatorStatBase {
public:
    explicit FleetCalculatorStatWeaponEvasion(const Player::PlayerFleetInfo& fleet);
    // Four rows without title, Repeater to Railgun.
    std::vector<FleetCalculatorStatData> Run() override;

    int RepeaterEvasion = 0, BallistaEvasion = 0, BeamEvasion = 0, RailgunEvasion = 0;
};

} // namespace Norvik::Fleet
