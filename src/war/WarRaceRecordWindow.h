/*
 * Fetches the race war's progress on Open, refills two sets of rows from it and then shows the
 * window. Rows are made on demand through the two factory callbacks and kept for later openings,
 * so SetRankList and SetRecordList mostly rewrite rows that exist. A list stops growing where a
 * factory or its content object is unset, so both must be in place before a new row is needed. The
 * toggles only switch which body is visible and send no request.
 */
#pragma once
// The race war's ranking with its round records, the own rank and the season reward note.
#include "player/PlayerWarRace.h"
#include "ui/BaseWindow.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <functional>
#include <vector>

namespace Norvik::War {

class WarRaceOverallInfo;

class WarRaceRankRow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_rank, m_nation, m_level, m_score, m_reward;
    engine::Ref<engine::Image> m_background;

    void SetRankInfo(const Player::PlayerWarRaceRank* rankInfo, int rank);
    void SetMyRank(const Player::PlayerWarRaceRank* rankInfo);
};

class WarRaceRecordRow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_round, m_winner, m_score;
    engine::Ref<engine::Image> m_background;

    void SetRecordInfo(const Player::PlayerWarRaceRecord& record);
};

class WarRaceRewardInfo : public BaseWindow {
public:
    engine::Ref<engine::Text> m_title, m_rank, m_underRank;
    engine::Ref<engine::Button> m_closeButton;

protected:
    void Start() override;
};

class WarRaceRecordWindow : public BaseWindow {
public:
    engine::Ref<engine::Text> m_title, m_infoText, m_rankToggleText, m_reacordToggleText, m_endRewardDesc;
    engine::Ref<engine::Toggle> m_rankToggle, m_reacordToggle;
    engine::Ref<engine::GameObject> m_rankObject, m_rankToggleDeco, m_reacordObject, m_reacordToggleDeco;
    engine::Ref<engine::Button> m_endRewardButton, m_closeButton;
    engine::Ref<engine::Text> m_rankHead, m_nationHead, m_levelHead, m_scoreHead, m_medalHead, m_noticeNote;
    engine::Ref<engine::Text> m_roundHead, m_winnerHead, m_vsHead;
    engine::Ref<WarRaceRankRow> m_myRankRow;
    engine::Ref<WarRaceOverallInfo> m_overallInfo;
    engine::Ref<engine::GameObject> m_rankContent, m_recordContent;
    engine::Ref<WarRaceRewardInfo> m_rewardInfoWindow;
    // Rows are appended and never removed here; those not needed are hidden until a later list
    // uses them.
    std::vector<engine::Ref<WarRaceRankRow>> m_rankRows;
    std::vector<engine::Ref<WarRaceRecordRow>> m_recordRows;
    // The caller makes the row under parent and returns a reference, of which the window keeps a
    // Ref.
    std::function<WarRaceRankRow&(engine::GameObject& parent)> m_makeRankRow;
    std::function<WarRaceRecordRow&(engine::GameObject& parent)> m_makeRecordRow;

    void Open();
    void SetRankList(const std::vector<Player::PlayerWarRaceRank>& list, const Player::PlayerWarRaceRank* myRank);
    void SetRecordList(const std::vector<Player::PlayerWarRaceRecord>& list);
    void OnToggle_Rank(bool on);
    void OnToggle_Reacord(bool on);

protected:
    void Start() override;

private:
    // Raised while Open's request runs, so that a second Open is ignored.
    bool m_pending = false;
};

} // namespace Norvik::War
