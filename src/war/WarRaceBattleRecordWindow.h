#pragma once
// The race war's battle records: the attacks and defences of the own empire, each row with share,
// replay and revenge.
#include "player/PlayerWarRace.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Norvik::War {

class WarRaceScene;

class WarRaceBattleRecordWindow;

class WarRaceBattleRecordRow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_empire, m_level, m_winLose, m_time, m_result;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Button> m_btnShare, m_btnRePlay, m_btnRevenge;
    engine::Ref<WarRaceBattleRecordWindow> m_window;
    int m_replay_type = 1;
    int Index = 0;
    std::int64_t ShareId = 0, RevengeId = 0;

    void SetAttackInfo(const Player::PlayerWarRaceBattleRecord& record);
    void SetDefenceInfo(const Player::PlayerWarRaceBattleRecord& record);
    std::string EmpireName() const;

protected:
    void Start() override;

private:
    // What an attack and a defence row share: the replay type, the ids, the opponent, the outcome in its
    // colour, the time and the result text.
    void SetInfo(int replayType, const Player::PlayerWarRaceBattleRecord& record, const std::string& name, const std::string& level, bool won,
                 const std::string& result);
};

class WarRaceBattleRecordWindow : public BaseWindow {
public:
    engine::Ref<engine::Text> m_titleLabel, m_descLabel, m_empireLabel, m_levelLabel, m_winLoseLabel, m_timeLabel, m_resultLabel;
    engine::Ref<engine::Toggle> m_attackToggle, m_defenceToggle;
    engine::Ref<engine::Text> m_attackToggleLabel, m_defenceToggleLabel;
    engine::Ref<engine::GameObject> m_attackToggleDeco, m_defenceToggleDeco, m_attackScrollRoot, m_defenceScrollRoot;
    engine::Ref<engine::GameObject> m_attackContent, m_defenceContent;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<WarRaceScene> m_warRace;
    std::vector<engine::Ref<WarRaceBattleRecordRow>> m_attackRows, m_defenceRows;
    std::function<WarRaceBattleRecordRow&(engine::GameObject& parent)> m_makeRow;

    void Open();
    void SetAttackList(const std::vector<Player::PlayerWarRaceBattleRecord>& list);
    void SetDefenceList(const std::vector<Player::PlayerWarRaceBattleRecord>& list);
    void OnToggle_Attack(bool on);
    void OnToggle_Defence(bool on);
    void Share(WarRaceBattleRecordRow& row);
    void Replay(WarRaceBattleRecordRow& row);
    void Revenge(WarRaceBattleRecordRow& row);
    // A direct attack on an enemy empire from the current preset; nothing on
    // this screen offers it.
    void Request_War_BattleEnemy(std::int64_t enemyId);
    static constexpr int kBattleEnemyTile = 11;

protected:
    void Start() override;

private:
    void FillList(std::vector<engine::Ref<WarRaceBattleRecordRow>>& rows, engine::GameObject* content,
                  const std::vector<Player::PlayerWarRaceBattleRecord>& list, bool attacks);
    engine::Routine DoStartRevenge(std::int64_t enemyEID);
    bool m_pending = false;
};

} // namespace Norvik::War
