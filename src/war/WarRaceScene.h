#pragma once
// The race war: the two sides fight over the tiles of one map on the server's schedule. The scene shows
// the schedule panel (round, side scores, own points, time left, element shares), the medal panel, the
// tile map with its enemy choice, the battle records, the ranking with the round records and the season
// result. Every rule is the server's; the screens show the race stores and send one call per action.
#include "war/WarRaceBackgroud.h"
#include "war/WarRaceBattleRecordWindow.h"
#include "war/WarRaceDescWindow.h"
#include "war/WarRaceEnemyWindow.h"
#include "war/WarRaceInfo.h"
#include "war/WarRaceMapOne.h"
#include "war/WarRaceMapWindow.h"
#include "war/WarRaceMedal.h"
#include "war/WarRaceOverallInfo.h"
#include "war/WarRaceRecordWindow.h"
#include "war/WarRaceResultWindow.h"

#include "war/WarScene.h"
#include "player/PlayerWarRace.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <string>

namespace Norvik::War {

class WarRaceScene : public WarScene {
public:
    static void Build(engine::Scene& scene);
    static void Register();

    engine::Ref<WarRaceMapWindow> m_mapWindow;
    engine::Ref<WarRaceInfo> m_warRaceInfo;
    engine::Ref<WarRaceMedal> m_warRaceMedal;
    engine::Ref<WarRaceRecordWindow> m_recordWindow;
    engine::Ref<WarRaceBattleRecordWindow> m_battleRecordWindow;
    engine::Ref<WarRaceResultWindow> m_resultWindow;
    engine::Ref<WarRaceDescWindow> m_descWindow;
    engine::Ref<engine::GameObject> m_ceasefireInfoRoot, m_warRaceDefeatBuff;
    engine::Ref<engine::Text> m_ceasefireLabel, m_defeatBuffLabel;

    SceneKind GetSceneKind() const override { return SceneKind::WarRace; }
    void Show(Callback completed) override;
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;
    void UpdateMin();
    void DefeatBuffVisible();
    static std::string GetStringByBuffType(const Player::PlayerWarRaceInfoSideBuff& buff);
    WarRaceMapWindow* getMap() const { return m_mapWindow.Get(); }
    WarRaceMedal* GetMedal() const { return m_warRaceMedal.Get(); }
    WarRaceRecordWindow* GetRecord() const { return m_recordWindow.Get(); }
    WarRaceResultWindow* GetResult() const { return m_resultWindow.Get(); }
    WarRaceDescWindow* GetDesc() const { return m_descWindow.Get(); }
    // The view the scene shows: true for battle, false for ceasefire.
    bool IsBattleView() const { return m_battleView; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DoStart();
    engine::Routine DoShow(Callback completed);
    void SetView(bool running, const Player::PlayerWarRaceInfoSchedule& schedule);
    bool m_battleView = false;
};

} // namespace Norvik::War
