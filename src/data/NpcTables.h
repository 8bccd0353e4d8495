/*
 * Describes opponents and their fleets as plain rows and gives each kind a table with look-ups by
 * id. Loading and searching come from IdListTable, so the tables mostly name where their rows
 * stand in the document. Opponents own their fleet entries by value inside nested structs, and a
 * pointer into a fleet lives only as long as the opponent's row. Two kinds of fleet entry also
 * compute an image id, each with its own formula.
 */
#pragma once
// The computer-run opponents: NPC fleets, and the opponents of the campaign, bounty and raid modes with
// their fleets. The leading hero's image id of a fleet entry is computed, never read from the document.
#include "data/ListTable.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvik {

struct NpcFleetData {
    long long id = 0;
    int ship_type = 0, ship_id = 0, weapon_type = 0, weapon_id = 0;
    int hp = 0, speed = 0, acc = 0, dmg = 0, range = 0, time = 0;
    int rss_beam = 0, rss_missile = 0, rss_fighter = 0, rss_cannon = 0;
    int eva_beam = 0, eva_missile = 0, eva_fighter = 0, eva_cannon = 0;
};
// The described members leave out functions, so the computed image ids below never appear in such
// a list.
BOOST_DESCRIBE_STRUCT(NpcFleetData, (),
                      (id, ship_type, ship_id, weapon_type, weapon_id, hp, speed, acc, dmg, range, time, rss_beam, rss_missile,
                       rss_fighter, rss_cannon, eva_beam, eva_missile, eva_fighter, eva_cannon))

class FleetNpcTable : public IdListTable<FleetNpcTable, NpcFleetData> {
public:
    using NpcFleetData = Norvik::NpcFleetData;

    // Rows come from document["fleetdata_npcs"]["fleetdata_list"]; a repeated id resolves to the
    // first row in document order.
    NORVIK_LIST_TABLE(FleetNpcTable, "fleet_npc", "fleetdata_npcs", "fleetdata_list")
};

struct BountyFleetData {
    int position = 0;
    // Kept in 64 bits because HeroImageId cuts it down itself: 4294967301, which is 2^32 + 5,
    // gives 5, and 3000000000 gives -1294967296.
    long long npc_fleet_id = 0;
    int skill_id = 0;
    int skill_level = 0;
    int ship_num = 0;
    // The low 32 bits of `npc_fleet_id`, read as a signed number.
    int HeroImageId() const { return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(npc_fleet_id))); }
};
BOOST_DESCRIBE_STRUCT(BountyFleetData, (), (position, npc_fleet_id, skill_id, skill_level, ship_num))

struct BountyFleetDatas {
    // This wrapper matches one level of nesting, so entries are reached as fleetdatas->fleetdata.
    std::vector<BountyFleetData> fleetdata;
};
BOOST_DESCRIBE_STRUCT(BountyFleetDatas, (), (fleetdata))

struct BountyNpcData {
    long long id = 0;
    std::string name;
    int level = 0, image = 0;
    std::string ment;
    int scale = 0;
    std::string desc;
    int icon_ship = 0, icon_weapon = 0, icon_skill1 = 0, icon_skill2 = 0;
    // Drop rates are float in this row, while itemdrop_rate in CampaignNpcInfo is an int; code
    // shared between the two must not assume one type.
    float itemdrop1_rate = 0;
    int itemdrop1_id = 0;
    float itemdrop2_rate = 0;
    int itemdrop2_id = 0;
    float itemdrop3_rate = 0;
    int itemdrop3_id = 0;
    // May be absent, which differs from present with an empty list; test it before dereferencing.
    std::optional<BountyFleetDatas> fleetdatas;
    int gold = 0, mineral = 0;
    long long exp = 0;
};
BOOST_DESCRIBE_STRUCT(BountyNpcData, (),
                      (id, name, level, image, ment, scale, desc, icon_ship, icon_weapon, icon_skill1, icon_skill2, itemdrop1_rate,
                       itemdrop1_id, itemdrop2_rate, itemdrop2_id, itemdrop3_rate, itemdrop3_id, fleetdatas, gold, mineral, exp))

class BountyNpcTable : public IdListTable<BountyNpcTable, BountyNpcData> {
public:
    using NpcData = BountyNpcData;
    using FleetDatas = BountyFleetDatas;
    using FleetData = BountyFleetData;

    // The label, root and list names all differ here: the rows stand in
    // document["bounty_data"]["bounty_npcs"].
    NORVIK_LIST_TABLE(BountyNpcTable, "bounty_npc", "bounty_data", "bounty_npcs")
};

struct CampaignNpcFleetData {
    // npc_fleet_id is 32 bits wide here, unlike in the bounty and raid entries, and this type
    // computes no image id.
    int position = 0, npc_fleet_id = 0, skill_id = 0, skill_level = 0, ship_num = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignNpcFleetData, (), (position, npc_fleet_id, skill_id, skill_level, ship_num))

struct CampaignNpcFleetDatas {
    std::vector<CampaignNpcFleetData> fleetdata;
};
BOOST_DESCRIBE_STRUCT(CampaignNpcFleetDatas, (), (fleetdata))

struct CampaignNpcMonster {
    int percent = 0, mid = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignNpcMonster, (), (percent, mid))

struct CampaignNpcRaidMonsters {
    std::vector<CampaignNpcMonster> monster;
};
BOOST_DESCRIBE_STRUCT(CampaignNpcRaidMonsters, (), (monster))

struct CampaignNpcInfo {
    int id = 0;
    std::string name;
    int level = 0, image = 0, icon_ship = 0, icon_weapon = 0, icon_skill1 = 0, icon_skill2 = 0;
    std::string ment;
    int scale = 0;
    // Like raid_monsters below, this is optional, and each needs its own check because one can be
    // present without the other.
    std::optional<CampaignNpcFleetDatas> fleetdatas;
    int gold = 0, mineral = 0, exp = 0;
    int itemdrop_rate = 0, itemdrop_tron1 = 0, itemdrop_tron2 = 0, itemdrop_skillrate = 0, itemdrop_skilltype = 0;
    int raid_rate = 0;
    std::optional<CampaignNpcRaidMonsters> raid_monsters;
};
BOOST_DESCRIBE_STRUCT(CampaignNpcInfo, (),
                      (id, name, level, image, icon_ship, icon_weapon, icon_skill1, icon_skill2, ment, scale, fleetdatas, gold, mineral,
                       exp, itemdrop_rate, itemdrop_tron1, itemdrop_tron2, itemdrop_skillrate, itemdrop_skilltype, raid_rate,
                       raid_monsters))

class CampaignNpcTable : public IdListTable<CampaignNpcTable, CampaignNpcInfo> {
public:
    using Info = CampaignNpcInfo;
    using FleetDatas = CampaignNpcFleetDatas;
    using FleetData = CampaignNpcFleetData;
    using RaidMonsters = CampaignNpcRaidMonsters;
    using Monster = CampaignNpcMonster;

    // The label and the root key are the same text but serve different purposes: one names the
    // table, the other is the key looked up inside the document.
    NORVIK_LIST_TABLE(CampaignNpcTable, "campaign_npc", "campaign_npc", "camp_npcs")
};

struct RaidFleetData {
    int position = 0;
    // The division in heroImageId runs on all 64 bits before narrowing, so 42949672965 gives
    // 4294967296, narrowed to 0, plus 5, which is 5.
    long long npc_fleet_id = 0;
    int skill_id = 0, skill_level = 0, ship_num = 0;
    // npc_fleet_id / 10 + npc_fleet_id % 10, each term narrowed to 32 bits (truncating division).
    int heroImageId() const {
        // Narrowing to unsigned makes the addition wrap around instead of overflowing a signed
        // int, which would be undefined.
        const auto narrow = [](long long v) { return static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)); };
        // An id of 1234 gives 123 + 4 = 127. Both terms keep the sign of a negative id: -15 gives
        // -1 + -5 = -6.
        return static_cast<int>(narrow(npc_fleet_id / 10) + narrow(npc_fleet_id % 10));
    }
};
BOOST_DESCRIBE_STRUCT(RaidFleetData, (), (position, npc_fleet_id, skill_id, skill_level, ship_num))

struct RaidFleetDatas {
    std::vector<RaidFleetData> fleetdata;
};
BOOST_DESCRIBE_STRUCT(RaidFleetDatas, (), (fleetdata))

struct RaidNpcInfo {
    int id = 0;
    std::string name;
    int image = 0;
    std::string profile;
    int weapon_type = 0, fleet_type = 0, level = 0, time = 0, exp = 0, gold = 0, mineral = 0, soul_base = 0, soul_dmg = 0;
    // Empty when the row carries no fleet object, so check it before reading fleetdata.
    std::optional<RaidFleetDatas> fleetdatas;
};
BOOST_DESCRIBE_STRUCT(RaidNpcInfo, (),
                      (id, name, image, profile, weapon_type, fleet_type, level, time, exp, gold, mineral, soul_base, soul_dmg, fleetdatas))

class RaidNpcTable : public IdListTable<RaidNpcTable, RaidNpcInfo> {
public:
    using RaidNpcInfo = Norvik::RaidNpcInfo;
    using FleetDatas = RaidFleetDatas;
    using FleetData = RaidFleetData;

    // Gives the rows themselves without building a pointer list as GetInfoArray does. The
    // reference stays with the table, but iterators and row pointers taken from it end with the
    // next load.
    const std::vector<RaidNpcInfo>& GetInfoList() const { return m_infoList; }

    NORVIK_LIST_TABLE(RaidNpcTable, "raid_npc", "raid_npcdatas", "raid_data")
};

} // namespace Norvik
