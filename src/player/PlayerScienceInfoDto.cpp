/*
 * Joins live science records with their table rows and sprites for display, and derives the
 * building bonuses from them. Each view looks up its rows once, in its constructor, and shares
 * ownership of the record, which must not be null. Record fields such as level and state are
 * therefore read live, while row-based texts and values stay those of construction. Missing rows
 * or a missing atlas yield empty strings, zeros or no sprite.
 */
#include "player/PlayerScienceInfoDto.h"

#include "core/ResourceAtlas.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerImageUtil.h"

#include "engine/text/Format.h"

#include <cstdint>

namespace Norvik::Player {

namespace {
ResourceAtlas* Atlas() { return ResourceAtlas::Instance(); }
} // namespace

PlayerScienceReinforceInfoDto::PlayerScienceReinforceInfoDto(std::shared_ptr<PlayerScienceReinforceInfo> info)
    : m_info(std::move(info)) {
    const auto& table = TechReinforceTable::Instance();
    // The levels of a chain are consecutive row ids: research id 100 at level 3 reads rows 103 and
    // 104. After a level change a new view is needed, since these pointers do not follow the
    // record.
    m_curRow = table.GetInfoById(m_info->GetIdWithLevel());
    m_nextRow = table.GetInfoById(m_info->GetIdWithLevel() + 1);
}

int PlayerScienceReinforceInfoDto::GetGrade() const { return m_curRow ? m_curRow->grade : 0; }
std::string PlayerScienceReinforceInfoDto::GetSubTitle() const { return m_curRow ? m_curRow->name_sub : std::string(); }
int PlayerScienceReinforceInfoDto::GetEffectValue1() const { return m_curRow ? m_curRow->effect_value1 : 0; }

double PlayerScienceReinforceInfoDto::GetEffectValue() const {
    // Multiplying as unsigned makes an overflow wrap, where a signed overflow would be undefined;
    // the result is then read back as signed. Level 5 with a row value of 3 gives 15, which
    // GetEffectFactor turns into 0.15.
    const auto product = static_cast<std::uint32_t>(m_info->level) * static_cast<std::uint32_t>(GetEffectValue1());
    return static_cast<double>(static_cast<std::int32_t>(product));
}

std::string PlayerScienceReinforceInfoDto::GetEffectTitle() const {
    if (!m_curRow) return {};
    return engine::text::Format("{0} {1}", m_curRow->effect_icon_name, m_curRow->desc_effect);
}
std::string PlayerScienceReinforceInfoDto::GetEffectNextTitle() const {
    if (!m_nextRow) return {};
    return engine::text::Format("{0} {1}", m_nextRow->effect_icon_name, m_nextRow->desc_effect);
}
std::string PlayerScienceReinforceInfoDto::GetEffectNextIconName() const { return m_nextRow ? m_nextRow->effect_icon_name : std::string(); }
std::string PlayerScienceReinforceInfoDto::GetEffectNextDesc() const { return m_nextRow ? m_nextRow->desc_effect : std::string(); }
int PlayerScienceReinforceInfoDto::GetAP_Required() const { return m_curRow ? m_curRow->point : 0; }
int PlayerScienceReinforceInfoDto::GetRP_Required() const { return m_curRow ? m_curRow->point_required : 0; }

std::optional<engine::Sprite> PlayerScienceReinforceInfoDto::GetSprite() const {
    auto* atlas = Atlas();
    // Keyed by the chain's id and not by the level's row, which is why the current and next effect
    // can share this picture.
    return atlas ? atlas->GetScienceReinforce(m_info->research_id) : std::nullopt;
}

PlayerScienceTechInfoDto::PlayerScienceTechInfoDto(std::shared_ptr<PlayerScienceTechnologyInfo> info) : m_info(std::move(info)) {
    m_row = TechResearchTable::Instance().GetInfoById(m_info->item_id);
}

std::pair<bool, int> PlayerScienceTechInfoDto::GetGrade() const {
    const int tier = m_info->image_tier;
    // Must come before the last test: both ids are in the first-node list and would otherwise be
    // hidden. So 1101 gives (true, 1) but 2101 gives (false, 1). The tier is filled in even when
    // it is not to be shown.
    if (m_info->item_id == 1101 || m_info->item_id == 5001) return {true, tier};
    if (m_info->kind == ScienceTechnologyKind::Fomation) return {false, tier};
    return {!PlayerScienceTechnology::Instance().IsFirstTechId(m_info->item_id), tier};
}

std::string PlayerScienceTechInfoDto::GetName() const { return m_row ? m_row->name : std::string(); }

std::optional<engine::Sprite> PlayerScienceTechInfoDto::GetIconSprite() const {
    auto* atlas = Atlas();
    switch (m_info->kind) {
    case ScienceTechnologyKind::None: return std::nullopt;
    case ScienceTechnologyKind::Ship: {
        if (!atlas) return std::nullopt;
        auto* empire = PlayerEmpire::Instance();
        // Side 1 stands in until the empire's info exists.
        const int side = empire && empire->GetInfo() ? empire->GetInfo()->side : 1;
        return atlas->GetFleetSmall(m_info->image_id, side);
    }
    // Formation pictures do not come from this atlas, so a null atlas does not stop them.
    case ScienceTechnologyKind::Fomation: return PlayerScienceUtil::LoadTechFormationSpriteSmall(m_info->image_id);
    default: return atlas ? atlas->GetTechEquipment(PlayerScienceTechShipUtil::GetTechEquipImageId(*m_info)) : std::nullopt;
    }
}

std::pair<bool, std::optional<engine::Sprite>> PlayerScienceTechInfoDto::GetTierSprite() const {
    if (m_info->kind == ScienceTechnologyKind::Fomation) return {false, std::nullopt};
    auto* atlas = Atlas();
    // The flag tells whether a tier belongs here at all; it stays true when the atlas is missing
    // and there is no sprite.
    return {true, atlas ? atlas->GetScienceGrade(m_info->image_tier) : std::nullopt};
}

std::optional<std::vector<std::string>> PlayerScienceTechInfoDto::GetCompares() const {
    // No value means the node has no table row; an empty list means the row exists but has nothing
    // to compare.
    if (!m_row) return std::nullopt;
    return m_row->compares ? m_row->compares->data : std::vector<std::string>{};
}

std::optional<engine::Sprite> PlayerScienceTechInfoDtoShip::GetFleeSprite(int empireSide, bool topTier) const {
    auto* atlas = Atlas();
    if (!atlas) return std::nullopt;
    const int body = topTier ? PlayerScienceTechShipUtil::GetTopTierBodyType(m_info->image_id) : m_info->image_id;
    return atlas->GetFleetLong(body, empireSide);
}

int PlayerScienceTechShipUtil::GetTechEquipImageId(int imageId) {
    if (imageId == 2136 || imageId == 2236 || imageId == 2336 || imageId == 2436) return imageId;
    // Integer division drops the tier digit and 1 replaces it: 2134 becomes 213, then 2131.
    return imageId / 10 * 10 + 1;
}

int PlayerScienceTechShipUtil::GetTopTierBodyType(int bodyType) {
    // Only upper bounds are tested, so any id below 1200 counts as the first class and any from
    // 1400 up as the last. Body 1305 gives 1308.
    if (bodyType < 1200) return 1108;
    if (bodyType < 1300) return 1208;
    if (bodyType < 1400) return 1308;
    return 1408;
}

CalculatorSciReinforceEffect::CalculatorSciReinforceEffect() {
    const auto infos = PlayerScienceReinforce::Instance().GetBuildingInfo();
    // The order must match the slots of GetBuildingInfo, and there must be as many pointers as
    // slots. A chain that is not found leaves its bonus at 0, and Element is not filled here. The
    // values are a snapshot, so later upgrades need a new calculator.
    double* fields[] = {&Gold, &Mineral, &Energy, &Research, &Ship, &Cost};
    for (std::size_t i = 0; i < infos.size(); ++i) {
        if (infos[i]) *fields[i] = PlayerScienceReinforceInfoDto(infos[i]).GetEffectFactor();
    }
}

} // namespace Norvik::Player
