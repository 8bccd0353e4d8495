#pragma once
// The raids the player can join (strong opponents that several players attack until their strength is
// gone) and the ranking of one raid. Process-wide stores refilled by the raid list and history replies.
#include "player/PlayerBaseRxInfo.h"
#include "player/PlayerCampaignDto.h"

#include "core/Singleton.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Norvik::Player {

struct PlayerRaidInfo : Model::BaseInfo {
    std::int64_t uid = 0;
    std::int64_t raid_id = 0;   // row of the raid opponent table
    std::string finder;
    int weapon_type = 0;
    std::int64_t remain_time = 0;   // milliseconds until the raid ends
    int remain_num = 0;
    int total_num = 0;
    bool mine = false;
    std::int64_t request_time = 0;
    bool request = false;
    std::string status;

    std::int64_t GetId() const override { return uid; }
};
BOOST_DESCRIBE_STRUCT(PlayerRaidInfo, (),
                      (uid, raid_id, finder, weapon_type, remain_time, remain_num, total_num, mine, request_time, request, status))

class PlayerRaid : public PlayerBaseRxInfo<PlayerRaid, PlayerRaidInfo> {
    friend class SingletonPlayer<PlayerRaid>;
    PlayerRaid() = default;

public:
    using Info = PlayerRaidInfo;

    // The list with the player's own raid moved to the front (unchanged without one).
    static std::vector<InfoPtr> GetInfoListByMine(std::vector<InfoPtr> list);
    // Moves the player's own raid to the front of `list` and answers it; none without one.
    static InfoPtr GetInfoByMine(std::vector<InfoPtr>& list);

    // A raid joined from a mail is always kept, whatever else the store holds, and its observers told.
    void StoreJoined(InfoPtr joined);
};

struct PlayerRaidBattleRecord {
    int hero_img_id = 0;
    int rank = 0;
    std::string name;
    int level = 0;
    int attack_count = 0;
    std::int64_t total_damage = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerRaidBattleRecord, (), (hero_img_id, rank, name, level, attack_count, total_damage))

class PlayerRaidRecord : public SingletonPlayer<PlayerRaidRecord> {
    friend class SingletonPlayer<PlayerRaidRecord>;
    PlayerRaidRecord() = default;

public:
    using BattleRecord = PlayerRaidBattleRecord;

    std::vector<BattleRecord>& RecordList() { return m_recordList; }
    void Clear() { m_recordList.clear(); }

private:
    std::vector<BattleRecord> m_recordList;
};

class PlayerRaidNpcDto {
public:
    explicit PlayerRaidNpcDto(PlayerRaid::InfoPtr info);

    int GetId() const { return m_row ? m_row->id : 0; }
    std::string GetFinderName() const { return m_info->finder; }
    std::string GetApostleName() const { return m_row ? m_row->name : std::string(); }
    std::string GetDifficultTitle() const { return GetApostleName(); }
    std::int64_t GetRemainTime() const { return m_info->remain_time; }
    std::int64_t GetRequestTime() const { return m_info->request_time; }
    // (remaining, full).
    std::pair<int, int> GetApostleHP() const { return {m_info->remain_num, m_info->total_num}; }
    int GetImageId() const { return m_row ? m_row->image : 0; }
    std::string GetMent() const { return m_row ? m_row->profile : std::string(); }
    std::vector<int> GetShipImageIds() const { return PlayerNpcDtoUtil::ToDigitList(m_row ? m_row->fleet_type : 0, 3); }
    std::vector<int> GetWeaponImageIds() const { return PlayerNpcDtoUtil::ToDigitList(m_row ? m_row->weapon_type : 0, 4); }
    std::vector<RaidFleetData> GetFleetDatas() const;
    int GetPresetFormation() const { return 0; }
    int GetTotalShipNumber() const;
    // Every skill above 0 of the fleet rows, in order.
    std::vector<int> GetSkillIdArray() const;

private:
    PlayerRaid::InfoPtr m_info;
    const RaidNpcInfo* m_row = nullptr;
};

} // namespace Norvik::Player
