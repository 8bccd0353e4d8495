#pragma once
// The ship part catalogue: every weapon, engine, armor and device of the part tables once, each unlocked
// when the empire has researched the technology of the same id. Built once per process from the tables
// and never emptied at log-out. Beside it the view over the part slots of one fleet record, the view over
// one catalogue entry and the picture rules of parts.
#include "core/GameKindUtil.h"
#include "player/PlayerBaseRxInfo.h"

#include "engine/ui/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Norvik::Player {

struct PlayerFleetInfo;

struct PlayerFleetPartInfo : Model::BaseInfo {
    int id = 0;
    FleetPartKind partKind = FleetPartKind::None;
    int group = 0;   // the part family: type1 x 100 + type2 of a weapon, the row's type otherwise
    bool unlocked = false;

    std::int64_t GetId() const override { return id; }
};

class PlayerFleetPart : public PlayerBaseRxInfo<PlayerFleetPart, PlayerFleetPartInfo> {
    friend class SingletonPlayer<PlayerFleetPart>;
    PlayerFleetPart();

public:
    using Info = PlayerFleetPartInfo;

    static RxInfoPtr CreateRxInfo(int id, int group);
    // The best unlocked part of each family of the kind, families listed in `exceptGroups` left out;
    // families in catalogue order.
    std::vector<RxInfoPtr> GetUnlockedRxInfoListBy(FleetPartKind kind, const std::vector<int>& exceptGroups) const;
    InfoPtr GetInfoById(std::int64_t id) const { return GetInfoOrNull(id); }
    // Puts the record into the entry of its id; nothing when absent.
    void UpdateInfo(FleetPartKind kind, InfoPtr info, bool forceNotify);
    using PlayerBaseRxInfo::UpdateInfo;
};

// The part slots of one fleet record; `SetId` writes into that record.
class PlayerFleetInfoPartDto {
public:
    explicit PlayerFleetInfoPartDto(std::shared_ptr<PlayerFleetInfo> info) : m_info(std::move(info)) {}

    std::shared_ptr<PlayerFleetInfo> SetId(int partId, FleetPartKind kind, int deviceNum);
    int GetId(FleetPartKind kind, int deviceNum) const;
    // The slot's grade (id mod 10); device numbers other than 2..4 read the first device; 1 for None.
    int GetGrade(FleetPartKind kind, int deviceNum) const;
    static int GetLevel(FleetPartKind kind, int id);
    // (part id, grade, level) of the slot.
    std::tuple<int, int, int> GetData(FleetPartKind kind, int deviceNum) const;
    // The families fitted in the other three device slots (devices only).
    std::vector<int> GetGroupsInOtherSlot(FleetPartKind kind, int deviceNum) const;
    bool IsEquipped(FleetPartKind kind, int deviceNum) const;
    bool IsEquipped(int partId, int deviceNum) const;
    bool IsEquippedAny(int partId) const;
    // Body, weapon, armor and engine are fitted: enough to build the fleet.
    bool IsEquippedMinimal() const;

private:
    int* Slot(FleetPartKind kind, int deviceNum) const;
    std::shared_ptr<PlayerFleetInfo> m_info;
};

// One catalogue entry with its table row and pictures.
class PlayerFleetPartInfoDto {
public:
    explicit PlayerFleetPartInfoDto(std::shared_ptr<PlayerFleetPartInfo> info) : m_info(std::move(info)) {}

    int GetId() const { return m_info->id; }
    int GetResId() const { return m_info->id; }
    int GetGrade() const { return m_info->id % 10; }
    // (name, text, level) from the part's table row; (none, none, 0) without one.
    std::tuple<std::optional<std::string>, std::optional<std::string>, int> GetData() const;
    std::optional<engine::Sprite> GetSprite() const;
    std::optional<engine::Sprite> GetSpriteGrade() const;

private:
    std::shared_ptr<PlayerFleetPartInfo> m_info;
};

class PlayerFleetPartUtil {
public:
    // (part id, image id, shown grade): a researched technology of the id decides the grade; every grade
    // of a part shares the picture of its grade 1, except the parts with their own picture.
    static std::tuple<int, int, int> GetResIds(int partId, int grade);
};

} // namespace Norvik::Player
