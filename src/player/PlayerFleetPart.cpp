/*
 * Fills the part catalogue from the four part tables, picks the best unlocked part of each family,
 * and reads or writes the part slots of one fleet record. Slot access meets in one lookup that
 * turns a kind and device number into a pointer to the record's field, so a write through it
 * changes the shared record itself. The family number stored when an entry is created is what both
 * the unlocked list and the search of the other device slots compare. Pictures and shown grades
 * are derived from the part id, with the technology store able to override the grade.
 */
#include "player/PlayerFleetPart.h"

#include "core/ResourceAtlas.h"
#include "data/ShipDeviceTable.h"
#include "data/ShipTables.h"
#include "player/PlayerBestOfGroup.h"
#include "player/PlayerFleet.h"
#include "player/PlayerScienceInfoDto.h"

#include <algorithm>

namespace Norvik::Player {

// Every entry starts locked, because `unlocked` defaults to false and nothing here sets it. Weapon
// rows get their family through WeaponDataTableDto, while the other three tables supply it
// directly as `type`.
PlayerFleetPart::PlayerFleetPart() {
    for (const auto* row : WeaponDataTable::Instance().GetInfoArray()) RxInfoList->Add(CreateRxInfo(row->id, WeaponDataTableDto(*row).GetGroup()));
    for (const auto* row : ShipEngineTable::Instance().GetInfoArray()) RxInfoList->Add(CreateRxInfo(row->id, row->type));
    for (const auto* row : ShipArmorTable::Instance().GetInfoArray()) RxInfoList->Add(CreateRxInfo(row->id, row->type));
    for (const auto* row : ShipDeviceTable::Instance().GetInfoArray()) RxInfoList->Add(CreateRxInfo(row->id, row->type));
}

// The kind is derived from the id alone, so the family is the one value the caller must work out
// from the table row.
PlayerFleetPart::RxInfoPtr PlayerFleetPart::CreateRxInfo(int id, int group) {
    auto info = std::make_shared<Info>();
    info->id = id;
    info->partKind = FleetPartKindUtil::ToKind(id);
    info->group = group;
    return std::make_shared<RxInfo>(std::move(info));
}

// Families in `exceptGroups` are dropped before the best part is picked, so such a family
// disappears whole instead of offering a lower grade. The id serves as the rank within a family.
std::vector<PlayerFleetPart::RxInfoPtr> PlayerFleetPart::GetUnlockedRxInfoListBy(FleetPartKind kind,
                                                                                 const std::vector<int>& exceptGroups) const {
    std::vector<RxInfoPtr> offered;
    for (int i = 0; i < Count(); ++i) {
        auto entry = GetRxInfoByIndex(i);
        // The conditional yields a temporary shared pointer, and binding it to a const reference
        // keeps it alive until the end of this pass.
        const auto& info = entry ? entry->Value() : nullptr;
        if (!info || info->partKind != kind || !info->unlocked) continue;
        if (std::find(exceptGroups.begin(), exceptGroups.end(), info->group) != exceptGroups.end()) continue;
        offered.push_back(entry);
    }
    return BestOfEachGroup(offered, [](const RxInfoPtr& e) { return e->Value()->group; }, [](const RxInfoPtr& e) { return e->Value()->id; });
}

// The kind is ignored; the entry is found by the id inside the record.
void PlayerFleetPart::UpdateInfo(FleetPartKind, InfoPtr info, bool forceNotify) { PlayerBaseRxInfo::UpdateInfo(std::move(info), forceNotify); }

// The pointer leads into the shared record, so it must not outlive it. `deviceNum` matters for
// devices only. Null means no record, a kind without a slot, or a device number outside 1..4.
int* PlayerFleetInfoPartDto::Slot(FleetPartKind kind, int deviceNum) const {
    if (!m_info) return nullptr;
    switch (kind) {
    case FleetPartKind::Weapon: return &m_info->weapon1;
    case FleetPartKind::Engine: return &m_info->engine;
    case FleetPartKind::Armor: return &m_info->armor;
    case FleetPartKind::Device:
        switch (deviceNum) {
        case 1: return &m_info->device1;
        case 2: return &m_info->device2;
        case 3: return &m_info->device3;
        case 4: return &m_info->device4;
        default: return nullptr;
        }
    default: return nullptr;
    }
}

// Without a matching slot nothing is written. The returned pointer is the same record, not a copy,
// and the part id is stored as given, with no check against the catalogue.
std::shared_ptr<PlayerFleetInfo> PlayerFleetInfoPartDto::SetId(int partId, FleetPartKind kind, int deviceNum) {
    if (int* slot = Slot(kind, deviceNum)) *slot = partId;
    return m_info;
}

// 0 stands both for an empty slot and for one that does not exist.
int PlayerFleetInfoPartDto::GetId(FleetPartKind kind, int deviceNum) const {
    const int* slot = Slot(kind, deviceNum);
    return slot ? *slot : 0;
}

int PlayerFleetInfoPartDto::GetGrade(FleetPartKind kind, int deviceNum) const {
    if (kind == FleetPartKind::Device && (deviceNum < 2 || deviceNum > 4)) deviceNum = 1;
    const int* slot = Slot(kind, deviceNum);
    // The last digit is the grade: a slot holding 2135 gives 5, an empty slot holding 0 gives 0,
    // and a missing slot or record gives 1.
    return slot ? *slot % 10 : 1;
}

int PlayerFleetInfoPartDto::GetLevel(FleetPartKind kind, int id) {
    // Generic because each table has its own row type; an id without a row has level 0.
    const auto levelIn = [id](const auto& table) {
        const auto* row = table.GetInfoById(id);
        return row ? row->lv : 0;
    };
    switch (kind) {
    case FleetPartKind::Weapon: return levelIn(WeaponDataTable::Instance());
    case FleetPartKind::Engine: return levelIn(ShipEngineTable::Instance());
    case FleetPartKind::Armor: return levelIn(ShipArmorTable::Instance());
    case FleetPartKind::Device: return levelIn(ShipDeviceTable::Instance());
    default: return 0;
    }
}

std::tuple<int, int, int> PlayerFleetInfoPartDto::GetData(FleetPartKind kind, int deviceNum) const {
    const int id = GetId(kind, deviceNum);
    return {id, GetGrade(kind, deviceNum), GetLevel(kind, id)};
}

std::vector<int> PlayerFleetInfoPartDto::GetGroupsInOtherSlot(FleetPartKind kind, int deviceNum) const {
    std::vector<int> groups;
    if (kind != FleetPartKind::Device || !m_info) return groups;
    auto& catalogue = PlayerFleetPart::Instance();
    // With `deviceNum` 2 this reads slots 1, 3 and 4; a number outside 1..4 skips none and reads
    // all four.
    for (int num = 1; num <= 4; ++num) {
        if (num == deviceNum) continue;
        // Slot cannot return null here, since the record was checked above and `num` stays within
        // 1..4.
        const int id = *Slot(FleetPartKind::Device, num);
        if (id <= 0) continue;
        if (auto part = catalogue.GetInfoById(id)) groups.push_back(part->group);
    }
    return groups;
}

bool PlayerFleetInfoPartDto::IsEquipped(FleetPartKind kind, int deviceNum) const {
    const int* slot = Slot(kind, deviceNum);
    return slot && *slot > 0;
}

bool PlayerFleetInfoPartDto::IsEquipped(int partId, int deviceNum) const {
    // Ids of 0 or less are refused first, as 0 would otherwise match an empty slot.
    if (partId <= 0 || !m_info) return false;
    if (partId == m_info->weapon1 || partId == m_info->armor || partId == m_info->engine) return true;
    const int* slot = Slot(FleetPartKind::Device, deviceNum);
    return slot && *slot == partId;
}

bool PlayerFleetInfoPartDto::IsEquippedAny(int partId) const {
    if (partId <= 0 || !m_info) return false;
    const auto& f = *m_info;
    return partId == f.weapon1 || partId == f.armor || partId == f.engine || partId == f.device1 || partId == f.device2 ||
           partId == f.device3 || partId == f.device4;
}

// Device slots are not asked for, so a fleet without devices passes.
bool PlayerFleetInfoPartDto::IsEquippedMinimal() const {
    return m_info && m_info->body_type > 0 && m_info->weapon1 > 0 && m_info->armor > 0 && m_info->engine > 0;
}

std::tuple<std::optional<std::string>, std::optional<std::string>, int> PlayerFleetPartInfoDto::GetData() const {
    const int id = m_info->id;
    switch (m_info->partKind) {
    case FleetPartKind::Weapon:
        if (const auto* row = WeaponDataTable::Instance().GetInfoById(id)) return {row->name, row->GetMainAbilityString(), row->lv};
        break;
    case FleetPartKind::Engine:
        if (const auto* row = ShipEngineTable::Instance().GetInfoById(id)) return {row->name, row->desc, row->lv};
        break;
    case FleetPartKind::Armor:
        if (const auto* row = ShipArmorTable::Instance().GetInfoById(id)) return {row->name, row->desc, row->lv};
        break;
    case FleetPartKind::Device:
        if (const auto* row = ShipDeviceTable::Instance().GetInfoById(id)) return {row->name, row->desc, row->lv};
        break;
    default: break;
    }
    return {std::nullopt, std::nullopt, 0};
}

std::optional<engine::Sprite> PlayerFleetPartInfoDto::GetSprite() const {
    // An id of 0 or less comes back with image id 0 and so has no picture.
    const auto [id, imageId, grade] = PlayerFleetPartUtil::GetResIds(m_info->id, m_info->id % 10);
    auto* atlas = ResourceAtlas::Instance();
    if (imageId <= 0 || !atlas) return std::nullopt;
    return atlas->GetTechEquipment(imageId);
}

std::optional<engine::Sprite> PlayerFleetPartInfoDto::GetSpriteGrade() const {
    const auto [id, imageId, grade] = PlayerFleetPartUtil::GetResIds(m_info->id, m_info->id % 10);
    auto* atlas = ResourceAtlas::Instance();
    if (grade <= 0 || !atlas) return std::nullopt;
    return atlas->GetFleetPartGrade(grade);
}

std::tuple<int, int, int> PlayerFleetPartUtil::GetResIds(int partId, int grade) {
    if (auto tech = PlayerScienceTechnology::Instance().GetInfoOrNull(partId)) {
        // A technology record replaces the grade passed in, and one that shows no grade sets it to
        // 0, which hides the grade picture.
        const auto [show, tier] = PlayerScienceTechInfoDto(tech).GetGrade();
        grade = show ? tier : 0;
    }
    static constexpr int kOwnPicture[] = {2136, 2236, 2336, 2436, 3401, 3501, 3601, 3701, 4301, 4401, 4501, 4601, 4701};
    // Checked after the technology lookup, so these parts report grade 0 whatever was researched:
    // 2136 gives (2136, 2136, 0).
    if (std::find(std::begin(kOwnPicture), std::end(kOwnPicture), partId) != std::end(kOwnPicture)) return {partId, partId, 0};
    // Integer division drops the grade digit and 1 is put back: 2135 becomes 213, then 2130, then
    // image 2131.
    if (partId > 0) return {partId, partId / 10 * 10 + 1, grade};
    return {partId, 0, grade};
}

} // namespace Norvik::Player
