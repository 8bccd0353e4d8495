/*
 * Joins chapter, round and opponent records with their design rows and unpacks what the rows store
 * in compact form. The constructors do the table lookup, and later calls only read the stored row.
 * Dialogue lines are chosen by empire side, and for chapters by cut-scene step too, then reduced
 * to the distinct figure ids they show.
 */
#include "player/PlayerCampaignDto.h"

#include "core/PlayerSkillUtil.h"
#include "core/ResourceAtlas.h"

#include <algorithm>

namespace Norvik::Player {

std::vector<int> PlayerNpcDtoUtil::ToDigitList(long long number, int positions) {
    std::vector<int> digits;
    // The sign is ignored, so -50 over 3 places gives [5], and 0 gives an empty list.
    long long rest = number < 0 ? -number : number;
    for (int i = 0; i < positions; ++i) {
        const int digit = static_cast<int>(rest % 10);
        rest /= 10;
        if (digit > 0) digits.push_back(digit);
    }
    // The loop peels digits off from the lowest place, so the list is turned round to put the
    // highest first.
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::vector<int> PlayerNpcDtoUtil::GetHeroIdsInDialogue(const std::vector<CampaignDialogueLine>* lines) {
    std::vector<int> ids;
    if (!lines) return ids;
    for (const auto& line : *lines) {
        for (int id : {line.img_1, line.img_2, line.img_3}) {
            // The search through the ids already taken keeps first-appearance order, which a
            // sorted set would lose.
            if (id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        }
    }
    return ids;
}

std::array<std::optional<engine::Sprite>, 2> PlayerNpcDtoUtil::GetSkillSpriteArray(int skill1, int skill2) {
    const auto sprite = [](int id) -> std::optional<engine::Sprite> {
        if (id <= 0) return std::nullopt;
        return PlayerSkillUtil::GetSprite(PlayerSkillCategory::Hero, id);
    };
    return {sprite(skill1), sprite(skill2)};
}

// The result refers to a list inside `row`, so it must not outlive that row.
const std::vector<CampaignDialogueLine>& PlayerCampaignRoundUtil::GetDialogueList(const CampaignRoundInfo& row, int empireSide) {
    return empireSide == static_cast<int>(EmpireSideKind::Arvon) ? row.rounds_dialogue.rounds.round.dialogue
                                                                 : row.rounds_dialogue_2.rounds.round.dialogue;
}

// The lookup reads `m_info`, not `info`, which has been moved from by then. This relies on
// `m_info` being declared before `m_row`, and on a non-null record.
PlayerCampaignDto::PlayerCampaignDto(PlayerCampaign::InfoPtr info)
    : m_info(std::move(info)), m_row(CampaignChapterTable::Instance().GetInfoById(m_info->id)) {}

const std::vector<CampaignDialogueLine>* PlayerCampaignDto::GetDialogueList(CutSceneStep step, int empireSide) const {
    // Any step other than `Openning`, `None` included, asks for the ending.
    return CampaignChapterTableUtil::GetDialogueList(m_row, empireSide, step == CutSceneStep::Openning);
}

std::vector<int> PlayerCampaignDto::GetHeroIdsInDialogue(CutSceneStep step, int empireSide) const {
    return PlayerNpcDtoUtil::GetHeroIdsInDialogue(GetDialogueList(step, empireSide));
}

PlayerCampaignRoundDto::PlayerCampaignRoundDto(PlayerCampaignRound::InfoPtr info)
    : m_info(std::move(info)), m_row(CampaignTable::Instance().GetInfoById(m_info->id)) {}

std::vector<CampaignDialogueLine> PlayerCampaignRoundDto::GetDialogueList(int empireSide) const {
    // Returns a copy, so a round without a row can answer with an empty list.
    return m_row ? PlayerCampaignRoundUtil::GetDialogueList(*m_row, empireSide) : std::vector<CampaignDialogueLine>{};
}

std::vector<int> PlayerCampaignRoundDto::GetHeroIdsInDialogue(int empireSide) const {
    const auto lines = GetDialogueList(empireSide);
    return PlayerNpcDtoUtil::GetHeroIdsInDialogue(&lines);
}

PlayerCampaignNpcDto::PlayerCampaignNpcDto(PlayerCampaignNpc::InfoPtr info)
    : m_info(std::move(info)), m_row(CampaignNpcTable::Instance().GetInfoById(m_info->id)) {}

std::vector<CampaignNpcFleetData> PlayerCampaignNpcDto::GetFleetDatas() const {
    return PlayerNpcDtoUtil::GetFleetDatas(m_row);
}

std::optional<engine::Sprite> PlayerCampaignNpcDto::GetSpriteShip(int sideId) const {
    auto* atlas = ResourceAtlas::Instance();
    // No sprite while there is no atlas instance.
    return atlas ? atlas->GetFleetShip(GetShipId(), sideId) : std::nullopt;
}

} // namespace Norvik::Player
