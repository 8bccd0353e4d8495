#pragma once
// Views that join a campaign, bounty or raid record with its design-table row for the war screens and
// the war situation. Each looks its row up once, when built; a view without a row answers defaults.
#include "player/PlayerCampaign.h"

#include "data/CampaignTables.h"
#include "data/NpcTables.h"

#include "engine/ui/Sprite.h"

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Norvik::Player {

class PlayerNpcDtoUtil {
public:
    // The number's decimal digits over `positions` places, zeros dropped, highest place first:
    // 1203 over 4 places gives [1, 2, 3], over 3 places [2, 3].
    static std::vector<int> ToDigitList(long long number, int positions);
    // Every figure id above 0 of the lines (img_1, img_2, img_3 of each), once, in order.
    static std::vector<int> GetHeroIdsInDialogue(const std::vector<CampaignDialogueLine>* lines);
    // The hero-skill icons of two skill ids; none for ids of 0 or below.
    static std::array<std::optional<engine::Sprite>, 2> GetSkillSpriteArray(int skill1, int skill2);
    // The fleet rows of an opponent's table row; none without a row or without fleet data.
    template <class Row> static auto GetFleetDatas(const Row* row) -> std::remove_cvref_t<decltype(row->fleetdatas->fleetdata)> {
        if (!row || !row->fleetdatas) return {};
        return row->fleetdatas->fleetdata;
    }
    // The ships of all the fleet rows.
    template <class Fleets> static int GetTotalShipNumber(const Fleets& fleets) {
        int total = 0;
        for (const auto& fleet : fleets) total += fleet.ship_num;
        return total;
    }
};

class PlayerCampaignRoundUtil {
public:
    // The round's lines for side Arvon (1), the second list for every other side.
    static const std::vector<CampaignDialogueLine>& GetDialogueList(const CampaignRoundInfo& row, int empireSide);
};

class PlayerCampaignDto {
public:
    explicit PlayerCampaignDto(PlayerCampaign::InfoPtr info);

    int GetId() const { return m_info->id; }
    bool GetUnlocked() const { return m_info->unlocked; }
    bool GetCompleted() const { return m_info->completed; }
    bool GetNewChapter() const { return m_info->newChapter; }
    std::string GetTitle() const { return m_row ? m_row->title : std::string(); }
    std::string GetName() const { return m_row ? m_row->name : std::string(); }
    std::string GetNameSub() const { return m_row ? m_row->name2 : std::string(); }
    std::string GetSummary() const { return m_row ? m_row->summary : std::string(); }
    int GetLevelLimit() const { return m_row ? m_row->level_limit : 0; }
    int GetRoundStart() const { return m_row ? m_row->area_start : 0; }
    int GetRoundEnd() const { return m_row ? m_row->area_end : 0; }
    int GetBossImage() const { return m_row ? m_row->boss_image : 0; }
    // The opening for `Openning`, else the ending; null without one.
    const std::vector<CampaignDialogueLine>* GetDialogueList(CutSceneStep step, int empireSide) const;
    std::vector<int> GetHeroIdsInDialogue(CutSceneStep step, int empireSide) const;

private:
    PlayerCampaign::InfoPtr m_info;
    const CampaignChapterInfo* m_row = nullptr;
};

class PlayerCampaignRoundDto {
public:
    explicit PlayerCampaignRoundDto(PlayerCampaignRound::InfoPtr info);

    int GetId() const { return m_info->id; }
    bool GetUnlocked() const { return m_info->unlocked; }
    bool GetCompleted() const { return m_info->completed; }
    bool GetviewDialog() const { return m_info->viewDialog; }
    int GetChapterId() const { return m_info->chapter_id; }
    int GetDrop() const { return m_row ? m_row->drop : 0; }
    std::string GetName() const { return m_row ? m_row->round_name : std::string(); }
    int GetTag() const { return m_row ? m_row->tag : 0; }
    int GetLevel() const { return m_row ? m_row->level : 0; }
    int GetItem() const { return m_row ? m_row->item : 0; }
    // (percent, opponent id).
    std::pair<int, int> GetNpc() const { return m_row ? std::pair{m_row->npcs.npc.percent, m_row->npcs.npc.id} : std::pair{0, 0}; }
    std::vector<CampaignDialogueLine> GetDialogueList(int empireSide) const;
    std::vector<int> GetHeroIdsInDialogue(int empireSide) const;

private:
    PlayerCampaignRound::InfoPtr m_info;
    const CampaignRoundInfo* m_row = nullptr;
};

class PlayerCampaignNpcDto {
public:
    explicit PlayerCampaignNpcDto(PlayerCampaignNpc::InfoPtr info);

    int GetId() const { return m_info->id; }
    std::string GetName() const { return m_row ? m_row->name : std::string(); }
    int GetImageId() const { return m_row ? m_row->image : 0; }
    std::string GetMent() const { return m_row ? m_row->ment : std::string(); }
    int GetShipScale() const { return m_row ? m_row->scale : 0; }
    int GetShipId() const { return m_row ? m_row->icon_ship : 0; }
    int GetSkill1Id() const { return m_row ? m_row->icon_skill1 : 0; }
    int GetSkill2Id() const { return m_row ? m_row->icon_skill2 : 0; }
    std::vector<int> GetShipImageIds() const { return PlayerNpcDtoUtil::ToDigitList(GetShipId(), 4); }
    std::vector<int> GetWeaponIds() const { return PlayerNpcDtoUtil::ToDigitList(m_row ? m_row->icon_weapon : 0, 4); }
    std::vector<CampaignNpcFleetData> GetFleetDatas() const;
    int GetPresetFormation() const { return 6001; }
    std::optional<engine::Sprite> GetSpriteShip(int sideId) const;
    std::array<std::optional<engine::Sprite>, 2> GetSkillSpriteArray() const {
        return PlayerNpcDtoUtil::GetSkillSpriteArray(GetSkill1Id(), GetSkill2Id());
    }
    std::array<int, 2> GetSkillIdArray() const { return {GetSkill1Id(), GetSkill2Id()}; }

private:
    PlayerCampaignNpc::InfoPtr m_info;
    const CampaignNpcInfo* m_row = nullptr;
};

} // namespace Norvik::Player
