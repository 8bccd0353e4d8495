/*
 * Reads and writes the five fleet positions of a preset, totals the fleets they name, decides
 * whether a line-up may go to battle and picks its badges. Presets hold only fleet uids, so totals
 * and checks look each one up in the fleet store and pass over positions of 0 or less. The empire
 * record supplies the power limit and the slot marked ready. The formation catalogue is filled
 * from its table on construction and later filtered to the best unlocked entry of each family.
 */
#include "player/PlayerFleetPreset.h"

#include "core/Helper.h"
#include "core/ResourceAtlas.h"
#include "data/InfoTermTable.h"
#include "data/ShipFormationTable.h"
#include "data/ShipTables.h"
#include "player/PlayerBestOfGroup.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleetInfoDto.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerRecordJson.h"

#include "engine/text/Format.h"

#include <algorithm>
#include <cmath>

namespace Norvik::Player {

namespace {

bool Holds(const PlayerFleetPresetFleetList& list, std::int64_t uid) { return std::find(list.begin(), list.end(), uid) != list.end(); }

// Accepts the forms a uid may take in JSON: 12, 12.0 and "12" all read as 12. A fraction such as
// 12.5, an unsigned value above INT64_MAX or text that does not parse becomes -1, the same as an
// empty position.
std::int64_t ReadFleetId(const engine::json::Value& e) {
    if (const auto* i = e.if_int64()) return *i;
    if (const auto* u = e.if_uint64()) return *u <= static_cast<std::uint64_t>(INT64_MAX) ? static_cast<std::int64_t>(*u) : -1;
    if (const auto* d = e.if_double()) return std::trunc(*d) == *d ? static_cast<std::int64_t>(*d) : -1;
    if (const auto* s = e.if_string()) return engine::json::ParseInt64Text(*s).value_or(-1);
    return PlayerFleetPresetFleetList::EMPTY;
}

// The pointer is borrowed from the empire store, so use it at once and do not keep it. Null means
// there is no store or no record.
const PlayerEmpireInfo* EmpireRecord() {
    auto* empire = PlayerEmpire::Instance();
    return empire ? empire->GetInfo().get() : nullptr;
}

} // namespace

// The list is built aside and assigned at the end, so a value that is not an array fails and
// leaves `out` untouched. A bad entry does not fail the read: [7, null] gives 7 followed by four
// times -1.
bool JsonRead(const engine::json::Value& jv, PlayerFleetPresetFleetList& out) {
    const auto* arr = jv.if_array();
    if (!arr) return false;
    PlayerFleetPresetFleetList list;
    for (std::size_t i = 0; i < list.size() && i < arr->size(); ++i) list[i] = ReadFleetId((*arr)[i]);
    out = list;
    return true;
}

// Empty positions are written as -1 too, so each fleet keeps its position when the list is read
// back.
engine::json::Value JsonWrite(const PlayerFleetPresetFleetList& v) {
    engine::json::Array arr;
    for (auto id : v) arr.emplace_back(id);
    return arr;
}

// The position becomes a hole; later fleets do not move up, since the position is part of the
// line-up.
void PlayerFleetPresetInfo::ClearFleet(std::int64_t uid) {
    for (auto& id : list) {
        if (id == uid) id = PlayerFleetPresetFleetList::EMPTY;
    }
}

PlayerFleetPreset::InfoPtr PlayerFleetPreset::MakeInfo(const engine::json::Value& jv) const {
    return MakeRecord<Info>(jsonWriter, jv, "preset");
}

std::vector<PlayerFleetPreset::InfoPtr> PlayerFleetPreset::MakeInfoList(const engine::json::Value& jv) const {
    return MakeRecordList<Info>(jsonWriter, jv, "preset");
}

// Pass a real uid: the comparison is on raw values, so -1 would be found in any preset with an
// empty position.
bool PlayerFleetPreset::ExistsFleetIdInAnyPreset(std::int64_t fleetId) const {
    for (const auto& info : GetInfoList()) {
        if (Holds(info->list, fleetId)) return true;
    }
    return false;
}

PlayerFleetPresetInfoDto::PlayerFleetPresetInfoDto(std::shared_ptr<PlayerFleetPresetInfo> info) : m_info(std::move(info)) {
    // Reads `m_info` because the parameter has already been moved from. The row is looked up once,
    // so the effect note stays with this formation even if the record's formation changes later,
    // while the pictures follow the record.
    m_formation = ShipFormationTable::Instance().GetInfoById(m_info->formation);
}

bool PlayerFleetPresetInfoDto::IsReady(const PlayerEmpireInfo* empire) const { return empire && empire->preset_slot == m_info->index; }

std::int64_t PlayerFleetPresetInfoDto::GetFleetIdByIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(m_info->list.size())) return PlayerFleetPresetFleetList::EMPTY;
    return m_info->list[static_cast<std::size_t>(i)];
}

// Counts filled positions without asking the fleet store, so the result can exceed the number of
// fleets in the totals.
int PlayerFleetPresetInfoDto::GetFleetCount() const {
    return static_cast<int>(std::count_if(m_info->list.begin(), m_info->list.end(), [](std::int64_t id) { return id > 0; }));
}

std::string PlayerFleetPresetInfoDto::GetFleetIdsJson() const { return Helper::ToJsonArray(m_info->GetFleets()); }

std::string PlayerFleetPresetInfoDto::GetEffectNote() const {
    if (!m_formation) return {};
    return m_formation->desc_spec1 + "\n" + m_formation->desc_spec2;
}

// The three totals below share this list, so they cover the same fleets: uids missing from the
// store are dropped. With none found both ship totals are 0, which IsFullShip counts as full.
std::vector<std::shared_ptr<PlayerFleetInfo>> PlayerFleetPresetInfoDto::ListedFleets() const {
    std::vector<std::shared_ptr<PlayerFleetInfo>> fleets;
    auto& store = PlayerFleet::Instance();
    for (auto id : m_info->list) {
        if (id <= 0) continue;
        if (auto fleet = store.GetInfoOrNull(id)) fleets.push_back(std::move(fleet));
    }
    return fleets;
}

int PlayerFleetPresetInfoDto::GetShipCur() const {
    int sum = 0;
    for (const auto& fleet : ListedFleets()) sum += fleet->number;
    return sum;
}

int PlayerFleetPresetInfoDto::GetShipMax() const {
    int sum = 0;
    for (const auto& fleet : ListedFleets()) sum += fleet->max_output;
    return sum;
}

// Summed from the live fleets, not taken from the preset's own `upkeep` field.
int PlayerFleetPresetInfoDto::GetUpkeep() const {
    int sum = 0;
    for (const auto& fleet : ListedFleets()) sum += PlayerFleetInfoDto(fleet).GetUpkeep();
    return sum;
}

std::optional<engine::Sprite> PlayerFleetPresetInfoDto::GetSpriteSmall() const {
    return PlayerScienceUtil::LoadTechFormationSpriteSmall(m_info->formation);
}

std::optional<engine::Sprite> PlayerFleetPresetInfoDto::GetSprite() const {
    return PlayerScienceUtil::LoadTechFormationSprite(m_info->formation).first;
}

// Name, index and upkeep are left out, and position counts: the same fleets in another order are
// not equal.
bool PlayerFleetPresetUtil::IsEqual(const PlayerFleetPresetInfo& a, const PlayerFleetPresetInfo& b) {
    return a.formation == b.formation && a.list == b.list;
}

// The first check that hits decides, so one text at most is returned. The text can be filled while
// the flag is true, so a caller has to look at both.
std::pair<bool, std::string> PlayerFleetPresetUtil::CheckErrorBatteReadyWithFleets(const std::vector<std::int64_t>& fleetIds) {
    if (IsSomeFleetWithNoHero(fleetIds)) return {false, InfoTermTable::GetValue("toast_fleet_no_hero")};
    if (IsSomeFleetWithNoShip(fleetIds)) return {true, InfoTermTable::GetValue("toast_fleet_no_ship")};
    if (IsOverPowerThanUserPower(fleetIds)) return {false, InfoTermTable::GetValue("toast_power_notenough")};
    return {true, {}};
}

bool PlayerFleetPresetUtil::IsSomeFleetWithNoHero(const std::vector<std::int64_t>& fleetIds) {
    return std::any_of(fleetIds.begin(), fleetIds.end(), [](std::int64_t id) { return id > 0 && !PlayerFleet::HasCommander(id); });
}

bool PlayerFleetPresetUtil::IsSomeFleetWithNoShip(const std::vector<std::int64_t>& fleetIds) {
    auto& store = PlayerFleet::Instance();
    return std::any_of(fleetIds.begin(), fleetIds.end(), [&](std::int64_t id) {
        if (id <= 0) return false;
        auto fleet = store.GetInfoOrNull(id);
        // A uid missing from the store does not count as a fleet without ships.
        return fleet && fleet->number <= 0;
    });
}

bool PlayerFleetPresetUtil::IsSomeFleetInFleetList(const std::vector<std::int64_t>& fleetIds) {
    auto& store = PlayerFleet::Instance();
    return std::any_of(fleetIds.begin(), fleetIds.end(), [&](std::int64_t id) {
        if (id <= 0) return false;
        auto fleet = store.GetInfoOrNull(id);
        // Being in the store is not enough; the fleet needs at least one ship.
        return fleet && fleet->number > 0;
    });
}

bool PlayerFleetPresetUtil::IsOverPowerThanUserPower(const std::vector<std::int64_t>& fleetIds) {
    const PlayerEmpireInfo* empire = EmpireRecord();
    // Without an empire record the limit is unknown, and the line-up counts as over it.
    if (!empire) return true;
    auto& store = PlayerFleet::Instance();
    std::int64_t power = 0;
    for (auto id : fleetIds) {
        if (id <= 0) continue;
        if (auto fleet = store.GetInfoOrNull(id)) power += PlayerFleetInfoDto(fleet).GetEnergy();
    }
    // Reaching the limit exactly is allowed: bodies of 30 and 40 pass against 70 and fail against
    // 69.
    return power > empire->max_energy;
}

bool PlayerFleetPresetUtil::FIndFleetInPreset(const PlayerFleetPresetInfo* preset, const PlayerFleetInfo& fleet) {
    return preset && Holds(preset->list, fleet.uid);
}

// D2 pads to two digits: n = 1 gives icon_status_08, n = 3 gives icon_status_10.
std::string PlayerFleetPresetUtil::SlotToSpriteName(int n) { return engine::text::Format("icon_status_{0:D2}", n + 7); }

std::optional<engine::Sprite> PlayerFleetPresetUtil::SlotToSprite(int n) {
    return ResourceAtlas::FindCommon(SlotToSpriteName(n));
}

// The picture and index are those of the preset asked for in every case, and only the colour tells
// the state: grey when the preset is absent or lacks the fleet, the ready colour when it is the
// empire's ready slot, white otherwise.
PlayerFleetPresetBadge PlayerFleetPresetUtil::MemberOfPreset(const PlayerFleetInfo& fleet, int index) {
    const auto grey = HelperColor::Make(COLOR_NONE, 1.0f);
    auto preset = PlayerFleetPreset::Instance().GetInfoOrNullByIndex(index);
    if (!preset || !Holds(preset->list, fleet.uid)) return {SlotToSprite(index), grey, index};
    const PlayerEmpireInfo* empire = EmpireRecord();
    if (empire && empire->preset_slot == index) return {SlotToSprite(index), HelperColor::Make(COLOR_READY, 1.0f), index};
    return {SlotToSprite(index), engine::Color::White(), index};
}

PlayerFleetPresetBadge PlayerFleetPresetUtil::FindReadyPreset(const PlayerFleetInfo& fleet, int battleIndex) {
    const auto grey = HelperColor::Make(COLOR_NONE, 1.0f);
    auto& store = PlayerFleetPreset::Instance();
    auto battle = store.GetInfoOrNullByIndex(battleIndex);
    // Without the battle preset no other preset is searched, and the badge has no picture and
    // index -1.
    if (!battle) return {std::nullopt, grey, -1};
    // Tested before the loop so that a fleet listed in several presets shows the battle one. The
    // ready colour follows `battleIndex` here, not the empire's `preset_slot`.
    if (Holds(battle->list, fleet.uid)) return {SlotToSprite(battleIndex), HelperColor::Make(COLOR_READY, 1.0f), battleIndex};
    for (const auto& preset : store.GetInfoList()) {
        if (Holds(preset->list, fleet.uid)) return {SlotToSprite(preset->index), engine::Color::White(), preset->index};
    }
    return {std::nullopt, grey, -1};
}

// Entries start locked, as `unlocked` keeps its default of false.
PlayerFormation::PlayerFormation() {
    const auto& table = ShipFormationTable::Instance();
    for (int i = 0; i < table.CountOfInfo(); ++i) {
        const auto* row = table.GetInfoByIndex(i);
        auto info = std::make_shared<Info>();
        info->id = row->id;
        info->group = row->type;
        AddInfo(std::move(info));
    }
}

std::vector<PlayerFormation::RxInfoPtr> PlayerFormation::GetUnlockedRxInfoList() const {
    std::vector<RxInfoPtr> unlocked;
    for (int i = 0; i < Count(); ++i) {
        auto entry = GetRxInfoByIndex(i);
        if (entry && entry->Value() && entry->Value()->unlocked) unlocked.push_back(entry);
    }
    // The formation type is the family and the id is the rank within it, as in the part catalogue.
    return BestOfEachGroup(unlocked, [](const RxInfoPtr& e) { return e->Value()->group; }, [](const RxInfoPtr& e) { return e->Value()->id; });
}

std::optional<engine::Sprite> PlayerFormationInfoDto::GetSpriteSmall() const {
    return PlayerScienceUtil::LoadTechFormationSpriteSmall(m_info->id);
}

// The pointer leads into the record held by `RxInfo`, so fetch it again after UpdateInfo replaces
// that record. The property starts with a default record, so null comes back only once a null one
// has been set.
const PlayerFleetFormationRows* PlayerFleetFormation::GetFormationInfo() const {
    return RxInfo.Value() ? &RxInfo.Value()->formation_info : nullptr;
}
const PlayerFleetFormationRows* PlayerFleetFormation::GetFormationInfoDiff() const {
    return RxInfo.Value() ? &RxInfo.Value()->formation_info_diff : nullptr;
}
const std::vector<int>* PlayerFleetFormation::GetIdList() const { return RxInfo.Value() ? &RxInfo.Value()->id_list : nullptr; }

} // namespace Norvik::Player
