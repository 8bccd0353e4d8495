#pragma once
// The race war: the two sides fight over the tiles of one map on the server's schedule. The scene shows
// the schedule panel (round, side scores, own points, time left, element shares), the medal panel, the
// tile map with its enemy choice, the battle records, the ranking with the round records and the season
// result. Every rule is the server's; the screens show the race stores and send one call per action.
#include "core/BaseScene.h"
#include "lobby/ILobbyWindows.h"
#include "player/PlayerWarRace.h"
#include "ui/BaseWindow.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Sprite.h"
#include "engine/rx/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
struct PropertyMaterial;
class Button;
class GameObject;
class Image;
class Scene;
class SkeletonGraphic;
class Text;
class Toggle;
} // namespace engine

namespace Norvik::War {

class MedalExchangeWindow;
class WarRaceMapWindow;
class WarRaceMapMover;
class WarRaceScene;
class WarTargetEnemyOne;

// ---- schedule and medal panels ----

class WarRaceInfoView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_timerLabel, m_roundLabel, m_scoreLabel, m_tessalScoreLabel, m_arvonScoreLabel;
    engine::Ref<engine::Image> m_tessalGauge, m_arvonGauge, m_timerFill;
    engine::Ref<engine::GameObject> m_lowerEffect, m_upperEffect;
    engine::Ref<engine::Text> m_element_1, m_element_2, m_element_3;
    engine::Ref<engine::Button> m_btnRecord, m_btnRanking, m_btnMedal;
    engine::Ref<engine::Text> m_recordLabel, m_rankingLabel, m_medalLabel;
    float m_timerValue = 0;   // the time-left slider, 0..1
    float m_gaugeWidth = 600;

    void SetScore(float round, float arvonScore, float tessalScore, float myScore);
    void RemainTimeDesc(const std::string& text);
    void FillAmountTimer(float fraction);
    void Elemnets(int e1, int e2, int e3);
    // "msg_notmined" for 0 or less, else the grouped value and "%".
    static std::string ToStrDrain(int value);
    // The (Tessal, Arvon) fills of the score gauge: both 0.5 without scores, else within 0.025..0.975.
    static std::pair<float, float> GaugeFill(float arvonScore, float tessalScore);

protected:
    void Start() override;
};

class WarRaceInfo : public engine::Behaviour {
public:
    engine::Ref<WarRaceInfoView> m_view;
    engine::Ref<engine::GameObject> m_arvonGlow, m_tessalGlow, m_recordInfo, m_rankingInfo;
    engine::Ref<engine::Text> m_recordNote, m_rankingNote;
    engine::Ref<WarRaceScene> m_scene;
    engine::Ref<MedalExchangeWindow> m_medalWindow;

    void Show(std::function<void()> completed);
    void Close(std::function<void()> completed);
    void SetCeasefireState(bool isBattle);
    void SetGlow(int side);
    void UpdateInfoSchedule(const std::shared_ptr<Player::PlayerWarRaceInfoSchedule>& schedule);
    void UpdateInfoElement(const std::shared_ptr<Player::PlayerWarRaceInfoElement>& element);
    // Forwards to the view's score panel; nothing in the scene calls it.
    void SetRoundAndScore(float round, float arvonScore, float tessalScore, float myScore);
    void OnClick_Ranking();
    void OnClick_Record();
    void OnClick_Medal();
    void UpdateSec();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

};

class WarRaceMedal : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_btnMedalExchange;
    engine::Ref<engine::Text> m_medalTitle, m_medalNum;
    engine::Ref<MedalExchangeWindow> m_medalExchange;

    void Show(std::function<void()> completed);
    void Close(std::function<void()> completed);
    void UpdateMedal(int medal);
    void OnClick_MedalExchange();

protected:
    void Start() override;

};

// ---- map ----

struct WarRaceTileVec {
    int x = 0, y = 0;
};

struct WarRaceMapTileUtil {
    // Odd columns stand on the grid; even ones (and 0 or negative odd ones: the remainder keeps the
    // sign) are shifted by `tileOffset`. Rows grow downward.
    static engine::Vector2 GetPositionXY(int posX, int posY, WarRaceTileVec tileSize, WarRaceTileVec tileOffset, float startX,
                                         float startY);
    // The clock (2, 4, 6, 8, 10, 12) an arrow on `from` points at to reach `to`.
    static int GetBuffClock(engine::Vector2 from, engine::Vector2 to);
};

class WarRaceMapOne : public engine::Behaviour {
public:
    // The bonus arrow's skeleton: the skins "arvon" and "tessal", one looping animation per clock.
    static constexpr const char* kArrowAddress = "spine/fx_war_buff_arrow";
    engine::Ref<engine::Button> m_btnBattle;
    engine::Ref<engine::Image> m_bgRenderer, m_lightingRenderer;
    engine::Ref<engine::GameObject> m_bgRoot, m_nextRoot, m_warRoot, m_winnerRoot, m_lightingRoot, m_buffRoot, m_elementRoot;
    // The occupier emblem, the bonus icon and the element icon; each is enabled only with a sprite.
    engine::Ref<engine::Image> m_winnerRenderer, m_buffRenderer, m_elementRenderer;
    engine::Ref<engine::Text> m_buffValue, m_elementValue;
    // The six arrow animations, pointing at 2, 4, ..., 12 o'clock, in the skin of the side they carry.
    std::vector<engine::Ref<engine::SkeletonGraphic>> m_buffArrows;
    std::optional<Player::PlayerWarRaceTile> m_tile;
    float m_shareFactor = 0.5f;   // the side-1 part of the share background
    // The share background's own material, made on first use: its "_Factor" splits the tile in the two
    // sides' colours.
    std::shared_ptr<engine::PropertyMaterial> m_matProBlock;
    static constexpr const char* kShareShader = "war_tile_share";
    static constexpr const char* kShareFactor = "_Factor";
    float m_lightingAlpha = 0.5f;

    int TileId() const { return m_tile ? m_tile->tile_id : 0; }
    std::string Status() const { return m_tile ? m_tile->status : std::string(); }
    bool IsOpen() const { return Status() == Player::PlayerWarRaceTileStatus::Battle; }
    engine::Vector2 PositionXY() const;
    void SetPositionXY(engine::Vector2 p);

    void SetTile(const std::optional<Player::PlayerWarRaceTile>& tile);
    void ApplyNone();
    void ApplyNext();
    void ApplyOpen();
    void ApplyDone();
    void SetStateOpen(const Player::PlayerWarRaceTile& tile);
    void SetStateDone(const Player::PlayerWarRaceTile& tile);
    // The share background: always shown with `value`, else only for a tile in battle or occupied.
    void FrorceBgVisible(bool value);
    engine::Routine DoShowBuffs(WarRaceMapWindow& map);
    void DoShowArrowClock(int clock, const std::string& skinName);
    // The arrows now on, as (clock, skin).
    std::vector<std::pair<int, std::string>> ShownArrows() const;

    static std::string GetElementSprite(int id);
    static std::string GetEmpriteSprite(int side);
    static std::string GetBufSprite(int boosterKind);
    // The sprites of those names from their atlases (common small, war, common small); none for an
    // empty name.
    static std::optional<engine::Sprite> ElementSpriteOf(int id);
    static std::optional<engine::Sprite> EmpireSpriteOf(int side);
    static std::optional<engine::Sprite> BuffSpriteOf(int boosterKind);
};

// A decoration of the board that bobs up and down without end.
class WarRaceMapCrumbsOne : public engine::Behaviour {
public:
    float m_pixelsPerUnit = 100;   // the board's pixels per world unit of the bob's height

protected:
    void Start() override;
    void OnDestroy() override;
};

// The clouds over the board: they drift at their own speeds and come back in from the right.
class WarRaceBackgroud : public engine::Behaviour {
public:
    struct Cloude {
        engine::Ref<engine::GameObject> root;
        engine::Vector3 speed;   // per second, in the board's units
    };
    std::vector<Cloude> m_cloudArray;
    float m_cloudOffsetY = 40;
    float m_cloudMinX = -1400, m_cloundMaxX = 1400;
    float m_cloudRanMin = -10, m_cloudRanMax = 10;
    float ran = 0;

    float RandomSpeed();

protected:
    void Update() override;
};

class WarRaceEnemyWindow : public BaseWindow {
public:
    engine::Ref<engine::Text> m_title, m_reloadLabel, m_okLabel;
    std::vector<engine::Ref<WarTargetEnemyOne>> m_enemyArray;
    // The body holds the cards and the button row and shrinks away by its scaler.
    engine::Ref<engine::GameObject> m_bodyRoot, m_buttonRoot;
    engine::Ref<engine::Button> m_reloadButton, m_okButton;
    std::vector<engine::Ref<engine::GameObject>> m_decArray;
    std::function<void()> OnClosed;
    static constexpr float kDecorationDuration = 0.2f, kDecorationInterval = 0.1f;

    // Every card slides out and closes, the reload button is greyed and the window hidden.
    void Init(Action completed = {}) override;
    void SetTileEnemyList(const std::vector<Player::PlayerWarRaceTileEnemy>& list);
    void SetReloadEnabled(bool value);
    void SetOkEnabled(bool value);
    void ShowEnemys(bool isReload, Action completed = {});
    engine::Routine DoShowEnemys(bool isReload);
    // Shrinks the body away, then stands it at full size again without its button row.
    void CloseEnemys(Action completed = {});
    engine::Routine DoCloseEnemys();
    // The cards, last first.
    std::vector<engine::Ref<WarTargetEnemyOne>> ReverseEnemy() const;
    void Close(Action completed = {}, bool ani = true) override;
    // The decorations: all at scale zero; each in turn grows back while turning once about z.
    void Invisible();
    void Visible();

protected:
    void Start() override;

private:
    engine::Routine DoClose(Action completed, bool ani);
    engine::Routine DoShrinkBody();
};

class WarRaceRecordWindow;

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

// ---- battle records ----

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

// ---- ranking and round records ----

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

// The two sides' standing: each side's share as a gauge with a sheen sweeping across it, score and the
// tiles it leads and holds; or, in a truce, a note.
class WarRaceOverallInfoView : public engine::Behaviour {
public:
    struct InWarItem {
        engine::Ref<engine::GameObject> frame, gauge;
        engine::Ref<engine::Image> Symbol;
        engine::Ref<engine::GameObject> shiny;
        engine::Ref<engine::Text> share, score, status;
    };
    engine::Ref<engine::GameObject> m_inWarRoot, m_truceRoot;
    engine::Ref<engine::Text> m_truceNote;
    InWarItem Arvon, Tessal;

    void IsInWar(bool value);
    void IsTruce(bool value);
    void TruceNote(const std::string& text);
};

class WarRaceOverallInfo : public engine::Behaviour {
public:
    engine::Ref<WarRaceOverallInfoView> m_view;
    // Where each side's sheen starts and ends its sweep, in its frame's parent.
    engine::Vector2 m_ourShinyStartPos, m_ourShinyEndPos, m_theirShinyStartPos, m_theirShinyEndPos;

    // Arvon from entry 0 and Tessal from entry 1; nothing with fewer than two entries.
    void SetOverallList(const std::vector<Player::PlayerWarRaceOverall>& list);
    static void SetOverall(WarRaceOverallInfoView::InWarItem& item, const Player::PlayerWarRaceOverall& overall);
    // Takes the sweeps from where the frames stand now and puts both sheens at their starts.
    void ShinyGotoStartPosition();
    void ShinyMoveToEndPosition(float factor);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    float m_shinyFactor = 0;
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
    std::vector<engine::Ref<WarRaceRankRow>> m_rankRows;
    std::vector<engine::Ref<WarRaceRecordRow>> m_recordRows;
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
    bool m_pending = false;
};

// ---- season result ----

struct WarRaceResultData {
    bool win = false;
    int ownTotal = 0, otherTotal = 0;
    int ownSide = 0, otherSide = 0;
    int heroImage = 0;
};

class WarRaceResultWindow : public BaseWindow, public Lobby::IWarRaceResultWindow {
public:
    static constexpr const char* kPrefabAddress = "WarRaceResultWindow";
    // The window, hidden, under `parent`.
    static WarRaceResultWindow& Build(engine::Scene& scene, engine::GameObject& parent);

    engine::Ref<engine::GameObject> m_titleMsgRoot, m_scoreRoot, m_rankRewardRoot, m_noticeRoot, m_btnOkdRoot;
    // The victory and defeat titles, each a skeleton on its own frame, and where a title comes in and ends.
    engine::Ref<engine::SkeletonGraphic> m_sgVictory, m_sgDefeat;
    engine::Ref<engine::GameObject> m_resultPositionStart, m_resultPositionEnd;
    engine::Ref<engine::Text> m_titleLabel, m_myScoreLabel, m_otherScoreLabel;
    engine::Ref<engine::Image> m_myScoreSymbol, m_otherScoreSymbol, m_myScoreBackground, m_otherScoreBackground, m_rankIcon;
    engine::Ref<engine::Text> m_rankTitle, m_rankNumber, m_medalTitle, m_medalNumber, m_noticeLabel;
    engine::Ref<engine::Button> m_btnOk;

    void SetData(std::shared_ptr<Player::PlayerWarRaceResult::Reward> reward) override;
    static WarRaceResultData GetResultData(const Player::PlayerWarRaceResult::Reward& reward, int side, int heroImage);
    void Show(Action completed = {}, bool ani = true) override;
    void OnClick_Ok();
    bool IsShownWhole() const;

protected:
    void Start() override;
    void OnEnable() override;

private:
    // How long a title without art waits in place of its "start" animation.
    static constexpr float kTitleStartWithoutArt = 0.5f;

    engine::Routine DoShow();
    engine::Routine DoPlayTitleResult(bool isWin, engine::SkeletonGraphic* titleAnimation);
    void SetRoots(bool value);
    std::shared_ptr<Player::PlayerWarRaceResult::Reward> m_warResultInfo;
};

// The season result window under its lobby address.
void RegisterWarRacePrefabs();

// ---- advice window of the race tutorial ----

class WarRaceDescWindow : public BaseWindow {
public:
    enum class Anchor { Advice1 = 0, Advice3 = 1 };

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::Image> m_image;
    engine::Sprite m_advice01, m_advice02, m_advice03;
    engine::Ref<engine::GameObject> m_leftRect, m_rightRect;
    engine::Ref<engine::Text> m_leftDesc, m_rightDesc;

    // Advice n (1, 2 or 3): its picture and, for 1 and 3, the two texts placed for it.
    void SetAdvice(int n);
    void IsVisibleRoot(bool value);
    void isVisibleText(bool value);
};

// ---- scene ----

class WarRaceScene : public BaseScene {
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
    bool IsShown() const { return m_shown; }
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
    bool m_shown = false;
    bool m_battleView = false;
};

} // namespace Norvik::War
