#pragma once
// The player's titles: one record per title type, naming the rank of the chain in progress or reached,
// and the views that turn a record into what the screens draw. Minimal: the record and the record's view
// the completion banner reads; the title store itself lands with the player-state stores.
#include "player/BaseInfo.h"

#include "data/LevelTables.h"

#include "engine/assets/AssetTypes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Norvik::Player {

class PlayerTitle {
public:
    static constexpr std::int64_t DEFAULT_ID = 101;

    class Info final : public Model::BaseInfo {
    public:
        std::int64_t title_id = 0;
        int type = 0;
        std::string effect_Type;
        int effect_value = 0;
        int cur = 0;
        int goal = 0;
        std::string status;  // "N" in progress, "C" completed, "R" rewarded; empty on a seeded record

        std::int64_t GetId() const override { return title_id; }
        int GetCategory() const { return type; }
    };
};

// What the symbol and frame pictures of a title are made from.
class PlayerTitleDtoBase {
public:
    virtual ~PlayerTitleDtoBase() = default;
    virtual std::string GetTitleName() const = 0;
    virtual std::int64_t GetTitleId() const = 0;
    virtual std::int64_t GetSymboImageId() const = 0;
    virtual int GetFrameImageId() const = 0;
    virtual int GetNickDataMax() const = 0;

    std::optional<engine::Sprite> GetSymbolSprite() const;
    // The shown rank's grade, shifted up by the ranks a chain shorter than nine lacks (never for the
    // default title), within 1..10.
    int GetFrameNumber() const;
    std::optional<engine::Sprite> GetFrameSprite() const;
};

// The view of one record: which rank it shows and whether the chain is unlocked or finished.
class PlayerTitleDtoInfo final : public PlayerTitleDtoBase {
public:
    explicit PlayerTitleDtoInfo(const PlayerTitle::Info& info);

    std::string GetTitleName() const override { return m_nickDataCur.name1; }
    std::int64_t GetTitleId() const override { return m_info.title_id; }
    std::int64_t GetSymboImageId() const override { return m_symbolImageId; }
    int GetFrameImageId() const override { return m_nickDataCur.grade; }
    int GetNickDataMax() const override { return m_nickDataMax; }

    int GetInfoType() const { return m_info.type; }
    std::int64_t GetSymboId() const { return m_nickDataCur.id; }
    const std::string& GetTitleDesc() const { return m_nickDataCur.msg_result; }
    const std::string& GetCurrentEffect() const { return m_nickDataCur.msg_condition; }
    const std::string& GetNextEffect() const { return m_nickDataCur.msg_next; }
    int GetCategory() const { return m_nickDataCur.category; }
    int GetGrade() const { return m_nickDataCur.grade; }
    int GetValue() const { return m_nickDataCur.value; }
    int GetDiamond() const { return m_nickDataCur.crystal; }
    int GetCur() const { return m_info.cur; }
    int GetGoal() const { return m_info.goal; }
    bool Unlocked() const { return m_unlocked; }
    bool CurrentVisible() const { return m_currentRoot; }
    bool CompletedVisible() const { return m_completedRoot; }

private:
    PlayerTitle::Info m_info;
    TitleNickData m_nickDataCur;
    int m_nickDataMax = 0;
    std::int64_t m_symbolImageId = 0;
    bool m_unlocked = false;
    bool m_completedRoot = false;
    bool m_currentRoot = false;
};

} // namespace Norvik::Player
