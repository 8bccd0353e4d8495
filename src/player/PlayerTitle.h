#pragma once
// The player's titles: one record per title type, naming the rank of the chain in progress or reached, so
// a store of as many entries as the title table has types; and the views that turn a record or a bare
// title id into what the screens draw. Seeded from the table on first use and again at log-out.
#include "player/BaseInfo.h"

#include "core/Singleton.h"
#include "data/LevelTables.h"

#include "engine/assets/AssetTypes.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvik::Player {

struct PlayerTitleStatus {
    static constexpr const char* Normal = "N";      // in progress
    static constexpr const char* Completed = "C";
    static constexpr const char* Reward = "R";
};

class PlayerTitle final : public SingletonPlayer<PlayerTitle> {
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
    using InfoPtr = std::shared_ptr<Info>;
    using RxInfo = engine::ReactiveProperty<InfoPtr>;
    using RxInfoPtr = std::shared_ptr<RxInfo>;
    using RxCollection = engine::ReactiveCollection<RxInfoPtr>;

    std::shared_ptr<RxCollection> RxInfoList = std::make_shared<RxCollection>();

    // Empties the store and seeds it again.
    void Clear();

    std::vector<std::int64_t> GetIds() const;
    std::vector<InfoPtr> GetInfoList() const;

    RxInfoPtr GetRxInfoByType(int type) const;
    bool FindRxInfoByType(int type, RxInfoPtr& rxInfo) const;
    bool FindInfoByType(int type, InfoPtr& info) const;
    // The player's record of the type that the table gives `id`; it may hold another rank of the chain.
    // None for an id the table does not know.
    InfoPtr GetInfoByTypeFromId(std::int64_t id) const;
    bool FindInfoByTypeFromId(std::int64_t id, InfoPtr& info) const;

    // A higher rank of the type replaces the stored record; the same rank copies cur, status and goal into
    // it; a lower rank or an unseeded type changes nothing. Observers hear of a change, or always when
    // forced. Always true.
    bool UpdateInfo(InfoPtr info, bool forceNotify);
    void UpdateInfoList(const std::vector<InfoPtr>& infos, bool forceNotify);

private:
    friend class SingletonPlayer<PlayerTitle>;
    PlayerTitle();

    // One entry per title type of the table with rows, at the first rank, progress 0 and no status.
    void Init();
};
BOOST_DESCRIBE_STRUCT(PlayerTitle::Info, (), (title_id, type, effect_Type, effect_value, cur, goal, status))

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

// The view of one record: which rank it shows and whether the chain is unlocked or finished. A record
// whose id is not a rank of its type shows the type's first rank, as nothing reached yet.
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
    // A new-arrival badge of the title badge store is on in this record's type.
    bool IsAlertNewArrival() const;

private:
    PlayerTitle::Info m_info;
    TitleNickData m_nickDataCur;
    int m_nickDataMax = 0;
    std::int64_t m_symbolImageId = 0;
    bool m_unlocked = false;
    bool m_completedRoot = false;
    bool m_currentRoot = false;
};

// The view of a bare title id, as a profile shows it: the row of that id itself. An id the table does not
// know shows an empty rank (logged).
class PlayerTitleDtoShowTitle final : public PlayerTitleDtoBase {
public:
    explicit PlayerTitleDtoShowTitle(std::int64_t titleId);

    std::string GetTitleName() const override { return m_nickDataCur.name1; }
    std::int64_t GetTitleId() const override { return m_info.title_id; }
    std::int64_t GetSymboImageId() const override { return m_symbolImageId; }
    int GetFrameImageId() const override { return m_nickDataCur.grade; }
    int GetNickDataMax() const override { return m_nickDataMax; }

private:
    PlayerTitle::Info m_info;
    TitleNickData m_nickDataCur;
    int m_nickDataMax = 0;
    std::int64_t m_symbolImageId = 0;
};

} // namespace Norvik::Player
