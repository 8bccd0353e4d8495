#pragma once
// The hero side of the player state: the roster (`PlayerHero`), the gallery of every hero with the ones
// ever owned (`PlayerHeroCollection`) and the two free recruitment tickets (`PlayerHeroRecruit`). The
// stores live for the run; log-out clears the roster and re-seeds the gallery.
#include "core/MonoSingleton.h"
#include "player/PlayerBaseRxInfo.h"
#include "player/PlayerHeroInfo.h"

#include "engine/json/Json.h"
#include "engine/rx/ReactiveProperty.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Norvik::Player {

// The result of moving one hero onto an island or a fleet.
struct PlayerHeroAssignment {
    std::shared_ptr<PlayerHeroInfo> hero;       // null when the hero is not in the roster (nothing changed)
    std::shared_ptr<PlayerHeroInfo> occupant;   // the hero that held the target before, if any
    std::string prevStatus;                     // the hero's pair before the move
    std::int64_t prevAssignId = 0;
};

class PlayerHero : public PlayerBaseRxInfo<PlayerHero, PlayerHeroInfo> {
    friend class SingletonPlayer<PlayerHero>;
    PlayerHero() = default;

public:
    using Info = PlayerHeroInfo;
    using Status = std::vector<std::string_view>;
    static constexpr std::int64_t ID_NONE = -1;

    // A record from a reply member; null when `jv` is no object.
    InfoPtr MakeInfo(const engine::json::Value& jv) const;
    std::vector<InfoPtr> MakeInfoList(const engine::json::Value& jv) const;

    // Added heroes get their cached totals at once, so a roster loaded into an empty store sorts by stat
    // correctly before any update.
    void AddInfo(InfoPtr info) override;
    // The base update, then the cached totals of `info` are recomputed whether or not it was stored.
    bool UpdateInfo(InfoPtr info, bool forceNotify) override;
    // Recomputes every stored hero's cached totals (titles and gremlins may have changed since).
    void RefreshLocalTotals();
    // A list reply's heroes in order, each updated when stored and added otherwise, as one
    // `UpdateInfoIfNotExitThenCreate` per hero would; the shown title and the worn gremlins are read once
    // for the whole list rather than once per hero.
    void UpdateInfoListIfNotExistThenCreate(std::vector<InfoPtr> infos, bool forceNotify);

    // Every hero whose status is none of `excluded` (every hero for none), in store order.
    std::vector<InfoPtr> GetInfoList(const Status& excluded) const;
    using PlayerBaseRxInfo::GetInfoList;
    std::vector<InfoPtr> GetInfoLIstByHeroGrade(int grade, const Status& excluded) const;
    InfoPtr GetInfoByImgId(int imageId) const;

    // The hero with that status on that island or fleet; none for an empty status.
    InfoPtr GetInfoByAssignId(std::string_view status, std::int64_t assignId) const;
    bool FindInfoByAssignId(std::string_view status, std::int64_t assignId, InfoPtr& hero) const;
    bool ExitsInfoByAssignId(std::string_view status, std::int64_t assignId) const;
    std::vector<InfoPtr> GetInfoListByStatus(std::string_view status) const;
    bool ExitsInfoByStatus(std::string_view status) const;
    // `assign_id` → `uid` over the heroes with that status.
    std::map<std::int64_t, std::int64_t> GetDictionaryByStatus(std::string_view status) const;
    // True when at least one hero has `assign_id` 0.
    bool IsEmptyAssign() const;

    // Puts hero `uid` on the island ("I") or fleet ("F") `targetId`. The hero that held the target swaps
    // with it: it takes the hero's previous pair, so one displaced by a free hero becomes free and one
    // displaced by a hero from elsewhere moves there. Both are updated without forced notification.
    // A hero not in the roster changes nothing.
    PlayerHeroAssignment AssignTo(std::int64_t uid, std::string_view status, std::int64_t targetId);
    // Frees hero `uid` ("N", 0), updated without forced notification; false when it is not stored.
    bool Dismiss(std::int64_t uid);
    // Frees the hero of that status on that island or fleet (an island sold, a fleet disbanded).
    InfoPtr DismissByAssignId(std::string_view status, std::int64_t assignId);
};

struct PlayerHeroCollectionInfo : Model::BaseInfo {
    int id = 0;          // the name table's hero id, equal to the hero image id
    int jobId = 0;
    int grade = 0;
    bool unlocked = false;   // the player has owned this hero

    std::int64_t GetId() const override { return id; }
};
BOOST_DESCRIBE_STRUCT(PlayerHeroCollectionInfo, (), (id, jobId, grade, unlocked))

class PlayerHeroCollection : public PlayerBaseRxInfo<PlayerHeroCollection, PlayerHeroCollectionInfo> {
    friend class SingletonPlayer<PlayerHeroCollection>;
    PlayerHeroCollection();

public:
    using Info = PlayerHeroCollectionInfo;
    static constexpr int ID_NONE = -1;

    // Empties and re-seeds one locked entry per name-table row in use, in table order.
    void Clear() override;

    // Unknown ids are ignored. The entry is set again, so only `forceNotify` tells its observers.
    void UpdateUnlockedInfo(int id, bool forceNotify);
    void UpdateUnlockedInfo(const std::vector<int>& ids, bool forceNotify);
    std::vector<InfoPtr> GetInfoLIstByGrade(int grade) const;
    // Unlocked entries in store order, the one with `firstId` moved to the front.
    std::vector<InfoPtr> GetUnlockedInfoList(int firstId) const;

private:
    void Seed();
};

struct PlayerHeroRecruitInfo {
    int normal_free_count = 0;
    std::int64_t normal_remain_time = 0;   // milliseconds to the next free normal recruit
    int adv_free_count = 0;
    std::int64_t adv_remain_time = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerHeroRecruitInfo, (), (normal_free_count, normal_remain_time, adv_free_count, adv_remain_time))

// The free-recruit record; lives on a persistent scene object and is never cleared at log-out.
class PlayerHeroRecruit : public MonoPlayer<PlayerHeroRecruit> {
public:
    using Info = PlayerHeroRecruitInfo;
    using InfoPtr = std::shared_ptr<Info>;

    PlayerHeroRecruit();

    engine::ReactiveProperty<InfoPtr>& RxInfo() { return m_rxInfo; }
    const InfoPtr& GetInfo() const { return m_rxInfo.Value(); }
    // Copies the four values into the current record; only `forceNotify` tells observers.
    void UpdateInfo(const Info& info, bool forceNotify);
    // A record from a reply member; none when `jv` is no object.
    std::shared_ptr<Info> MakeInfo(const engine::json::Value& jv) const;

    // Which free recruits came due in one tick of the countdown.
    struct Due {
        bool normal = false;
        bool advance = false;
    };
    // One second of the countdown: each positive remaining time falls by 1000 (not below 0), without
    // notification. Says which reached 0, so the caller asks the server for the new record.
    Due TickSecond();

private:
    engine::ReactiveProperty<InfoPtr> m_rxInfo;
};

class PlayerHeroRecruitDto {
public:
    explicit PlayerHeroRecruitDto(const PlayerHeroRecruitInfo& info) : m_info(info) {}

    // (normal count, advanced count).
    std::tuple<int, int> GetTicketCount() const { return {m_info.normal_free_count, m_info.adv_free_count}; }
    // (free count, remaining time as "HH:MM:SS").
    std::tuple<int, std::string> GetNormalTicket() const;
    std::tuple<int, std::string> GetAdvanceTicket() const;

private:
    PlayerHeroRecruitInfo m_info;
};

class PlayerNewHeroUtil {
public:
    // Adds a newly recruited hero: ignored with a uid of 0 or below or one already stored; otherwise
    // stored with its new-arrival badge on, and its collection entry (by `img_idx`) unlocked when it is
    // still locked, after which the collection badges are refreshed and saved.
    static void Add(const std::shared_ptr<PlayerHeroInfo>& hero);
};

class PlayerHeroSort {
public:
    // Below 0: by grade, highest first. Otherwise not sorted; only hero `firstHeroUid` moves to the front.
    static std::vector<std::shared_ptr<PlayerHeroInfo>>& Grade(std::vector<std::shared_ptr<PlayerHeroInfo>>& list,
                                                               std::int64_t firstHeroUid);
};

} // namespace Norvik::Player
