#pragma once
// Fleet presets: named line-ups of up to five fleets in a formation, one of which the empire marks ready
// (`preset_slot`). The store is keyed by the preset's `index`, written by the preset replies and cleared at
// log-out. Beside it the preset view with its totals, the battle-readiness checks and badges, the formation
// catalogue with its unlock flags, the legacy formation record and the preset production replies.
#include "core/HelperColor.h"
#include "player/PlayerBaseRxInfo.h"
#include "player/PlayerFleet.h"
#include "player/PlayerResponse.h"

#include "engine/json/Json.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Sprite.h"

#include <boost/describe/class.hpp>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Norvik {
struct FormationInfo;
}

namespace Norvik::Player {

struct PlayerEmpireInfo;

// The five fleet uids of a preset by position, -1 for an empty position. Read from a JSON array of
// numbers: a shorter array is padded with -1, a longer one cut at five, and a null or non-numeric entry
// reads as an empty position.
struct PlayerFleetPresetFleetList : std::array<std::int64_t, 5> {
    static constexpr std::int64_t EMPTY = -1;
    PlayerFleetPresetFleetList() { fill(EMPTY); }
    // The first five ids, the rest of the positions empty.
    PlayerFleetPresetFleetList(std::initializer_list<std::int64_t> ids) {
        fill(EMPTY);
        std::size_t i = 0;
        for (auto id : ids) {
            if (i == size()) break;
            (*this)[i++] = id;
        }
    }
};
bool JsonRead(const engine::json::Value& jv, PlayerFleetPresetFleetList& out);
engine::json::Value JsonWrite(const PlayerFleetPresetFleetList& v);

struct PlayerFleetPresetInfo : Model::BaseInfo {
    static constexpr int DEFAULT_FORMATION = 6001;

    int index = 0;
    int upkeep = 0;
    std::string name;
    int formation = DEFAULT_FORMATION;
    PlayerFleetPresetFleetList list;

    PlayerFleetPresetInfo() = default;
    explicit PlayerFleetPresetInfo(int index_) : index(index_) {}

    std::int64_t GetId() const override { return index; }
    std::vector<std::int64_t> GetFleets() const { return {list.begin(), list.end()}; }
    void ClearFleets() { list.fill(PlayerFleetPresetFleetList::EMPTY); }
    // Empties every position holding the fleet.
    void ClearFleet(std::int64_t uid);
    PlayerFleetPresetInfo DeepCopy() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(PlayerFleetPresetInfo, (), (index, upkeep, name, formation, list))

class PlayerFleetPreset : public PlayerBaseRxInfo<PlayerFleetPreset, PlayerFleetPresetInfo> {
    friend class SingletonPlayer<PlayerFleetPreset>;
    PlayerFleetPreset() = default;

public:
    using Info = PlayerFleetPresetInfo;

    InfoPtr MakeInfo(const engine::json::Value& jv) const;
    std::vector<InfoPtr> MakeInfoList(const engine::json::Value& jv) const;
    bool ExistsFleetIdInAnyPreset(std::int64_t fleetId) const;
};

class PlayerFleetPresetInfoDto {
public:
    explicit PlayerFleetPresetInfoDto(std::shared_ptr<PlayerFleetPresetInfo> info);

    int GetIndex() const { return m_info->index; }
    const std::string& GetName() const { return m_info->name; }
    int GetImageId() const { return m_info->formation; }
    int GetFormationId() const { return m_info->formation; }
    bool IsReady(const PlayerEmpireInfo* empire) const;
    // The uid at a position 0..4; -1 outside them.
    std::int64_t GetFleetIdByIndex(int i) const;
    int GetFleetCount() const;
    const PlayerFleetPresetFleetList& GetFleetIdsArray() const { return m_info->list; }
    std::vector<std::int64_t> GetFleetIdsList() const { return m_info->GetFleets(); }
    // "[a,b,c,d,e]", the form the preset calls send.
    std::string GetFleetIdsJson() const;
    std::string GetEffectNote() const;
    // Totals over the listed fleets found in the fleet store.
    int GetShipCur() const;
    int GetShipMax() const;
    bool IsFullShip() const { return GetShipCur() >= GetShipMax(); }
    int GetUpkeep() const;
    std::optional<engine::Sprite> GetSpriteSmall() const;
    std::optional<engine::Sprite> GetSprite() const;

private:
    std::vector<std::shared_ptr<PlayerFleetInfo>> ListedFleets() const;

    std::shared_ptr<PlayerFleetPresetInfo> m_info;
    const FormationInfo* m_formation = nullptr;
};

// A preset badge: its picture, colour and the preset position it names.
struct PlayerFleetPresetBadge {
    std::optional<engine::Sprite> sprite;
    engine::Color color;
    int index = -1;
};

class PlayerFleetPresetUtil {
public:
    static constexpr const char* COLOR_NONE = "#808080";
    static constexpr const char* COLOR_READY = "#ffd857";

    static bool IsEqual(const PlayerFleetPresetInfo& a, const PlayerFleetPresetInfo& b);
    // (ready, toast text): a fleet without a hero stops the battle; a fleet without ships only warns;
    // more upkeep than the empire's power stops it.
    static std::pair<bool, std::string> CheckErrorBatteReadyWithFleets(const std::vector<std::int64_t>& fleetIds);
    static bool IsSomeFleetWithNoHero(const std::vector<std::int64_t>& fleetIds);
    static bool IsSomeFleetWithNoShip(const std::vector<std::int64_t>& fleetIds);
    static bool IsSomeFleetInFleetList(const std::vector<std::int64_t>& fleetIds);
    // Whether the summed per-ship power of the listed bodies exceeds the empire's `max_energy`.
    static bool IsOverPowerThanUserPower(const std::vector<std::int64_t>& fleetIds);
    static bool FIndFleetInPreset(const PlayerFleetPresetInfo* preset, const PlayerFleetInfo& fleet);
    // The common picture "icon_status_{0:D2}" of position n + 7.
    static std::string SlotToSpriteName(int n);
    static std::optional<engine::Sprite> SlotToSprite(int n);
    // The badge of the preset at `index` in the fleet detail.
    static PlayerFleetPresetBadge MemberOfPreset(const PlayerFleetInfo& fleet, int index);
    // The badge of a fleet cell: the battle preset when it holds the fleet, else the first that does.
    static PlayerFleetPresetBadge FindReadyPreset(const PlayerFleetInfo& fleet, int battleIndex);
};

// The formation catalogue: every formation of the formation table, unlocked when researched. Built once
// per process and not emptied at log-out.
struct PlayerFormationInfo : Model::BaseInfo {
    int id = 0;
    int group = 0;   // the formation family: the row's type
    bool unlocked = false;
    std::int64_t GetId() const override { return id; }
};

class PlayerFormation : public PlayerBaseRxInfo<PlayerFormation, PlayerFormationInfo> {
    friend class SingletonPlayer<PlayerFormation>;
    PlayerFormation();

public:
    using Info = PlayerFormationInfo;
    // The best unlocked formation of each family, families in catalogue order.
    std::vector<RxInfoPtr> GetUnlockedRxInfoList() const;
};

class PlayerFormationInfoDto {
public:
    explicit PlayerFormationInfoDto(std::shared_ptr<PlayerFormationInfo> info) : m_info(std::move(info)) {}
    std::optional<engine::Sprite> GetSpriteSmall() const;

private:
    std::shared_ptr<PlayerFormationInfo> m_info;
};

// The legacy fleet formation record of the formation query, which no screen sends.
struct PlayerFleetFormationRows {
    int id = 0;
    std::vector<int> row1, row2, row3;
};
BOOST_DESCRIBE_STRUCT(PlayerFleetFormationRows, (), (id, row1, row2, row3))
struct PlayerFleetFormationInfo {
    PlayerFleetFormationRows formation_info;
    PlayerFleetFormationRows formation_info_diff;
    std::vector<int> id_list;
};
BOOST_DESCRIBE_STRUCT(PlayerFleetFormationInfo, (), (formation_info, formation_info_diff, id_list))

class PlayerFleetFormation : public SingletonPlayer<PlayerFleetFormation> {
    friend class SingletonPlayer<PlayerFleetFormation>;
    PlayerFleetFormation() = default;

public:
    using Info = PlayerFleetFormationInfo;
    engine::ReactiveProperty<std::shared_ptr<Info>> RxInfo{std::make_shared<Info>()};

    void UpdateInfo(std::shared_ptr<Info> info) { RxInfo.SetValue(std::move(info)); }
    const PlayerFleetFormationRows* GetFormationInfo() const;
    const PlayerFleetFormationRows* GetFormationInfoDiff() const;
    const std::vector<int>* GetIdList() const;
};

// The reply of filling a preset's fleets with ships.
struct ResponsePresetCreateShipMaxEmpire {
    int a_point = 0, gold = 0, mineral = 0;
};
BOOST_DESCRIBE_STRUCT(ResponsePresetCreateShipMaxEmpire, (), (a_point, gold, mineral))
struct ResponsePresetCreateShipMax {
    ResponsePresetCreateShipMaxEmpire empire;
    std::vector<PlayerFleetInfo> fleet;
};
BOOST_DESCRIBE_STRUCT(ResponsePresetCreateShipMax, (), (empire, fleet))

namespace ResponsePreset {
using CreateShipMax = ResponsePresetCreateShipMax;
}

} // namespace Norvik::Player
