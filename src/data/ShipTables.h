#pragma once
// What a fleet is built from: ship type classes, hulls, armors, engines and weapons, with the views
// that derive flags, groups and display texts from one row.
#include "core/FleetFlags.h"
#include "data/ListTable.h"

#include "engine/ui/Sprite.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace Norvik {

struct ShipTypeInfo {
    int id = 0;
    std::string name;
    std::string desc;
    int energy = 0, attack = 0, hp = 0, speed = 0, cost = 0;
};
BOOST_DESCRIBE_STRUCT(ShipTypeInfo, (), (id, name, desc, energy, attack, hp, speed, cost))

class ShipTypeTable : public IdListTable<ShipTypeTable, ShipTypeInfo> {
public:
    using ShipTypeInfo = Norvik::ShipTypeInfo;

    // The largest multiple of `upkeep` that the leadership covers; 0 for an upkeep of 0.
    static int CalMaxEnergy(int upkeep, int hero_leaderShip) { return upkeep == 0 ? 0 : (hero_leaderShip / upkeep) * upkeep; }

    NORVIK_LIST_TABLE(ShipTypeTable, "ship_type", "shiptype_data", "shiptype_info")
};

struct ShipInfo {
    int id = 0;
    std::string name;
    std::string desc;
    int type = 0, hyper = 0, grade = 0, gold = 0, mine = 0, eng = 0, ap = 0, hp = 0, spd = 0;
    float attack = 0;
    int dst = 0, ds = 0, exp = 0;
    int rss_repeater = 0, rss_ballista = 0, rss_beam = 0, rss_railgun = 0;
    int eva_repeater = 0, eva_ballista = 0, eva_beam = 0, eva_railgun = 0;

    // The stat lines of durability, evasion and attack that are above 0, one per line.
    std::string GetMainAbilityString() const;
    // `preStr` with the summed resistance and evasion lines added (a line break before each when present).
    std::string GetSubAbilityString(const std::optional<std::string>& preStr) const;
    // The small fleet picture of this hull for the side; none while the atlas is not loaded.
    std::optional<engine::Sprite> GetSprite(int empireSide) const;
};
BOOST_DESCRIBE_STRUCT(ShipInfo, (),
                      (id, name, desc, type, hyper, grade, gold, mine, eng, ap, hp, spd, attack, dst, ds, exp, rss_repeater, rss_ballista,
                       rss_beam, rss_railgun, eva_repeater, eva_ballista, eva_beam, eva_railgun))

class ShipDataTable : public IdListTable<ShipDataTable, ShipInfo> {
public:
    using ShipInfo = Norvik::ShipInfo;

    bool IsHyper(int body_type) const {
        const ShipInfo* r = GetInfoById(body_type);
        return r && r->hyper == 1;
    }

    NORVIK_LIST_TABLE(ShipDataTable, "ship_data", "ship_data", "ship_info")
};

struct ArmorInfo {
    int id = 0;
    std::string name;
    std::string desc;
    int type = 0, lv = 0, hp = 0;
    int rss_repeater = 0, rss_ballista = 0, rss_beam = 0, rss_railgun = 0;
};
BOOST_DESCRIBE_STRUCT(ArmorInfo, (), (id, name, desc, type, lv, hp, rss_repeater, rss_ballista, rss_beam, rss_railgun))

class ShipArmorTable : public IdListTable<ShipArmorTable, ArmorInfo> {
public:
    using ArmorInfo = Norvik::ArmorInfo;

    NORVIK_LIST_TABLE(ShipArmorTable, "ship_armor", "armor_data", "armor_info")
};

struct EngineInfo {
    int id = 0;
    std::string name;
    std::string desc;
    int type = 0, lv = 0, spd = 0;
    int eva_repeater = 0, eva_ballista = 0, eva_beam = 0, eva_railgun = 0;
};
BOOST_DESCRIBE_STRUCT(EngineInfo, (), (id, name, desc, type, lv, spd, eva_repeater, eva_ballista, eva_beam, eva_railgun))

class ShipEngineTable : public IdListTable<ShipEngineTable, EngineInfo> {
public:
    using EngineInfo = Norvik::EngineInfo;

    NORVIK_LIST_TABLE(ShipEngineTable, "ship_engine", "engine_data", "engine_info")
};

struct WeaponInfo {
    int id = 0;
    std::string name;
    int type1 = 0, type2 = 0, lv = 0;
    float dmg_c = 0;
    int acc = 0, range = 0, time = 0;
    std::string value1, value2;

    // The first stat that holds of attack, accuracy, range and reload, as "<term> <value>".
    std::string GetMainAbilityString() const;
    std::string GetSubAbilityString() const;
};
BOOST_DESCRIBE_STRUCT(WeaponInfo, (), (id, name, type1, type2, lv, dmg_c, acc, range, time, value1, value2))

class WeaponDataTable : public IdListTable<WeaponDataTable, WeaponInfo> {
public:
    using WeaponInfo = Norvik::WeaponInfo;

    NORVIK_LIST_TABLE(WeaponDataTable, "weapon_data", "weapon_data", "weapon_info")
};

class ShipDataTableDto {
public:
    explicit ShipDataTableDto(const ShipInfo& info) : m_info(&info) {}
    long long GetId() const { return m_info->id; }
    const std::string& GetName() const { return m_info->name; }
    int GetInfoType() const { return m_info->type; }
    FleetShipFlag GetShipFlag() const;

private:
    const ShipInfo* m_info;
};

class ShipArmorInfoDto {
public:
    explicit ShipArmorInfoDto(const ArmorInfo& info) : m_info(&info) {}
    const std::string& GetName() const { return m_info->name; }
    int GetLevel() const { return m_info->lv; }
    std::string GetDesc() const;

private:
    const ArmorInfo* m_info;
};

class ShipEngineTableDto {
public:
    explicit ShipEngineTableDto(const EngineInfo& info) : m_info(&info) {}
    const std::string& GetName() const { return m_info->name; }
    int GetLevel() const { return m_info->lv; }
    std::string GetDesc() const;

private:
    const EngineInfo* m_info;
};

class WeaponDataTableDto {
public:
    explicit WeaponDataTableDto(const WeaponInfo& info) : m_info(&info) {}
    long long GetId() const { return m_info->id; }
    const std::string& GetName() const { return m_info->name; }
    int GetRange() const { return m_info->range; }
    int GetAccurcy() const { return m_info->acc; }
    int GetReload() const { return m_info->time; }
    int GetAttack() const;
    int GetGroup() const { return m_info->type1 * 100 + m_info->type2; }
    FleetWeaponFlag GetWeaponFlag() const;

private:
    const WeaponInfo* m_info;
};

} // namespace Norvik
