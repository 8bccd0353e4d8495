#pragma once
// The campaign's chapters, rounds and opponents, seeded from their design tables on first use and
// unlocked up to the round the server reports, with the two per-empire marks of which chapter cut scene
// and which round opening were played last. Process-wide stores; log-out clears and re-seeds them.
#include "player/PlayerBaseRxInfo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Norvik::Player {

enum class CutSceneStep : int { None = 0, Openning = 1, Ending = 2 };

struct PlayerCampaignInfo : Model::BaseInfo {
    int id = -1;   // the chapter's `zone_id`
    bool unlocked = false;
    bool completed = false;
    bool newChapter = false;   // just reached; its opening is due

    std::int64_t GetId() const override { return id; }
};

struct PlayerCampaignSavedData {
    int chapterId = -1;
    CutSceneStep step = CutSceneStep::None;
};
BOOST_DESCRIBE_STRUCT(PlayerCampaignSavedData, (), (chapterId, step))

class PlayerCampaign : public PlayerBaseRxInfo<PlayerCampaign, PlayerCampaignInfo> {
    friend class SingletonPlayer<PlayerCampaign>;
    PlayerCampaign();

public:
    using Info = PlayerCampaignInfo;
    using SavedData = PlayerCampaignSavedData;
    using CutSceneStep = Norvik::Player::CutSceneStep;
    static constexpr int NONE = -1;

    void Clear() override;
    // Chapters before `chapter_id` unlock; that chapter unlocks once a round of it was done (`roundId`
    // not -1), else it stays locked with its opening due; later chapters lock.
    InfoPtr UnlockedUntilId(int chapter_id, int roundId);

    static std::string KeySavedData();
    void Save(int chapterId, CutSceneStep step);
    // (-1, None) without a readable mark.
    std::pair<int, CutSceneStep> Load() const;
    void DeleteSavedData();

private:
    void Seed();
};

struct PlayerCampaignRoundInfo : Model::BaseInfo {
    int id = -1;
    bool unlocked = false;
    bool completed = false;
    bool newRound = false;
    bool viewDialog = false;
    int chapter_id = -1;
    int drop = -1;

    std::int64_t GetId() const override { return id; }
};

struct PlayerCampaignRoundSavedData {
    int roundId = -1;
};
BOOST_DESCRIBE_STRUCT(PlayerCampaignRoundSavedData, (), (roundId))

class PlayerCampaignRound : public PlayerBaseRxInfo<PlayerCampaignRound, PlayerCampaignRoundInfo> {
    friend class SingletonPlayer<PlayerCampaignRound>;
    PlayerCampaignRound();

public:
    using Info = PlayerCampaignRoundInfo;
    using SavedData = PlayerCampaignRoundSavedData;
    static constexpr int NONE = -1;

    void Clear() override;

    static int RoundIdByChapter(int chapter) { return chapter * 10 + 90; }
    bool ExitsInfoByChapterId(int chapter_id) const { return m_chapterGroup.count(chapter_id) > 0; }
    const std::vector<RxInfoPtr>* GetRxInfosByChapterId(int chapter_id) const;
    std::vector<InfoPtr> GetInfosByChapterId(int chapter_id) const;

    // Rounds before `round_id` count as done, that round is reached when `done_roundId` is not -1, later
    // rounds lock; the walk stops at the first round past a locked chapter's last. The last round
    // handled, normally that of `round_id`.
    InfoPtr UnlockedUntilId(int round_id, int done_roundId);
    void ViewDialog(int round_id);
    int GetLastUnlockedChapterId() const;

    static std::string KeySavedData();
    void Save(int roundId);
    int Load() const;
    void DeleteSavedData();

private:
    void Seed();
    std::map<int, std::vector<RxInfoPtr>> m_chapterGroup;
};

struct PlayerCampaignNpcInfo : Model::BaseInfo {
    int id = -1;
    int image = -1;

    std::int64_t GetId() const override { return id; }
};

class PlayerCampaignNpc : public PlayerBaseRxInfo<PlayerCampaignNpc, PlayerCampaignNpcInfo> {
    friend class SingletonPlayer<PlayerCampaignNpc>;
    PlayerCampaignNpc();

public:
    using Info = PlayerCampaignNpcInfo;
    static constexpr int NONE = -1;
};

} // namespace Norvik::Player
