/*
 * Keeps the latest bounty record, its pendant list and the rewards as shared state, and wraps them
 * in small read-only views. PlayerBountyInfoDto turns the status letter and the step into yes/no
 * answers and makes a PlayerBountyNpcDto per target id, which joins that id with its design row.
 * PlayerBountyPendantDto matches the record's two pendant ids against a list. The views hold the
 * record by shared pointer, so edits in place show through, while a record swapped in the store
 * needs a new view.
 */
#pragma once
// The bounty run: up to ten steps against opponents the server picks, with a pendant at stake. One
// process-wide store, written by the bounty calls, with the views the bounty screens read.
#include "player/PlayerCampaignDto.h"
#include "player/PlayerPendant.h"

#include "core/Singleton.h"

#include "engine/core/DateTime.h"

#include <boost/describe/class.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvik::Player {

// One-letter codes of `PlayerBounty.Info.status`.
struct PlayerBountyStatus {
    static constexpr const char* UNABLE = "U";
    static constexpr const char* PROGRESS = "P";
    static constexpr const char* WIN = "W";
    static constexpr const char* LOSE = "L";
};

struct PlayerBountyInfo {
    std::int64_t uid = 0;
    std::int64_t empire_id = 0;
    std::string status;
    int degree = 0;   // the current step 1..10; 11 once the tenth was won
    std::int64_t pendant_id1 = 0;   // kept so far
    std::int64_t pendant_id2 = 0;   // at stake
    std::int64_t target_id1 = 0, target_id2 = 0, target_id3 = 0;
    int free_count = 0;
    engine::DateTime s_date;
    engine::DateTime m_date;
};
// Code that walks the struct by its description sees only the members named here, so a new field
// has to join this list as well.
BOOST_DESCRIBE_STRUCT(PlayerBountyInfo, (),
                      (uid, empire_id, status, degree, pendant_id1, pendant_id2, target_id1, target_id2, target_id3, free_count, s_date, m_date))

struct PlayerBountyItem {
    int item_id = 0;
    int item_cnt = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerBountyItem, (), (item_id, item_cnt))

class PlayerBounty : public SingletonPlayer<PlayerBounty> {
    friend class SingletonPlayer<PlayerBounty>;
    PlayerBounty() = default;

public:
    using Info = PlayerBountyInfo;
    using Item = PlayerBountyItem;
    static constexpr int STEP_MAX = 10;
    static constexpr int NONE = 0;

    // None after a reply without "bounty".
    std::shared_ptr<Info> BountyInfo = std::make_shared<Info>();
    // None after an information reply without "pendant".
    std::optional<std::vector<PlayerPendant::InfoPtr>> PendantInfoList = std::vector<PlayerPendant::InfoPtr>{};
    std::optional<Item> RewardItem;
    PlayerPendant::InfoPtr RewardPendant;

    // Resolves `pendant_id1`, the pendant kept, not the one at stake. Null when the record or the
    // list is absent, or when no listed pendant has that uid.
    PlayerPendant::InfoPtr GetCapteredPendand() const;
};

// Keeps a plain pointer to its table row and does not own it. An id without a row is allowed: the
// getters then answer empty text, 0 or empty lists.
class PlayerBountyNpcDto {
public:
    explicit PlayerBountyNpcDto(std::int64_t id);

    std::int64_t GetId() const { return m_id; }
    // Whether the bounty table holds the id.
    bool Exists() const { return m_row != nullptr; }
    std::string GetName() const { return m_row ? m_row->name : std::string(); }
    int GetImageId() const { return m_row ? m_row->image : 0; }
    std::string GetDifficultTitle() const { return GetName(); }
    int GetScale() const { return m_row ? m_row->scale : 0; }
    std::string GetMent() const { return m_row ? m_row->ment : std::string(); }
    // The table packs several image ids into one number, a digit each. Over 3 places 4120 gives
    // [1, 2]: the zero is dropped and the thousands digit is never reached. The weapon number
    // below is read over 4 places.
    std::vector<int> GetShipImageIds() const { return PlayerNpcDtoUtil::ToDigitList(m_row ? m_row->icon_ship : 0, 3); }
    std::vector<int> GetWeaponImageIds() const { return PlayerNpcDtoUtil::ToDigitList(m_row ? m_row->icon_weapon : 0, 4); }
    std::vector<BountyFleetData> GetFleetDatas() const;
    int GetPresetFormation() const { return 0; }
    int GetTotalShipNumber() const;
    std::array<int, 2> GetHeroSkillIdArray() const { return GetSkillIdArray(); }
    std::array<int, 2> GetSkillIdArray() const { return {m_row ? m_row->icon_skill1 : 0, m_row ? m_row->icon_skill2 : 0}; }
    // Slots keep their positions: when the first skill id is 0, the first slot is empty and the
    // second icon stays second.
    std::array<std::optional<engine::Sprite>, 2> GetSkillSpriteArray() const {
        const auto ids = GetSkillIdArray();
        return PlayerNpcDtoUtil::GetSkillSpriteArray(ids[0], ids[1]);
    }

private:
    std::int64_t m_id = 0;
    const BountyNpcData* m_row = nullptr;
};

// Needs a non-null record, since the getters read it without a check.
class PlayerBountyInfoDto {
public:
    explicit PlayerBountyInfoDto(std::shared_ptr<PlayerBountyInfo> info) : m_info(std::move(info)) {}

    bool IsStatusLocked() const { return m_info->status == PlayerBountyStatus::UNABLE; }
    bool IsStatusRunning() const { return m_info->status == PlayerBountyStatus::PROGRESS; }
    bool IsResultWin() const { return m_info->status == PlayerBountyStatus::WIN; }
    bool IsResultLose() const { return m_info->status == PlayerBountyStatus::LOSE; }
    // A win by itself only closes a step: status W at degree 10 is not final, W at degree 11 is,
    // because the degree passes STEP_MAX once the last step was won.
    bool IsFinalWin() const { return IsResultWin() && m_info->degree > PlayerBounty::STEP_MAX; }
    // A loss ends the run at whatever step it happens, a win only past the last step.
    bool IsStatusFinalResult() const { return IsResultLose() || IsFinalWin(); }
    bool HaveFreeCount() const { return m_info->free_count > 0; }
    int GetFreeCount() const { return m_info->free_count; }
    std::array<std::int64_t, 3> GetNpcIds() const { return {m_info->target_id1, m_info->target_id2, m_info->target_id3}; }
    std::vector<PlayerBountyNpcDto> GetNpcDtoArray() const;
    std::array<std::int64_t, 2> GetPendantIds() const { return {m_info->pendant_id1, m_info->pendant_id2}; }
    std::int64_t GetPendantKept() const { return m_info->pendant_id1; }
    std::int64_t GetPendantWill() const { return m_info->pendant_id2; }
    int GetStepCurrent() const { return m_info->degree; }
    int GetStepMax() const { return PlayerBounty::STEP_MAX; }
    bool IsFirstStep() const { return m_info->degree == 1; }
    bool IsSecondStep() const { return m_info->degree == 2; }
    bool IsFinalStep() const { return m_info->degree == PlayerBounty::STEP_MAX; }

private:
    std::shared_ptr<PlayerBountyInfo> m_info;
};

class PlayerBountyPendantDto {
public:
    // Takes the list by value, so pendants added to or removed from the store's list later do not
    // show here. The record may be null.
    PlayerBountyPendantDto(std::shared_ptr<PlayerBountyInfo> info, std::vector<PlayerPendant::InfoPtr> pendants)
        : m_info(std::move(info)), m_pendants(std::move(pendants)) {}

    // Without a record the search runs for uid 0, which gives null unless a listed pendant has
    // that uid.
    PlayerPendant::InfoPtr GetInfoKept() const { return Find(m_info ? m_info->pendant_id1 : 0); }
    PlayerPendant::InfoPtr GetInfoWill() const { return Find(m_info ? m_info->pendant_id2 : 0); }

private:
    PlayerPendant::InfoPtr Find(std::int64_t uid) const;
    std::shared_ptr<PlayerBountyInfo> m_info;
    std::vector<PlayerPendant::InfoPtr> m_pendants;
};

} // namespace Norvik::Player
