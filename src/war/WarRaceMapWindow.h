#pragma once
// The race war's tile map: the tiles and their bonuses, the tap on a tile in battle, the enemy choice and
// the way into the fight.
#include "war/WarRaceMapOne.h"

#include "player/PlayerWarRace.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Norvik::War {

class WarRaceEnemyWindow;
class WarRaceMapMover;
class WarRaceRecordWindow;
class WarRaceScene;
class WarTargetEnemyOne;

class WarRaceMapWindow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_tileRoot;
    engine::Ref<engine::Image> m_background;
    std::vector<engine::Ref<WarRaceMapOne>> m_oneArray;
    WarRaceTileVec m_tileSize{150, 120};
    WarRaceTileVec m_tileOffset{0, 60};
    engine::Vector2 m_start{-600, 260};
    engine::Ref<WarRaceEnemyWindow> m_enemyWindow;
    engine::Ref<WarRaceRecordWindow> m_recordWindow;
    engine::Ref<WarRaceScene> m_scene;
    engine::Ref<WarTargetEnemyOne> m_selectedEnemyOne;
    bool m_shown = false;   // the show sequence has ended
    // The tap: press and release on one battle cell, each found by a ray from the pointer.
    float m_mouseDistance = 15;
    bool m_pressedMouse = false;
    engine::Vector2 m_mousePositionStart;
    engine::Ref<WarRaceMapOne> m_hittedOne;   // the cell under the press
    // The drag, on this window's object (enabled only in the battle view).
    engine::Ref<WarRaceMapMover> m_mover;

    int SelectedMapTileId() const;
    void SetSelectedMapTileId(int id);
    void Init();
    void Show();
    // An open enemy window shrinks away, then `completed` runs a second later.
    void Close(std::function<void()> completed);
    void SetCeasefire(bool isBattle);
    void UpdateBattleTiles(const std::vector<Player::PlayerWarRaceTile>& tiles);
    WarRaceMapOne* FindOne(int tileId) const;
    WarRaceMapOne* GetRandomOneOrNullOnBattleStatus() const;
    WarRaceEnemyWindow* GetEnemy() const { return m_enemyWindow.Get(); }
    WarRaceRecordWindow* GetRecord() const { return m_recordWindow.Get(); }
    // Forgets the cell under the press, so that its release taps nothing.
    void ReleaseCapturedOne() { m_hittedOne = {}; }

    void OnClick_OneOpen(WarRaceMapOne& cell);
    void OnClick_BattleEnemy(WarTargetEnemyOne& card);
    void OnClick_ReloadEnemyList();
    void OnClick_OkButton();
    void OnClick_CancelBattle();
    void Request_WarBattle_JoinAsync(std::int64_t enemyEID, int tileID);
    void Request_WarBattle_SituationAsync(std::int64_t enemyEID, int tileID);

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Routine DoShow();
    engine::Routine DoSetTiles();
    engine::Routine DoShowTiles();
    engine::Routine DoShowBuffs();
    engine::Routine DoClose(std::function<void()> completed);
    engine::Routine DoEnemyReady();
    engine::Routine DoEnemyReload();
    engine::Routine DoStartBattle(std::int64_t enemyEID, int tileID);
    void SetBattleButtons(bool value);
    void UpdateTap();
    WarRaceMapOne* HitOne(engine::Vector2 screen) const;
    bool m_pending = false;     // an enemy, entry or preview call is out
    bool m_rejoined = false;    // this confirm has entered the war once after a refusal
};

} // namespace Norvik::War
