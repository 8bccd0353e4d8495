#pragma once
// Read-only views over gremlin records for the gremlin screens: the recipe of an incubation, the grade,
// level, type and main-option range it will give, the incubation clock, and one gremlin with its options
// and pendant. Each holds the record it was made with; the maker screen makes them again on redraw.
#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinUtil.h"

#include "engine/ui/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace Norvik::Player {

class PlayerGremlinHatchDto {
public:
    explicit PlayerGremlinHatchDto(std::shared_ptr<PlayerGremlinInfo> info) : m_info(std::move(info)) {}

    std::int64_t GetId() const { return m_info->uid; }
    bool HaveAllParts() const;
    bool HaveAnyParts() const;
    // (part item id, part image id).
    std::pair<std::int64_t, std::int64_t> GetPartEgg() const { return Part(m_info->LocalHatchEggId()); }
    std::pair<std::int64_t, std::int64_t> GetPartTonic() const { return Part(m_info->LocalHatchTonicId()); }
    std::pair<std::int64_t, std::int64_t> GetPartTube() const { return Part(m_info->LocalHatchTubeId()); }

private:
    static std::pair<std::int64_t, std::int64_t> Part(std::int64_t itemId) { return {itemId, itemId / 10 * 10 + 1}; }
    std::shared_ptr<PlayerGremlinInfo> m_info;
};

// The ranges a recipe will give; the server decides the outcome.
class PlayerGremlinHatchPredict {
public:
    // Points a part's rarity gives each grade.
    struct PartsGrade {
        int S = 0;
        int A = 0;
        int B = 0;
        int C = 0;
        bool operator==(const PartsGrade&) const = default;
    };
    static constexpr PartsGrade m_rare{6, 28, 70, 70};
    static constexpr PartsGrade m_superior{1, 8, 25, 20};
    static constexpr PartsGrade m_normal{0, 1, 9, 24};

    explicit PlayerGremlinHatchPredict(std::shared_ptr<PlayerGremlinInfo> info);

    // The rarity row of a part id: the tens digit of id mod 100 (1 normal, 2 superior, 3 rare).
    static PartsGrade RarityOf(std::int64_t itemId);
    // Whether the prediction reads a tube id as a battle gremlin.
    static bool IsBattleTube(std::int64_t tubeId);

    // "B~S": the minimum, then the maximum grade.
    std::string GetGradeDesc() const { return m_minGrade + "~" + m_maxGrade; }
    const std::string& GetMinGrade() const { return m_minGrade; }
    const std::string& GetMaxGrade() const { return m_maxGrade; }
    const PartsGrade& GetTotals() const { return m_totals; }
    // "{low}~{high}" from the inventory levels of the three parts.
    std::string GetLevelDesc() const;
    GremlinTypeKind GremlinType() const;
    std::string GetGremlinTypeDesc() const { return PlayerGremlinUtil::ToStr(GremlinType()); }
    // The main options the selected recipe's tube can give, as effect texts.
    std::string GetMainOptionDesc() const;

private:
    void PredictGrade();

    std::shared_ptr<PlayerGremlinInfo> m_info;
    PartsGrade m_totals;
    std::string m_minGrade;
    std::string m_maxGrade;
};

class PlayerGremlinHatchTime {
public:
    static constexpr int MAX_SEC = 43200;   // twelve hours

    explicit PlayerGremlinHatchTime(std::shared_ptr<PlayerGremlinInfo> info);

    bool IsRunning() const;
    bool IsCompleted() const { return m_info->remain_time <= 0; }
    int GetMaxSec() const { return MAX_SEC; }
    float GetLeftSec() const { return m_leftSec; }
    float GetElapsedSec() const { return static_cast<float>(MAX_SEC) - m_leftSec; }

private:
    std::shared_ptr<PlayerGremlinInfo> m_info;
    float m_leftSec = 0;
};

class PlayerGremlinInfoDto {
public:
    // (visible, text, image id, value + pendant bonus, value, pendant bonus).
    using OptionData = std::tuple<bool, std::string, int, int, int, int>;

    explicit PlayerGremlinInfoDto(std::shared_ptr<PlayerGremlinInfo> info) : m_info(std::move(info)) {}

    // The gremlin-data id of the main option, not the record id.
    int GetId() const { return m_info->option_type1; }
    std::string GetName() const { return PlayerGremlinUtil::GetName(m_info->option_type1); }
    std::string GetGremlinType() const { return PlayerGremlinUtil::ToStr(GetTypeToEnum()); }
    std::string GetTypeLabel() const { return GetGremlinType(); }
    GremlinTypeKind GetTypeToEnum() const { return static_cast<GremlinTypeKind>(m_info->type); }
    int GetImageId() const { return PlayerGremlinUtil::GetImageId(m_info.get()); }
    int GetLevel() const { return m_info->level; }
    int GetGrade() const { return m_info->grade; }
    int GetGradeImageId() const { return m_info->grade; }
    const std::string& GetStatus() const { return m_info->status; }
    std::int64_t GetHeroId() const { return m_info->assign_id; }
    bool IsAlertNewArrival() const;
    bool IsEquipPendant() const;
    std::optional<engine::Sprite> GetPendantImage() const;
    // (found, portrait id) of the hero wearing the gremlin.
    std::pair<bool, int> GetHeroImageId() const;
    OptionData GetOptionData(int n) const;
    // The `main_value` of the pendant the gremlin wears for that option type, else 0.
    int GetTypeByPendant(int optionType) const;
    bool GetOptionVsibile(int n) const;
    static std::string GetOptionStat(int optionId) { return PlayerGremlinUtil::SubOptionEffectDesc(optionId); }
    std::optional<engine::Sprite> GetSpriteLong() const { return PlayerGremlinUtil::GetSpriteLong(GetImageId()); }
    std::optional<engine::Sprite> GetGradeSprite() const { return PlayerGremlinUtil::GetGradeSprite(m_info->grade); }
    GremlinStatusInfo GetStatusInfo() const { return PlayerGremlinUtil::GetStatusInfo(*m_info); }
    const std::shared_ptr<PlayerGremlinInfo>& GetInfo() const { return m_info; }

private:
    std::pair<int, int> Option(int n) const;
    std::shared_ptr<PlayerGremlinInfo> m_info;
};

} // namespace Norvik::Player
