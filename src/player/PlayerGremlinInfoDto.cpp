/*
 * Works out what the gremlin screens show: the forecast for an incubation recipe, its clock, and
 * one gremlin's options with their pendant bonus. The forecast adds up a row of points per part
 * when it is made, so its grades stay fixed if the recipe changes later, while its level text and
 * type are worked out on each call. Pendants and heroes are found in their own stores through the
 * gremlin's uid and `assign_id`.
 */
#include "player/PlayerGremlinInfoDto.h"

#include "data/ItemTables.h"
#include "player/PlayerHero.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerPendant.h"
#include "player/PlayerPendantUtil.h"
#include "player/PlayerSelect.h"

#include "engine/text/Format.h"

#include <cmath>

namespace Norvik::Player {

namespace {

bool InRanges(std::int64_t id, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto& [low, high] : ranges) {
        if (id >= low && id <= high) return true;
    }
    return false;
}

// The level of a part item as the inventory holds it: every inventory record is made from its item row
// and takes the row's level, and an id without a row counts as not held.
int PartLevel(std::int64_t itemId) {
    const ItemInfo* row = ItemTable::Instance().GetInfoById(itemId);
    return row ? row->level : 0;
}

std::string Effect(int gremlinDataId) { return PlayerGremlinUtil::MainOptionEffectDesc(gremlinDataId); }

} // namespace

bool PlayerGremlinHatchDto::HaveAllParts() const {
    return m_info->LocalHatchEggId() > 0 && m_info->LocalHatchTonicId() > 0 && m_info->LocalHatchTubeId() > 0;
}

bool PlayerGremlinHatchDto::HaveAnyParts() const {
    return m_info->LocalHatchEggId() > 0 || m_info->LocalHatchTonicId() > 0 || m_info->LocalHatchTubeId() > 0;
}

PlayerGremlinHatchPredict::PlayerGremlinHatchPredict(std::shared_ptr<PlayerGremlinInfo> info) : m_info(std::move(info)) {
    PredictGrade();
}

// The tens digit picks the row: 1123 % 100 is 23, and 23 / 10 is 2, so the part is superior. An
// empty part (id 0) gets a row of zeros and adds nothing to the totals.
PlayerGremlinHatchPredict::PartsGrade PlayerGremlinHatchPredict::RarityOf(std::int64_t itemId) {
    switch (itemId % 100 / 10) {
    case 1: return m_normal;
    case 2: return m_superior;
    case 3: return m_rare;
    default: return {};
    }
}

// Both ends of a range count, so 1137 is a battle tube and 1138 is not. `GetMainOptionDesc` splits
// up these same ranges; change both together, or the type and the options shown will disagree.
bool PlayerGremlinHatchPredict::IsBattleTube(std::int64_t tubeId) {
    return InRanges(tubeId, {{1111, 1137}, {1211, 1237}, {1411, 1437}, {1511, 1537}, {1611, 1637}, {1711, 1737}, {1811, 1837}});
}

void PlayerGremlinHatchPredict::PredictGrade() {
    m_totals = {};
    if (m_info) {
        for (std::int64_t part : m_info->used_item.ids) {
            const PartsGrade row = RarityOf(part);
            m_totals.S += row.S;
            m_totals.A += row.A;
            m_totals.B += row.B;
            m_totals.C += row.C;
        }
    }
    // The maximum is the best grade with any points; the minimum is the grade at which the points,
    // added from S downwards, reach 100. Three rare parts total S 18 and A 84, so the range is A
    // to S (18 + 84 = 102). Three normal parts total 0, 3 and 27 for S, A and B, which gives C to
    // A. Without parts both are C.
    const PartsGrade& t = m_totals;
    m_maxGrade = t.S > 0 ? "S" : t.A > 0 ? "A" : t.B > 0 ? "B" : "C";
    m_minGrade = t.S >= 100 ? "S" : t.S + t.A >= 100 ? "A" : t.S + t.A + t.B >= 100 ? "B" : "C";
}

std::string PlayerGremlinHatchPredict::GetLevelDesc() const {
    int sum = 0;
    if (m_info) {
        for (std::int64_t part : m_info->used_item.ids) sum += PartLevel(part);
    }
    // The scaling is single precision, then rounded with halves away from zero.
    const float scaled = static_cast<float>(sum) * 0.75f;
    // Levels 10, 10 and 15 add up to 35, which scales to 26.25 and rounds to 26; with a maximum
    // grade of S the text is "26~51".
    const int low = static_cast<int>(std::lround(static_cast<double>(scaled)));
    int spread = 10;
    if (m_maxGrade == "S") spread = 25;
    else if (m_maxGrade == "A") spread = 20;
    else if (m_maxGrade == "B") spread = 15;
    return engine::text::Format("{0}~{1}", low, low + spread);
}

GremlinTypeKind PlayerGremlinHatchPredict::GremlinType() const {
    return m_info && IsBattleTube(m_info->LocalHatchTubeId()) ? GremlinTypeKind::Battle : GremlinTypeKind::Support;
}

// The tube comes from the recipe selected in `PlayerSelect`, not from the record held here.
// Without a selection it is 0 and falls through to the three support effects.
std::string PlayerGremlinHatchPredict::GetMainOptionDesc() const {
    const auto& hatch = PlayerSelect::Instance().GremlinHatch.Value();
    const std::int64_t tube = hatch ? hatch->LocalHatchTubeId() : 0;
    if (InRanges(tube, {{1111, 1137}, {1211, 1237}, {1811, 1837}})) return Effect(22) + "+" + Effect(23) + "+" + Effect(24);
    if (InRanges(tube, {{1411, 1437}})) return Effect(22);
    if (InRanges(tube, {{1511, 1537}})) return Effect(23);
    if (InRanges(tube, {{1611, 1637}, {1711, 1737}})) return Effect(24);
    return Effect(13) + "+" + Effect(14) + "+" + Effect(11);
}

PlayerGremlinHatchTime::PlayerGremlinHatchTime(std::shared_ptr<PlayerGremlinInfo> info) : m_info(std::move(info)) {
    // The division drops part seconds: 999 ms shows as 0, though `IsCompleted` stays false until
    // the record itself reaches 0. The seconds are a snapshot, so a running countdown needs a new
    // object.
    const std::int64_t remain = m_info->remain_time;
    m_leftSec = remain < 0 ? 0.0f : static_cast<float>(remain / 1000);
}

bool PlayerGremlinHatchTime::IsRunning() const { return m_info->status == PlayerGremlinStatus::Incubation; }

bool PlayerGremlinInfoDto::IsAlertNewArrival() const { return PlayerAlertGremlinOwn::Instance().IsOn(m_info->uid); }

// The link is read from the pendant's side: its assign id is the gremlin's uid.
bool PlayerGremlinInfoDto::IsEquipPendant() const {
    return PlayerPendant::Instance().GetInfoByAssignId(m_info->uid) != nullptr;
}

std::optional<engine::Sprite> PlayerGremlinInfoDto::GetPendantImage() const {
    auto pendant = PlayerPendant::Instance().GetInfoByAssignId(m_info->uid);
    if (!pendant) return std::nullopt;
    return PlayerPendantUtil::GetSprite(pendant->grade, pendant->main_type);
}

std::pair<bool, int> PlayerGremlinInfoDto::GetHeroImageId() const {
    auto hero = PlayerHero::Instance().GetInfoOrNull(m_info->assign_id);
    if (!hero) return {false, 0};
    return {true, PlayerHeroInfoDto(hero).GetImageId()};
}

std::pair<int, int> PlayerGremlinInfoDto::Option(int n) const {
    switch (n) {
    case 1: return {m_info->option_type1, m_info->option_val1};
    case 2: return {m_info->option_type2, m_info->option_val2};
    case 3: return {m_info->option_type3, m_info->option_val3};
    case 4: return {m_info->option_type4, m_info->option_val4};
    default: return {0, 0};
    }
}

bool PlayerGremlinInfoDto::GetOptionVsibile(int n) const {
    if (n < 1 || n > 4) return false;
    return Option(n).first > 0;
}

int PlayerGremlinInfoDto::GetTypeByPendant(int optionType) const {
    auto pendant = PlayerPendant::Instance().GetInfoByGremlin(m_info->uid, optionType);
    return pendant ? pendant->main_value : 0;
}

PlayerGremlinInfoDto::OptionData PlayerGremlinInfoDto::GetOptionData(int n) const {
    if (n < 1 || n > 4) return {false, std::string(), 0, 0, 0, 0};
    const auto [type, value] = Option(n);
    // Option 1 is looked up in the gremlin-data table and options 2 to 4 in the option table, so
    // text and image must use the same branch. A value of 12 with a pendant bonus of 3 ends the
    // tuple with 15, 12, 3.
    const bool main = n == 1;
    std::string text = main ? PlayerGremlinUtil::MainOptionEffectDesc(type) : PlayerGremlinUtil::SubOptionEffectDesc(type);
    const int image = main ? PlayerGremlinUtil::MainOptionTypeToImageId(type) : PlayerGremlinUtil::SubOptionTypeToImageId(type);
    const int bonus = GetTypeByPendant(type);
    return {GetOptionVsibile(n), std::move(text), image, value + bonus, value, bonus};
}

} // namespace Norvik::Player
