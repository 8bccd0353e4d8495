// The race war over the stand-in server: its map of twelve tiles (every status, two bonus arrows), three
// enemies per tile, seven attacks and seven defences, three rounds and a ranking of three.
#include "WarModeFixture.h"

#include "war/WarRaceScene.h"
#include "war/WarRaceMapMover.h"
#include "war/WarTargetEnemyWindow.h"

#include "core/GameCommon.h"
#include "core/HelperColor.h"
#include "core/HelperDateTime.h"
#include "core/HelperNumber.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionWar.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerSelect.h"
#include "ui/DialogConfirm.h"
#include "ui/UIElementOne.h"
#include "ui/UIButtonOne.h"
#include "ui/UIMover.h"

#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaterialProperties.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace wartest {

using namespace Norvik::War;
using Norvik::SceneKind;
using Norvik::Player::PlayerWarRace;

// Enters the race war over the sample replies and compares its widgets, stores and server calls
// with what taps, drags and passing time should cause. The accessors look the scene up anew on
// each call, so they work again after a fight has left the scene and come back. A test begins with
// EnterRace, or with Enter alone when it watches the opening itself; replies are then awaited with
// Pump, while animations are measured by advancing the world's clock. Derived fixtures change the
// seeded replies, add parameters or add widgets, and the tests themselves restore or overwrite
// shared stores where a case depends on them.
class WarRaceSceneTest : public WarModeTest {
protected:
    // Null while no race scene is loaded. The accessors below dereference the result, so they may
    // be called only once it is there.
    WarRaceScene* Scene() { return World().FindObjectOfType<WarRaceScene>(); }
    WarRaceMapWindow& Map() { return *Scene()->m_mapWindow.Get(); }
    WarRaceMapOne& Cell(int k) { return *Map().m_oneArray[k].Get(); }
    WarRaceInfoView& Info() { return *Scene()->m_warRaceInfo->m_view.Get(); }
    WarRaceEnemyWindow& Enemies() { return *Map().m_enemyWindow.Get(); }
    void EnterRace() {
        Enter(SceneKind::WarRace);
        // Scene() is tested first because Map() dereferences it. The map counts as shown only
        // after its cells and arrows have come in, so tests start on a settled board.
        ASSERT_TRUE(Pump([&] { return Scene() && Scene()->IsShown() && Map().m_shown; }));
        World().Step(2);
    }
    // The widget of `owner`'s part named `name`.
    template <class T>
    static engine::Ref<T> Part(const engine::Component& owner, std::string_view name) {
        auto* part = owner.transform().Find(name);
        // A part that is not found gives a null ref; TextOf and SpriteOf read that as an empty
        // string, so the comparison fails without a crash.
        return part ? part->gameObject().GetComponent<T>() : nullptr;
    }
    // The result tells whether the button took the press, which lets a test check a resting button
    // with EXPECT_FALSE.
    static bool Click(const engine::Ref<engine::Button>& b) { return b && engine::testing::Click(*b.Get()); }
    static Norvik::DialogConfirm* Dialog() { return Norvik::GameCommon::Instance()->GetDlgConfirm().Get<Norvik::DialogConfirm>(); }
    bool DialogOpen() {
        // Waits until OK takes presses and not merely until the dialog is up, because the callers
        // click it straight away.
        return Pump([&] { return Dialog() && Dialog()->GetBtnOk() && Dialog()->GetBtnOk()->Button()->IsInteractable(); });
    }
    void OpenEnemiesOnFirstTile() {
        ASSERT_TRUE(Click(Cell(0).m_btnBattle));
        // The button root shows only after the enemy cards have come in, so a card can be chosen
        // as soon as this returns.
        ASSERT_TRUE(Pump([&] { return Shown(Enemies().m_buttonRoot); }));
    }
    bool InScene(SceneKind kind) {
        // The target scene can be active while the change is still running, so both conditions are
        // awaited.
        return Pump([&] { return Norvik::SceneLoader::IsActiveScene(kind) && !Norvik::GameController::Instance()->IsChangingScene(); });
    }
    static std::string Status(int code) { return Norvik::Network::HttpStatusUtil::ToStr(static_cast<Norvik::Network::HttpStatusCode>(code)); }
};

// The round, the score and the timer are read below the top bar, not under its profile and back buttons.
TEST_F(WarRaceSceneTest, TheRoundScoreAndTimerStandClearOfTheTopBar) {
    EnterRace();
    auto* bar = Norvik::GameCommon::Instance()->GetGameStatus();
    ASSERT_NE(bar, nullptr);
    const engine::Rect barRect = bar->gameObject().rectTransform()->WorldRect();
    auto& view = *Scene()->m_warRaceInfo->m_view.Get();
    for (engine::Text* label : {view.m_roundLabel.Get(), view.m_scoreLabel.Get(), view.m_timerLabel.Get()}) {
        ASSERT_NE(label, nullptr);
        const engine::Rect r = label->rectTransform().WorldRect();
        // Two rectangles are clear of each other when one ends before the other begins on at least
        // one axis. Edges that merely touch count as clear.
        const bool clear = r.yMax() <= barRect.y || r.y >= barRect.yMax() || r.x >= barRect.xMax() || r.xMax() <= barRect.x;
        EXPECT_TRUE(clear) << label->gameObject().GetName() << " lies under the top bar";
        EXPECT_FALSE(label->text().empty()) << label->gameObject().GetName();
    }
}

// Goes from the info panel to the cells and then to the arrows of the settled battle view. The
// sample board gives each tile status at least one cell, which the checks address by index: cell 0
// is in battle, 1 is occupied, 3 is announced and 5 is in a truce.
TEST_F(WarRaceSceneTest, BattleViewShowsScheduleTilesArrowsAndBonus) {
    EnterRace();
    EXPECT_TRUE(Scene()->IsBattleView());
    EXPECT_EQ(CountMethod("mutation War_Enter 100"), 1) << "the map said the empire has not joined";
    EXPECT_EQ(CountMethod("mutation War_Progress 100"), 1);
    EXPECT_EQ(TextOf(Info().m_roundLabel), "3" + Term("popup_info_round"));
    EXPECT_EQ(TextOf(Info().m_scoreLabel), Term("info_war_mypoint") + " : 4");
    EXPECT_EQ(TextOf(Info().m_arvonScoreLabel), "30");
    EXPECT_EQ(TextOf(Info().m_tessalScoreLabel), "10");
    // Tessal holds 10 of the 40 points, a quarter, and the gauge lays it between 0.025 and 0.975;
    // Arvon's three quarters fill the rest, so the two add up to 1.
    EXPECT_NEAR(Info().m_tessalGauge->fillAmount(), 0.025f + 0.95f * 0.25f, 1e-5);
    EXPECT_NEAR(Info().m_arvonGauge->fillAmount(), 0.025f + 0.95f * 0.75f, 1e-5);
    // The game timer counts the time left down a second at a time from the reply's 1:30:00.
    Scene()->m_warRaceInfo->UpdateSec();
    const auto left = PlayerWarRace::Instance().RxInfoSchedule().Value()->remain_time;
    // 5400000 ms are the reply's 1:30:00. Some seconds have run since then, so up to five are
    // allowed and the label is compared with the store's value, not with a fixed text.
    EXPECT_LE(5400000 - left, 5000);
    EXPECT_EQ(TextOf(Info().m_timerLabel), Norvik::HelperDateTime::MilliSecToHHMMSS(left) + " " + Term("time_left"));
    // The timer's dial is a share of a whole day of 86400000 ms: an hour and a half fills about
    // 0.0625.
    EXPECT_NEAR(Info().m_timerValue, static_cast<float>(left) / 86400000.0f, 1e-5);
    // Each element cell names its element by the icon its map tiles show and by name, over the side's share.
    const struct {
        Norvik::UIElementOne* cell;
        const char* icon;
        const char* name;
        std::string share;
    } elements[] = {
        {Info().m_element_1.Get(), "icon_item_06", "info_resource_skystone1", "40%"},
        {Info().m_element_2.Get(), "icon_item_07", "info_resource_skystone2", Term("msg_notmined")},
        {Info().m_element_3.Get(), "icon_item_08", "info_resource_skystone3", "1,250%"},
    };
    for (const auto& e : elements) {
        ASSERT_NE(e.cell, nullptr) << e.name;
        EXPECT_TRUE(e.cell->IsVisible()) << e.name;
        EXPECT_EQ(SpriteOf(Part<engine::Image>(*e.cell, "Icon")), e.icon);
        EXPECT_EQ(TextOf(Part<engine::Text>(*e.cell, "Label")), Term(e.name));
        EXPECT_EQ(TextOf(Part<engine::Text>(*e.cell, "Desc")), e.share) << e.name;
    }
    EXPECT_TRUE(Interactable(Info().m_btnRanking));
    EXPECT_TRUE(Interactable(Info().m_btnRecord));
    EXPECT_FALSE(Shown(Scene()->m_ceasefireInfoRoot));
    EXPECT_FALSE(Shown(Scene()->m_warRaceInfo->m_rankingInfo));
    EXPECT_TRUE(Shown(Scene()->m_warRaceDefeatBuff));
    EXPECT_EQ(TextOf(Scene()->m_defeatBuffLabel), Term("war_point_bonus") + " : " + Term("island_sort_get") + " " + Term("info_ship_attack") + " +10%");
    EXPECT_EQ(TextOf(Scene()->m_warRaceMedal->m_medalTitle), Term("title_medal_exchange"));

    // Cell k shows tile k: battle, occupied, announced and truce looks.
    EXPECT_EQ(Cell(0).TileId(), 101);
    EXPECT_TRUE(Interactable(Cell(0).m_btnBattle));
    EXPECT_TRUE(Shown(Cell(0).m_warRoot));
    EXPECT_FALSE(Shown(Cell(0).m_lightingRoot));
    EXPECT_EQ(TextOf(Cell(0).m_elementValue), "10%");
    EXPECT_EQ(SpriteOf(Cell(0).m_elementRenderer), "icon_item_06");
    EXPECT_EQ(SpriteOf(Cell(0).m_buffRenderer), "") << "a tile in battle grants no bonus yet";
    EXPECT_FLOAT_EQ(Cell(0).m_shareFactor, 0.0f) << "score 0 against 120";
    EXPECT_FALSE(Interactable(Cell(1).m_btnBattle));
    EXPECT_TRUE(Shown(Cell(1).m_winnerRoot));
    EXPECT_TRUE(Shown(Cell(1).m_buffRoot));
    EXPECT_EQ(SpriteOf(Cell(1).m_winnerRenderer), "marker_war_tessal");
    EXPECT_TRUE(Cell(1).m_winnerRenderer->enabled());
    EXPECT_FLOAT_EQ(Cell(1).m_shareFactor, 0.0f) << "held by side 2";
    EXPECT_TRUE(Shown(Cell(3).m_nextRoot));
    EXPECT_FALSE(Interactable(Cell(3).m_btnBattle));
    EXPECT_TRUE(Shown(Cell(5).m_lightingRoot));
    EXPECT_FALSE(Shown(Cell(5).m_bgRoot));
    EXPECT_FLOAT_EQ(Cell(5).m_lightingAlpha, 0.5f);
    EXPECT_EQ(Map().GetRandomOneOrNullOnBattleStatus(), &Cell(0));
    // Each shown share background carries its own split material with the tile's side-1 part.
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        auto& cell = Cell(k);
        // Tiles with a hidden background are passed over, as there is no split to be seen on them.
        if (!Shown(cell.m_bgRoot)) continue;
        ASSERT_NE(cell.m_matProBlock, nullptr);
        EXPECT_EQ(cell.m_bgRenderer->material().get(), cell.m_matProBlock.get());
        EXPECT_EQ(cell.m_matProBlock->name, WarRaceMapOne::kShareShader);
        EXPECT_FLOAT_EQ(cell.m_matProBlock->GetFloat("_Factor"), cell.m_shareFactor);
    }
    EXPECT_NE(Cell(0).m_matProBlock, Cell(1).m_matProBlock) << "the split is per tile";
    // The board has twelve tiles; the cells past them keep the blank look, on the board at (0, 0).
    ASSERT_GT(Map().m_oneArray.size(), 12u);
    auto& blank = Cell(12);
    EXPECT_EQ(blank.TileId(), 0);
    EXPECT_TRUE(blank.gameObject().activeSelf());
    EXPECT_TRUE(Shown(blank.m_lightingRoot));
    EXPECT_FLOAT_EQ(blank.m_lightingAlpha, 0.5f);
    EXPECT_FALSE(Shown(blank.m_bgRoot));
    EXPECT_FALSE(Shown(blank.m_warRoot));
    EXPECT_FALSE(Interactable(blank.m_btnBattle));
    EXPECT_EQ(blank.PositionXY(), (engine::Vector2{0, 0}));
    EXPECT_EQ(Map().GetEnemy(), &Enemies());
    EXPECT_EQ(Map().GetRecord(), Scene()->GetRecord());

    // Columns: column 1 row 1 on the start point, column 2 shifted by the offset.
    EXPECT_FLOAT_EQ(Cell(0).PositionXY().x, Map().m_start.x);
    EXPECT_FLOAT_EQ(Cell(0).PositionXY().y, Map().m_start.y);
    EXPECT_FLOAT_EQ(Cell(3).PositionXY().x, Map().m_start.x + Map().m_tileSize.x + Map().m_tileOffset.x);
    EXPECT_FLOAT_EQ(Cell(3).PositionXY().y, Map().m_start.y - Map().m_tileOffset.y);

    // The arrow stands on the giving tile: 102 gives 101 above it, 111 gives 112 below it; 999 is no cell.
    using Arrows = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(Cell(1).ShownArrows(), (Arrows{{12, "arvon"}}));
    EXPECT_EQ(Cell(10).ShownArrows(), (Arrows{{6, "tessal"}}));
    // Each arrow loops the animation of its clock.
    EXPECT_EQ(Cell(1).m_buffArrows[5]->AnimationName(), "12");
    // The arrow for clock 12 sits at index 5 of the cell's arrows, and its animation is named by
    // the clock.
    EXPECT_TRUE(Cell(1).m_buffArrows[5]->loop);
    int arrows = 0;
    // Summed over the whole board, so that the bonus aimed at tile 999 cannot have left an arrow
    // on some cell the checks above do not look at.
    for (auto& cell : Map().m_oneArray) arrows += static_cast<int>(cell->ShownArrows().size());
    EXPECT_EQ(arrows, 2);
}

// Seeds the edge values of the info panel: round 0, a time left below zero, points on one side
// alone and no side bonus.
class WarRaceAnnouncedTest : public WarRaceSceneTest {
protected:
    std::string Seed() const override {
        return R"({"War_MapInfoList": {"schedule": {"round": 0, "status": "W", "remain_time": -5, "side1_score": 7, "side2_score": 0, "my_score": 3},
                   "side_buff_list": []}})";
    }
};

// Checks the same reply twice. At the start status W gives the battle view; after the periodic
// refresh brings the reply again, the scene turns to the ceasefire view.
TEST_F(WarRaceAnnouncedTest, StartShowsBattleViewAndTheRefreshSwitchesToCeasefire) {
    EnterRace();
    EXPECT_TRUE(Scene()->IsBattleView()) << "every status but T starts in the battle view";
    EXPECT_EQ(TextOf(Info().m_roundLabel), Term("popup_info_skystone_prepare")) << "round 0";
    EXPECT_EQ(TextOf(Info().m_scoreLabel), "");
    EXPECT_EQ(TextOf(Info().m_arvonScoreLabel), "7");
    // The side with 0 points gets an empty label, not a written 0.
    EXPECT_EQ(TextOf(Info().m_tessalScoreLabel), "");
    EXPECT_NEAR(Info().m_arvonGauge->fillAmount(), 0.975f, 1e-5) << "one side alone stays short of whole";
    EXPECT_EQ(TextOf(Info().m_timerLabel), "00:00:00 " + Term("time_left")) << "a negative time left is clamped";
    EXPECT_FALSE(Info().m_timerFill->enabled());
    EXPECT_FALSE(Shown(Scene()->m_warRaceDefeatBuff)) << "no side bonus";

    // The count is taken before time passes, so the wait below needs a map call newer than the one
    // that opened the scene.
    const int maps = CountMethod("mutation War_MapInfoList 100");
    // A second more than a minute carries the clock past the map's refresh.
    World().Advance(61.0);
    // The call is logged when the server answers, while the view changes when the client has
    // handled the reply, so both are awaited.
    ASSERT_TRUE(Pump([&] { return CountMethod("mutation War_MapInfoList 100") > maps && !Scene()->IsBattleView(); }));
    EXPECT_TRUE(Shown(Scene()->m_ceasefireInfoRoot));
    EXPECT_EQ(TextOf(Scene()->m_ceasefireLabel), Term("popup_info_skystone_prepare"));
    EXPECT_FALSE(Shown(Map().m_tileRoot));
    EXPECT_FALSE(Interactable(Info().m_btnRanking));
    EXPECT_TRUE(Shown(Scene()->m_warRaceInfo->m_rankingInfo));
    EXPECT_EQ(TextOf(Scene()->m_warRaceInfo->m_rankingNote), Term("info_war_calculating"));
    // The 7 to 0 score no longer drives the gauge: the ceasefire view stands it at half.
    EXPECT_NEAR(Info().m_tessalGauge->fillAmount(), 0.5f, 1e-5);
}

class WarRaceTruceTest : public WarRaceSceneTest {
protected:
    std::string Seed() const override {
        return R"({"War_MapInfoList": {"schedule": {"round": 4, "status": "T", "remain_time": 3600000, "side1_score": 9, "side2_score": 9, "my_score": 1}}})";
    }
};

// A truce goes to the ceasefire view directly, without the refresh an announced round needs. What
// belongs to the fight is hidden or at rest, while the medal exchange stays open to the player.
TEST_F(WarRaceTruceTest, TruceStartShowsTheCeasefireView) {
    EnterRace();
    EXPECT_FALSE(Scene()->IsBattleView());
    // The battle view's start asks for the progress once; a truce must not ask at all.
    EXPECT_EQ(CountMethod("mutation War_Progress 100"), 0);
    EXPECT_TRUE(Shown(Scene()->m_ceasefireInfoRoot));
    EXPECT_FALSE(Shown(Scene()->m_warRaceDefeatBuff)) << "hidden in a truce even with a side bonus";
    EXPECT_EQ(TextOf(Info().m_roundLabel), Term("popup_info_skystone_prepare"));
    EXPECT_EQ(TextOf(Info().m_arvonScoreLabel), "");
    EXPECT_FALSE(Interactable(Info().m_btnRecord));
    EXPECT_TRUE(Interactable(Info().m_btnMedal));
    EXPECT_FALSE(Shown(Map().m_tileRoot));
    // The tiles are hidden, so dragging the board is switched off with them.
    EXPECT_FALSE(Map().m_mover->enabled());
}

// Follows one fight from the tile to the enemy list, the reload, the confirm, the ready room and
// back. It checks at each stage both the widgets and the arguments sent, since the enemy and the
// tile chosen here have to survive two scene changes.
TEST_F(WarRaceSceneTest, EnemiesReloadAndConfirmEnterFirstThenFightAndComeBack) {
    EnterRace();
    // A tile not in battle only remembers itself.
    Norvik::Player::PlayerSelect::Instance().WarRaceMapTileId = 0;
    // Tile 3 is only announced, so its button refuses the press and no enemy list is asked for.
    EXPECT_FALSE(Click(Cell(3).m_btnBattle));
    EXPECT_EQ(CountMethod("mutation War_GetEnemyInfoList 100"), 0);

    OpenEnemiesOnFirstTile();
    EXPECT_EQ(Arg("War_GetEnemyInfoList", "TileID"), "101");
    EXPECT_EQ(Arg("War_GetEnemyInfoList", "Tutorial"), "0");
    EXPECT_EQ(Norvik::Player::PlayerSelect::Instance().WarRaceMapTileId, 101);
    EXPECT_EQ(TextOf(Enemies().m_title), Term("popup_msg_enemy_choice"));
    auto& cards = Enemies().m_enemyArray;
    ASSERT_EQ(cards.size(), 3u);
    // The name holds markup characters, which have to be shown as text; unescaped, the <b> would
    // switch the label to bold.
    EXPECT_EQ(cards[0]->GetEnemyName(), engine::ui::EscapeRichText("Storm<b>"));
    EXPECT_EQ(TextOf(cards[1]->m_contributionScore), "21~40");
    EXPECT_FALSE(Interactable(Enemies().m_okButton));
    EXPECT_TRUE(Interactable(Enemies().m_reloadButton));
    EXPECT_FALSE(Interactable(Cell(2).m_btnBattle)) << "battle buttons rest while the window is open";

    ASSERT_TRUE(Click(cards[1]->m_btnClick));
    EXPECT_TRUE(Interactable(Enemies().m_okButton));
    EXPECT_TRUE(Shown(cards[1]->m_selected));
    // A new offer drops the choice.
    ASSERT_TRUE(Click(Enemies().m_reloadButton));
    // The count alone would be met as soon as the server has answered; the reload button coming
    // back shows that the client has put the new offer up.
    ASSERT_TRUE(Pump([&] { return CountMethod("mutation War_GetEnemyInfoList 100") == 2 && Interactable(Enemies().m_reloadButton); }));
    EXPECT_FALSE(Interactable(Enemies().m_okButton));
    EXPECT_FALSE(Shown(cards[1]->m_selected));

    // Joined by the start's entry, but the store still says not: the confirm enters first, 1002 goes on.
    ASSERT_FALSE(PlayerWarRace::Instance().Join);
    ASSERT_TRUE(Click(cards[1]->m_btnClick));
    ASSERT_TRUE(Click(Enemies().m_okButton));
    // The result is not checked because the button may already be at rest. The counts below, one
    // entry and one preview, show that the second press sent nothing.
    Click(Enemies().m_okButton);   // a double tap
    ASSERT_TRUE(InScene(SceneKind::WarSituationRoom));
    EXPECT_EQ(CountMethod("mutation War_Enter 1002"), 1);
    EXPECT_EQ(CountMethod("mutation War_BattlePreview 100"), 1);
    EXPECT_EQ(Arg("War_BattlePreview", "EnemyEID"), "9002");
    EXPECT_EQ(Arg("War_BattlePreview", "TileID"), "101");
    auto& situation = Norvik::Player::PlayerWarSituation::Instance();
    EXPECT_EQ(situation.GetWarKind(), Norvik::Player::PlayerWarKind::RaceTile);
    // Fatal, because the next line reads through the header.
    ASSERT_TRUE(situation.Header());
    EXPECT_EQ(situation.Header()->enemyId, 9002);
    // The ready room's start sends the race attack with the preview's enemy and tile.
    ASSERT_TRUE(StartAndSkipTheBattle(SceneKind::WarRace)) << "the fight returns to the race war";
    // The fight sends the enemy and the tile the preview was made with, though the enemy window
    // they came from is gone by then.
    EXPECT_EQ(CountMethod("mutation War_BattleEnemy 100"), 1);
    EXPECT_EQ(Arg("War_BattleEnemy", "EnemyEID"), "9002");
    EXPECT_EQ(Arg("War_BattleEnemy", "TileID"), "101");
    ASSERT_TRUE(Pump([&] { return Scene() && Scene()->IsShown(); }));
}

struct RefusalCase {
    int status;
    bool joined;
    int enters;   // War_Enter calls the confirm makes
};

// Runs one confirm for each refusal, with the store saying joined or not, and counts the entries
// that the confirm sends.
class WarRacePreviewRefusalTest : public WarRaceSceneTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(WarRacePreviewRefusalTest, PreviewRefusal) {
    const auto c = GetParam();
    EnterRace();
    // Set after entering the race, so the case and not the opening decides whether the confirm
    // believes it has to enter first.
    PlayerWarRace::Instance().Join = c.joined;
    OpenEnemiesOnFirstTile();
    auto& card = *Enemies().m_enemyArray[0].Get();
    ASSERT_TRUE(Click(card.m_btnClick));
    // A first entry is logged with 100 and a repeated one with 1002. Both are counted, as a case
    // asks only how often the confirm tried to enter.
    auto enters = [&] { return CountMethod("mutation War_Enter 100") + CountMethod("mutation War_Enter 1002"); };
    const int entersBefore = enters();
    server->Service().RefuseNext("War_BattlePreview", c.status);
    ASSERT_TRUE(Click(Enemies().m_okButton));
    // The statuses part three ways: 1013 and 1014 lead through the dialog to the preset scene,
    // 1004 after a join leaves the window open with a toast, and 1004 without one enters again and
    // repeats the preview.
    if (c.status == 1013 || c.status == 1014) {
        ASSERT_TRUE(DialogOpen());
        ASSERT_TRUE(Click(engine::Ref<engine::Button>(Dialog()->GetBtnOk()->Button())));
        EXPECT_TRUE(InScene(SceneKind::FleetPreset)) << "the player fixes the preset";
    } else if (c.joined) {
        EXPECT_TRUE(Toasted(card.GetEnemyName() + ":" + Status(1004)));
        EXPECT_TRUE(Shown(Enemies().m_buttonRoot)) << "the window stays";
    } else {
        EXPECT_TRUE(Toasted(Status(1004)));
        // Entered once more, then the preview again, which goes on to the ready room.
        ASSERT_TRUE(Pump([&] { return CountMethod("mutation War_BattlePreview 100") == 1; }));
        EXPECT_TRUE(InScene(SceneKind::WarSituationRoom));
    }
    // Counted last, when the dialog, toast or scene change of the branch is over, so that an extra
    // entry sent on the way is included.
    EXPECT_EQ(enters() - entersBefore, c.enters);
    EXPECT_EQ(CountMethod("mutation War_BattlePreview " + std::to_string(c.status)), 1);
}

// A server that refuses the preview twice: the confirm enters, is refused, enters once more, is refused
// again and stops there; the next confirm has its own one retry again.
TEST_F(WarRaceSceneTest, EachConfirmEntersAgainOnlyOnceAfterARefusedPreview) {
    EnterRace();
    // With the store saying not joined, the confirm enters before its first preview, which is what
    // gives it a retry after a refusal.
    PlayerWarRace::Instance().Join = false;
    OpenEnemiesOnFirstTile();
    auto& card = *Enemies().m_enemyArray[0].Get();
    ASSERT_TRUE(Click(card.m_btnClick));
    auto enters = [&] { return CountMethod("mutation War_Enter 100") + CountMethod("mutation War_Enter 1002"); };
    // Only the difference is compared, since opening the race has already entered once.
    const int entersBefore = enters();
    server->Service().RefuseNext("War_BattlePreview", 1004);
    ASSERT_TRUE(Click(Enemies().m_okButton));
    // The second refusal is set once the first is taken, before the retry's entry has come back.
    ASSERT_TRUE(Pump([&] { return CountMethod("mutation War_BattlePreview 1004") == 1; }));
    server->Service().RefuseNext("War_BattlePreview", 1004);
    ASSERT_TRUE(Pump([&] { return CountMethod("mutation War_BattlePreview 1004") == 2; }));
    // The server has logged the second refusal, but the client may not have heard it yet: its confirm is
    // out until then, and a next press is not taken. Once it is answered, a third entry would already be
    // on its way; two seconds of the game's clock more leave room for one sent later.
    ASSERT_TRUE(Pump(CallsAnswered, std::chrono::seconds(30))) << "the retry's refusal never came back";
    World().Step(120);
    ASSERT_TRUE(Pump(CallsAnswered, std::chrono::seconds(30)));
    EXPECT_EQ(enters() - entersBefore, 2) << "the first entry and the one retry, no more";
    EXPECT_EQ(CountMethod("mutation War_BattlePreview 100"), 0);
    EXPECT_TRUE(Toasted(Status(1004)));
    EXPECT_FALSE(Norvik::SceneLoader::IsActiveScene(SceneKind::WarSituationRoom));

    // The next confirm, with the store again saying not joined and one more refusal, has its own retry:
    // it enters, is refused, enters once more and goes on to the ready room.
    PlayerWarRace::Instance().Join = false;
    server->Service().RefuseNext("War_BattlePreview", 1004);
    ASSERT_TRUE(Click(Enemies().m_okButton));
    ASSERT_TRUE(InScene(SceneKind::WarSituationRoom));
    // The second confirm adds an entry and a retry to the earlier two, which makes 4. The refusals
    // come to 3, two from the first confirm and one from this.
    EXPECT_EQ(enters() - entersBefore, 4);
    EXPECT_EQ(CountMethod("mutation War_BattlePreview 1004"), 3);
    EXPECT_EQ(CountMethod("mutation War_BattlePreview 100"), 1);
}

// The last number follows from the route: joined cases send no entry; 1004 without a join sends
// one before the preview and one after the refusal, so 2; 1014 without a join sends only the one
// before, because a preset refusal is not retried.
INSTANTIATE_TEST_SUITE_P(Refusals, WarRacePreviewRefusalTest,
                         ::testing::Values(RefusalCase{1004, true, 0}, RefusalCase{1004, false, 2}, RefusalCase{1013, true, 0},
                                           RefusalCase{1014, false, 1}));

// Reads both lists of the record window, then uses the defence tab's share and replay buttons.
// Replay comes last because it leaves the scene, and the window's rows with it.
TEST_F(WarRaceSceneTest, BattleRecordsReplayRevengeAndShare) {
    EnterRace();
    ASSERT_TRUE(Click(Info().m_btnRecord));
    auto& window = *Scene()->m_battleRecordWindow.Get();
    ASSERT_TRUE(Pump([&] { return window.gameObject().activeInHierarchy(); }));
    World().Step(2);
    EXPECT_EQ(TextOf(window.m_titleLabel), Term("button_battlerecord"));
    EXPECT_EQ(TextOf(window.m_empireLabel), Term("popup_sub_report_defender"));
    // Both counts are fatal, since the loop reads seven rows from each list and the later checks
    // index them.
    ASSERT_EQ(window.m_attackRows.size(), 7u);
    ASSERT_EQ(window.m_defenceRows.size(), 7u);
    for (std::size_t k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        auto& attack = *window.m_attackRows[k].Get();
        auto& defence = *window.m_defenceRows[k].Get();
        EXPECT_EQ(attack.m_btnRePlay->gameObject().activeSelf(), k < 5) << "only the first five replay";
        EXPECT_FALSE(attack.m_btnRevenge->gameObject().activeSelf());
        // Over seven rows k % 4 reaches 3 only at row 3, so that defence alone has no revenge left
        // to offer.
        EXPECT_EQ(defence.m_btnRevenge->gameObject().activeSelf(), k % 4 < 3) << "revenge_count below 3";
        EXPECT_EQ(attack.Index, static_cast<int>(k));
    }
    auto& first = *window.m_defenceRows[0].Get();
    EXPECT_EQ(first.EmpireName(), engine::ui::EscapeRichText("Raider<b>1"));
    EXPECT_EQ(TextOf(first.m_result), Term("gold") + " -1000 / " + Term("mineral") + " -500") << "the attacker won";
    // The outcome is told from the player's side: the attacker's win in a defence row reads as a
    // defeat, in red, while the player's own won attack further down is blue.
    EXPECT_EQ(TextOf(first.m_winLose), "<color=#FF1E1E>" + Term("popup_info_defeat") + "</color>");
    EXPECT_EQ(TextOf(window.m_defenceRows[1]->m_result), Term("popup_info_vspoint") + " +16");
    EXPECT_EQ(TextOf(window.m_attackRows[0]->m_result), Term("popup_info_vspoint") + " +40");
    EXPECT_EQ(TextOf(window.m_attackRows[0]->m_winLose), "<color=#66D5FF>" + Term("popup_info_winner") + "</color>");

    // The defence tab.
    window.m_defenceToggle->SetIsOn(true);
    // One toggle is switched on and the other off, the state a player's tap on the tab would
    // leave, before the frames that swap the lists.
    window.m_attackToggle->SetIsOn(false);
    World().Step(2);
    EXPECT_EQ(TextOf(window.m_empireLabel), Term("popup_sub_report_attacker"));
    EXPECT_TRUE(Shown(window.m_defenceScrollRoot));
    EXPECT_FALSE(Shown(window.m_attackScrollRoot));

    // Share: a known battle opens the share window; an unknown one (no battle_result) opens nothing.
    ASSERT_TRUE(Click(first.m_btnShare));
    ASSERT_TRUE(Pump([&] { return CountMethod("query WarShare_BattleResult 100") == 1; }));
    EXPECT_EQ(Arg("WarShare_BattleResult", "HistoryID"), "8200");
    World().Step(3);

    // Replay of the third defence row.
    ASSERT_TRUE(Click(window.m_defenceRows[2]->m_btnRePlay));
    ASSERT_TRUE(DialogOpen());
    ASSERT_TRUE(Click(engine::Ref<engine::Button>(Dialog()->GetBtnOk()->Button())));
    ASSERT_TRUE(Pump([&] { return CountMethod("mutation War_ReplayBattle 100") == 1; }));
    // The call counts rows from 0, so the third row sends Index 2. The replay type tells the
    // server which of the two lists the index belongs to; the defence list sends 2.
    EXPECT_EQ(Arg("War_ReplayBattle", "eReplayType"), "2");
    EXPECT_EQ(Arg("War_ReplayBattle", "Index"), "2");
    EXPECT_TRUE(Pump([&] { return Norvik::Player::PlayerWarSituation::Instance().GetWarKind() == Norvik::Player::PlayerWarKind::Replay; }));
    EXPECT_TRUE(Pump([&] { return Norvik::SceneLoader::IsActiveScene(SceneKind::WarBattle); }));
}

TEST_F(WarRaceSceneTest, RevengeGoesToTheReadyRoom) {
    EnterRace();
    ASSERT_TRUE(Click(Info().m_btnRecord));
    auto& window = *Scene()->m_battleRecordWindow.Get();
    // The rows are awaited together with the window, because row 1 is tapped below and the list
    // could still be empty.
    ASSERT_TRUE(Pump([&] { return window.m_defenceRows.size() == 7 && window.gameObject().activeInHierarchy(); }));
    World().Step(2);
    window.m_defenceToggle->SetIsOn(true);
    window.m_attackToggle->SetIsOn(false);
    World().Step(2);
    ASSERT_TRUE(Click(window.m_defenceRows[1]->m_btnRevenge));
    ASSERT_TRUE(DialogOpen());
    ASSERT_TRUE(Click(engine::Ref<engine::Button>(Dialog()->GetBtnOk()->Button())));
    ASSERT_TRUE(InScene(SceneKind::WarSituationRoom));
    EXPECT_EQ(Arg("War_BattlePreview", "EnemyEID"), "601");
    // A revenge is aimed at an empire and not at a tile, so the tile goes out as 0. The war kind
    // checked below is what separates it from a tile fight.
    EXPECT_EQ(Arg("War_BattlePreview", "TileID"), "0");
    auto& situation = Norvik::Player::PlayerWarSituation::Instance();
    EXPECT_EQ(situation.GetWarKind(), Norvik::Player::PlayerWarKind::RaceRevenge);
    EXPECT_EQ(situation.Header()->enemyId, 601);
}

// The direct attack checks the ready preset before it asks the server, and only
// a granted attack leaves the scene.
TEST_F(WarRaceSceneTest, DirectAttackNeedsAReadyPresetAndAGrantedBattle) {
    using Norvik::Player::PlayerFleetPreset;
    // Each case spoils one condition, tries the attack, and puts the slot and the fleets back, so
    // the final attack shows that the same request goes through once nothing stands in its way.
    EnterRace();
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string toast;
        bool asks;
    };
    auto presetSlot = [](int slot) {
        auto info = Norvik::Player::PlayerEmpire::Instance()->GetInfo();
        // Writes into the info the game itself reads. The change outlasts the case, which is why
        // the loop sets slot 0 again.
        info->preset_slot = slot;
    };
    // Slot 7 holds no preset and fleet 8004 has no captain; the client must notice both by itself,
    // so no call may go out. Only the third case reaches the server, which then refuses it.
    const Case cases[] = {
        {"no preset in the ready slot", [&] { presetSlot(7); }, Term("toast_cannot_battle"), false},
        {"a fleet without commander", [] { PlayerFleetPreset::Instance().GetInfoOrNullById(0)->list[1] = 8004; },
         Term("toast_fleet_no_hero"), false},
        {"refused by the server", [&] { server->Service().RefuseNext("War_BattleEnemy", 1004); }, Status(1004), true},
    };
    auto& window = *Scene()->m_battleRecordWindow.Get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy of the fleet list, taken before arrange changes the original in place.
        const auto presetBefore = PlayerFleetPreset::Instance().GetInfoOrNullById(0)->list;
        auto attacks = [&] {
            // Counts calls with any status, because the refused one is logged with 1004 and not
            // with 100.
            const auto methods = GraphQLMethods();
            return std::count_if(methods.begin(), methods.end(), [](const std::string& m) { return m.starts_with("mutation War_BattleEnemy "); });
        };
        const auto asked = attacks();
        c.arrange();
        window.Request_War_BattleEnemy(601);
        EXPECT_TRUE(Toasted(c.toast));
        // Five frames give a call that should not go out the time to reach the log, and a wrong
        // scene change the time to begin.
        World().Step(5);
        EXPECT_EQ(attacks() - asked, c.asks ? 1 : 0);
        EXPECT_TRUE(Norvik::SceneLoader::IsActiveScene(SceneKind::WarRace));
        presetSlot(0);
        PlayerFleetPreset::Instance().GetInfoOrNullById(0)->list = presetBefore;
    }
    window.Request_War_BattleEnemy(601);
    ASSERT_TRUE(InScene(SceneKind::WarBattle));
    EXPECT_EQ(Arg("War_BattleEnemy", "EnemyEID"), "601");
    EXPECT_EQ(Arg("War_BattleEnemy", "TileID"), "11");
}

// The ranking is refused first and then granted with the same button, so the test also shows that
// a refusal leaves the button usable.
TEST_F(WarRaceSceneTest, RankingHasTenRowsAndRoundRecordsNameTheWinner) {
    EnterRace();
    server->Service().RefuseNext("War_Progress", 1004);
    ASSERT_TRUE(Click(Info().m_btnRanking));
    EXPECT_TRUE(Toasted(Status(1004)));
    auto& window = *Scene()->m_recordWindow.Get();
    EXPECT_FALSE(window.gameObject().activeSelf()) << "a refused ranking does not open";

    ASSERT_TRUE(Click(Info().m_btnRanking));
    ASSERT_TRUE(Pump([&] { return window.gameObject().activeInHierarchy(); }));
    ASSERT_EQ(window.m_rankRows.size(), 10u);
    using Row = std::tuple<std::string, std::string, std::string, std::string, std::string>;
    // Gathers the five texts of a row into one value, so a single comparison covers the line and a
    // failure prints all of it.
    auto row = [&](const WarRaceRankRow& r) { return Row{TextOf(r.m_rank), TextOf(r.m_nation), TextOf(r.m_level), TextOf(r.m_score), TextOf(r.m_reward)}; };
    EXPECT_EQ(row(*window.m_rankRows[0].Get()), (Row{"1", engine::ui::EscapeRichText("Storm<b>"), "30", "12,000", "500"}));
    EXPECT_EQ(row(*window.m_rankRows[1].Get()), (Row{"2", "-", "20", "8,000", "-"}));
    // A score of 0 is written as 0 in the list, while a level or name without a value becomes a
    // dash.
    EXPECT_EQ(row(*window.m_rankRows[2].Get()), (Row{"3", "Nine", "-", "0", "100"}));
    // The reply ranks three empires; rows 4 to 10 keep their place number and show dashes for the
    // rest.
    for (int k = 3; k < 10; ++k) EXPECT_EQ(row(*window.m_rankRows[k].Get()), (Row{std::to_string(k + 1), "-", "-", "-", "-"}));
    EXPECT_EQ(std::get<0>(row(*window.m_myRankRow.Get())), "12");
    EXPECT_EQ(std::get<3>(row(*window.m_myRankRow.Get())), "1,234");
    EXPECT_EQ(window.m_rankRows[1]->m_background->color().r, Norvik::HelperColor::Make("#A8A9C0", 1.0f).r);

    ASSERT_EQ(window.m_recordRows.size(), 3u);
    EXPECT_EQ(TextOf(window.m_recordRows[0]->m_winner), "<color=#f44a34>" + Term("empire") + "</color>");
    EXPECT_EQ(TextOf(window.m_recordRows[1]->m_winner), "<color=#4b91e7>" + Term("union") + "</color>") << "a tie names the second side";
    EXPECT_EQ(TextOf(window.m_recordRows[2]->m_score), "<color=#f44a34>100</color> vs <color=#4b91e7>4,000</color>");
    EXPECT_EQ(PlayerWarRace::Instance().RecordList()[0].winner, 1);
    // The store keeps a tie as winner 0. Naming the second side is the label's choice alone, so
    // code that needs the real result should read the store.
    EXPECT_EQ(PlayerWarRace::Instance().RecordList()[1].winner, 0);
}

// The own ranking line by what the ranking reply says about the player.
struct OwnRankCase {
    const char* name;
    const char* myRank;
    const char* shown;
};

class WarRaceOwnRankTest : public WarRaceSceneTest, public ::testing::WithParamInterface<OwnRankCase> {
protected:
    // The parameter is pasted in as raw JSON, so it can be an object or a bare null. The two
    // closing braces end War_Progress and the whole reply.
    std::string Seed() const override { return std::string(R"({"War_Progress": {"my_rank": )") + GetParam().myRank + "}}"; }
};

TEST_P(WarRaceOwnRankTest, OwnLine) {
    EnterRace();
    ASSERT_TRUE(Click(Info().m_btnRanking));
    auto& window = *Scene()->m_recordWindow.Get();
    ASSERT_TRUE(Pump([&] { return window.gameObject().activeInHierarchy(); }));
    const auto& mine = *window.m_myRankRow.Get();
    // One expected text serves all five labels, as the own line is blank or dashed as a whole.
    for (const auto& text : {mine.m_rank, mine.m_nation, mine.m_level, mine.m_score, mine.m_reward})
        EXPECT_EQ(TextOf(text), GetParam().shown);
}

// Without a rank in the reply the line stays empty. With a score of 0 it is all dashes, even
// though the reply names the player and gives rank 12.
INSTANTIATE_TEST_SUITE_P(
    Replies, WarRaceOwnRankTest,
    ::testing::Values(OwnRankCase{"without", "null", ""},
                      OwnRankCase{"unscored", R"({"uid": 4, "name": "Me", "level": 5, "score": 0, "rank": 12, "medal": 20})", "-"}),
    [](const auto& info) { return std::string(info.param.name); });

// Puts an unclaimed season result into the map reply. The totals are equal, which counts as a
// defeat for either side.
class WarRaceRewardTest : public WarRaceSceneTest {
protected:
    std::string Seed() const override {
        return R"({"War_MapInfoList": {"reward": {"medal": 1500, "ranking": 1234, "round": 2, "score": 40, "total_1": 500, "total_2": 500}}})";
    }
};

// The result window opens by itself after the race is entered. The test reads its texts, then
// presses OK twice and compares the medals with the count taken just before.
TEST_F(WarRaceRewardTest, PendingSeasonResultOpensAndOkAddsTheMedalsOnce) {
    EnterRace();
    auto& result = *Scene()->m_resultWindow.Get();
    ASSERT_TRUE(Pump([&] { return result.IsShownWhole(); }));
    auto* empire = Norvik::Player::PlayerEmpire::Instance();
    ASSERT_TRUE(empire && empire->GetInfo());
    const int side = empire->GetInfo()->side;
    // The headline names the other side, so the expected colour and name are picked from the
    // sample player's own side; the closing tag is added below.
    const std::string other = side == 1 ? "<color=#1967be>" + Term("union") : "<color=#ff2900>" + Term("empire");
    EXPECT_EQ(TextOf(result.m_titleLabel), engine::text::Format(Term("msg_war_defeat"), other + "</color>")) << "equal totals lose";
    EXPECT_EQ(TextOf(result.m_myScoreLabel), "500");
    // The rank is written as it comes, the medals with thousands separators.
    EXPECT_EQ(TextOf(result.m_rankNumber), engine::text::Format(Term("info_result_rank"), "1234"));
    EXPECT_EQ(TextOf(result.m_medalNumber), "1,500");
    EXPECT_EQ(TextOf(result.m_noticeLabel), Term("msg_war_reward"));
    const int before = empire->GetInfo()->medal;
    ASSERT_TRUE(Click(result.m_btnOk));
    // Pressed again with no frame in between: the first press must already have spent the reward,
    // or the medals would grow by 3000.
    Click(result.m_btnOk);
    World().Step(2);
    EXPECT_EQ(empire->GetInfo()->medal, before + 1500);
    // The medal panel of the scene has to follow the store, without the scene being entered again.
    EXPECT_EQ(TextOf(Scene()->m_warRaceMedal->m_medalNum), Norvik::HelperNumber::ToCurreny(before + 1500, false));
}

} // namespace wartest

namespace wartest {

// Moves the pointer in single frames, since the board follows it from one frame to the next. The
// first drag is short enough to stay inside the bounds, so it measures the scale; the second runs
// far past them and measures the limit.
TEST_F(WarRaceSceneTest, ADragMovesTheBoardWithinItsBounds) {
    EnterRace();
    auto& input = engine::Input::Get();
    auto* rt = Map().gameObject().rectTransform();
    const auto before = rt->anchoredPosition();
    input.PointerDown({900, 500});
    World().Step(1);
    input.PointerMove({930, 520});
    World().Step(1);
    const auto moved = rt->anchoredPosition() - before;
    // Only the distance is checked; fabs leaves open which way the board runs against the pointer.
    EXPECT_FLOAT_EQ(std::fabs(moved.x), 30.0f) << "one unit per pixel";
    EXPECT_FLOAT_EQ(std::fabs(moved.y), 20.0f);
    input.PointerUp();
    World().Step(1);
    // A long drag stops at the board's edge: (2400 - 1920) / 2 across.
    input.PointerDown({0, 0});
    World().Step(1);
    input.PointerMove({2000, 0});
    World().Step(1);
    input.PointerUp();
    World().Step(1);
    // 2000 pixels were asked for, and the board gave way by 240 only.
    EXPECT_FLOAT_EQ(std::fabs(rt->anchoredPosition().x), 240.0f);
}

// A tap on the board: pressed on one cell, moved by `move` pixels, released over another or the same.
struct TapCase {
    const char* name;
    int pressCell, releaseCell;
    // How far the pointer goes sideways before the release, in pixels; it counts only when both
    // cells are the same.
    float move;
    bool overWindow;   // the battle record window is open
    bool opens;
};

class WarRaceTapTest : public WarRaceSceneTest, public ::testing::WithParamInterface<TapCase> {};

// Presses, moves and releases in separate frames, as a finger would, so the board has the chance
// to take the move for a drag. An enemy list being asked for, or not, tells whether the gesture
// counted as a tap.
TEST_P(WarRaceTapTest, Tap) {
    const auto c = GetParam();
    EnterRace();
    if (c.overWindow) {
        ASSERT_TRUE(Click(Info().m_btnRecord));
        ASSERT_TRUE(Pump([&] { return Scene()->m_battleRecordWindow->gameObject().activeInHierarchy(); }));
        World().Step(2);
    }
    auto at = [&](int k) {
        const auto p = Cell(k).gameObject().transform().position();
        return engine::Vector2{p.x, p.y};
    };
    // Held still, the board cannot turn the move to another tile into a drag.
    if (c.releaseCell != c.pressCell) { Map().m_mover->SetEnabled(false); }
    // The mover is off by now when two cells are involved, so EndingOnAnotherTile tests the
    // release over a foreign cell and not the drag that DroppedByADrag covers.
    auto& input = engine::Input::Get();
    const auto start = at(c.pressCell);
    input.PointerDown(start);
    World().Step(1);
    // The board follows the pointer, so a move stays over the pressed cell.
    const auto release = c.releaseCell == c.pressCell ? start + engine::Vector2{c.move, 0} : at(c.releaseCell);
    input.PointerMove(release);
    World().Step(1);
    input.PointerUp(release);
    World().Step(1);
    if (c.opens) {
        EXPECT_TRUE(Pump([&] { return Shown(Enemies().m_buttonRoot); }));
        // The list must be for the tile that was pressed.
        EXPECT_EQ(Arg("War_GetEnemyInfoList", "TileID"), std::to_string(Cell(c.pressCell).TileId()));
    } else {
        World().Step(5);
        ASSERT_TRUE(Pump(CallsAnswered));   // a list asked for meanwhile has reached the server
        EXPECT_EQ(CountMethod("mutation War_GetEnemyInfoList 100"), 0);
    }
}

// A move of 8 pixels is still a tap and one of 11 is a drag, so the limit lies between them.
// UnderAnOpenWindow repeats the plain tap on a battle tile with the record window above it, which
// has to catch the press.
INSTANTIATE_TEST_SUITE_P(Taps, WarRaceTapTest,
                         ::testing::Values(TapCase{"OnABattleTile", 0, 0, 0, false, true}, TapCase{"AfterAShortMove", 0, 0, 8, false, true},
                                           TapCase{"DroppedByADrag", 0, 0, 11, false, false},
                                           TapCase{"EndingOnAnotherTile", 0, 1, 0, false, false},
                                           TapCase{"OnAnAnnouncedTile", 3, 3, 0, false, false},
                                           TapCase{"UnderAnOpenWindow", 0, 0, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The race tutorial's advice window: picture n, and for 1 and 3 two texts placed for them.
TEST_F(WarRaceSceneTest, AdviceShowsEachStepsPictureAndTexts) {
    EnterRace();
    auto& desc = *Scene()->GetDesc();
    desc.Show();
    World().Step(2);
    struct Case {
        int n;
        const char *left, *right;
        const char* sprite;
        engine::Vector2 leftAnchor, rightAnchor, leftPosition, rightPosition;
        engine::TextAnchorKind leftAlign, rightAlign;
    };
    using A = engine::TextAnchorKind;
    // The order matters. Step 2 and step 0 place nothing, so their rows repeat the anchors and
    // positions left by steps 1 and 3; moving a row would change what it has to expect.
    const Case cases[] = {
        {1, "info_war_guide1", "info_war_guide2", "img_war_advice_01", {0, 1}, {1, 0}, {120, -100}, {-110, 120}, A::MiddleRight, A::MiddleLeft},
        {2, nullptr, nullptr, "img_war_advice_02", {0, 1}, {1, 0}, {120, -100}, {-110, 120}, A::MiddleRight, A::MiddleLeft},
        {3, "info_war_guide3", "info_war_guide4", "img_war_advice_03", {0, 0}, {1, 0}, {70, 10}, {-70, 10}, A::MiddleCenter, A::MiddleCenter},
        {0, nullptr, nullptr, nullptr, {0, 0}, {1, 0}, {70, 10}, {-70, 10}, A::MiddleCenter, A::MiddleCenter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        desc.SetAdvice(c.n);
        // The image is switched off when a step has no picture, and its sprite is cleared, so no
        // earlier picture is kept behind a disabled image.
        EXPECT_EQ(desc.m_image->enabled(), c.sprite != nullptr);
        EXPECT_EQ(desc.m_image->sprite() ? desc.m_image->sprite()->name : std::string(), c.sprite ? c.sprite : "");
        EXPECT_EQ(desc.m_leftDesc->gameObject().activeInHierarchy(), c.left != nullptr);
        EXPECT_EQ(TextOf(desc.m_leftDesc), c.left ? Term(c.left) : "");
        EXPECT_EQ(TextOf(desc.m_rightDesc), c.right ? Term(c.right) : "");
        // Steps without texts leave the frames where the last one put them.
        auto* left = desc.m_leftRect->rectTransform();
        auto* right = desc.m_rightRect->rectTransform();
        EXPECT_EQ(left->anchorMin, c.leftAnchor);
        EXPECT_EQ(left->anchorMax, c.leftAnchor);
        EXPECT_EQ(right->anchorMin, c.rightAnchor);
        EXPECT_EQ(left->anchoredPosition(), c.leftPosition);
        EXPECT_EQ(right->anchoredPosition(), c.rightPosition);
        EXPECT_EQ(desc.m_leftDesc->alignment(), c.leftAlign);
        EXPECT_EQ(desc.m_rightDesc->alignment(), c.rightAlign);
    }
    // Steps 3 and 1 also differ in pivot. The centred one is still there after step 0, and going
    // back to step 1 has to set the corners again.
    EXPECT_EQ(desc.m_leftRect->rectTransform()->pivot, (engine::Vector2{0.5f, 0.5f}));
    desc.SetAdvice(1);
    EXPECT_EQ(desc.m_leftRect->rectTransform()->pivot, (engine::Vector2{1, 0}));
    EXPECT_EQ(desc.m_rightRect->rectTransform()->pivot, (engine::Vector2{0, 1}));
    // Guards the text comparisons above, which would also hold if both sides did no more than
    // repeat the key.
    EXPECT_NE(Term("info_war_guide1"), "info_war_guide1") << "the sample pack holds the advice";
    desc.IsVisibleRoot(false);
    EXPECT_FALSE(Shown(desc.m_root));
}

// The board's decorations: rocks bob by 5 to 10 pixels and back, clouds drift and re-enter from the right.
TEST_F(WarRaceSceneTest, CloudsDriftAndComeBackAndCrumbsBob) {
    EnterRace();
    auto* sky = World().FindObjectOfType<WarRaceBackgroud>();
    ASSERT_NE(sky, nullptr);
    ASSERT_GE(sky->m_cloudArray.size(), 2u);
    auto& drifting = sky->m_cloudArray[0].root->transform();
    auto& leaving = sky->m_cloudArray[1].root->transform();
    // A set speed makes the crossing certain: the cloud starts 0.1 inside the left edge and has to
    // leave it within one step.
    sky->m_cloudArray[1].speed = {-30, 0, 0};
    drifting.SetLocalPosition({0, 100, 0});
    leaving.SetLocalPosition({sky->m_cloudMinX + 0.1f, 200, 0});
    const float dt = 0.1f;
    // One step of a chosen length, so the distance is the speed times dt with no rounding to whole
    // frames.
    World().StepBy(dt);
    EXPECT_NEAR(drifting.localPosition().x, sky->m_cloudArray[0].speed.x * dt, 1e-3);
    EXPECT_FLOAT_EQ(drifting.localPosition().y, 100);
    // The step takes it by -30 * 0.1 = -3, which is 2.9 past the edge. The board's full width is
    // then added, so the overshoot is kept and the cloud is not set exactly on the right edge.
    EXPECT_NEAR(leaving.localPosition().x, sky->m_cloudMinX + 0.1f - 3 + (sky->m_cloundMaxX - sky->m_cloudMinX), 1e-3) << "back in from the right";
    // A cloud that comes back may take a new height within m_cloudOffsetY; the one that only
    // drifts stays at 100.
    EXPECT_LE(std::fabs(leaving.localPosition().y - 200), sky->m_cloudOffsetY);

    auto crumbs = World().FindObjectsOfType<WarRaceMapCrumbsOne>();
    ASSERT_FALSE(crumbs.empty());
    // Over several bobs each rock spans 0.05 to 0.1 units of 100 pixels.
    std::vector<float> low(crumbs.size(), 1e9f), high(crumbs.size(), -1e9f);
    // 600 frames are ten seconds at 60 a second, enough for each rock to reach both ends of its
    // bob.
    for (int frame = 0; frame < 600; ++frame) {
        World().Step(1);
        for (std::size_t k = 0; k < crumbs.size(); ++k) {
            const float y = crumbs[k]->transform().position().y;
            low[k] = std::min(low[k], y);
            high[k] = std::max(high[k], y);
        }
    }
    for (std::size_t k = 0; k < crumbs.size(); ++k) {
        SCOPED_TRACE(k);
        // Heights are read once a frame and can just miss a turning point, so the lower bound is
        // 4.9 instead of 5.
        EXPECT_GE(high[k] - low[k], 4.9f);
        EXPECT_LE(high[k] - low[k], 10.01f);
    }
    auto* first = &crumbs[0]->transform();
    ASSERT_TRUE(engine::IsTweening(first));
    // A tween that outlived its rock would go on writing to a transform that is gone.
    engine::Destroy(&crumbs[0]->gameObject());
    World().Step(2);
    EXPECT_FALSE(engine::IsTweening(first)) << "the bob ends with its object";
}

} // namespace wartest

namespace wartest {

// The schedule and medal panels slide by their movers, linearly: half way at half the time, then in
// the exit place; back in, the schedule panel lights the player's side.
TEST_F(WarRaceSceneTest, PanelsSlideOutAndInLinearly) {
    EnterRace();
    struct Case {
        const char* name;
        engine::GameObject* panel;
        // Each takes the step to run at its end, which is how the test learns that the slide is
        // over.
        std::function<void(std::function<void()>)> close, show;
    };
    auto* info = Scene()->m_warRaceInfo.Get();
    auto* medal = Scene()->m_warRaceMedal.Get();
    const Case cases[] = {
        {"schedule", &info->gameObject(), [&](auto done) { info->Close(done); }, [&](auto done) { info->Show(done); }},
        {"medal", &medal->gameObject(), [&](auto done) { medal->Close(done); }, [&](auto done) { medal->Show(done); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = c.panel->rectTransform();
        auto* mover = c.panel->GetComponent<Norvik::UIMover>();
        ASSERT_NE(mover, nullptr);
        // The place is read before anything moves; later checks return to it exactly, so a slide
        // that stops short would show.
        const auto in = rt->anchoredPosition();
        EXPECT_EQ(in, mover->Origin()) << "the show has slid it into its place";
        const auto out = mover->ExitDestination();
        // With a short way the one-pixel tolerance below could not tell a linear slide from an
        // eased one.
        ASSERT_GT((out - in).Magnitude(), 100.0f) << "off to one side";
        bool closed = false;
        c.close([&] { closed = true; });
        // A slide takes 0.4 s: 0.2 s bring it to the middle, and 0.25 s more pass its end with a
        // little to spare.
        World().Advance(0.2);
        const auto half = (in + out) * 0.5f;
        EXPECT_NEAR(rt->anchoredPosition().x, half.x, 1.0f);
        EXPECT_NEAR(rt->anchoredPosition().y, half.y, 1.0f);
        EXPECT_FALSE(closed);
        World().Advance(0.25);
        EXPECT_TRUE(closed);
        EXPECT_EQ(rt->anchoredPosition(), out);
        // The panel has to stay active, as the show that follows slides the same object back in.
        EXPECT_TRUE(c.panel->activeSelf()) << "slid away, not hidden";
        bool shown = false;
        c.show([&] { shown = true; });
        World().Advance(0.1);
        // 0.1 s of the 0.4 s is a quarter of the way back. Measured away from the middle, where
        // many eased curves would agree with a linear one.
        EXPECT_NEAR(rt->anchoredPosition().x, out.x + (in.x - out.x) * 0.25f, 1.0f);
        EXPECT_NEAR(rt->anchoredPosition().y, out.y + (in.y - out.y) * 0.25f, 1.0f);
        World().Advance(0.35);
        EXPECT_TRUE(shown);
        EXPECT_EQ(rt->anchoredPosition(), in);
    }
    const int side = Norvik::Player::PlayerEmpire::Instance()->GetInfo()->side;
    // Side 0 matches neither glow, so a lit one afterwards comes from the show.
    info->SetGlow(0);
    info->Show({});
    World().Advance(0.5);
    EXPECT_EQ(Shown(info->m_arvonGlow), side == 1);
    EXPECT_EQ(Shown(info->m_tessalGlow), side == 2);
}

// The show: tiles set one a frame, then every cell pops in from scale zero, one started a frame in random
// order, bouncing up to full size in half a second; the bonus arrows come only after the last one started.
TEST_F(WarRaceSceneTest, CellsPopInOneAFrameBeforeTheArrows) {
    // Enter alone stops while the opening is still to be seen; EnterRace would wait until it is
    // over.
    Enter(SceneKind::WarRace);
    // A cell begun in this very frame may still stand at scale zero, so a running tween counts as
    // started too, and a finished cell is known by its scale.
    auto started = [&](WarRaceMapOne& cell) {
        auto& t = cell.gameObject().transform();
        return t.localScale().x > 0 || engine::IsTweening(&t);
    };
    auto count = [&] {
        int n = 0;
        for (auto& cell : Map().m_oneArray) n += started(*cell.Get()) ? 1 : 0;
        return n;
    };
    auto arrows = [&] {
        int n = 0;
        for (auto& cell : Map().m_oneArray) n += static_cast<int>(cell->ShownArrows().size());
        return n;
    };
    // Tile 101 on the first cell means the tiles are being set, the stage in which no cell may
    // have popped in yet.
    ASSERT_TRUE(Pump([&] { return Scene() && Map().m_oneArray[0]->TileId() == 101; }));
    EXPECT_EQ(count(), 0) << "every cell waits at scale zero while the tiles are set";
    ASSERT_TRUE(Pump([&] { return count() > 0; }));
    const int cells = static_cast<int>(Map().m_oneArray.size());
    // The first cell to pop in: its bounce is past three quarters at half its time.
    WarRaceMapOne* first = nullptr;
    for (auto& cell : Map().m_oneArray)
        if (started(*cell.Get())) first = cell.Get();
    ASSERT_NE(first, nullptr);
    int frames = 0;
    // Each turn compares the count with the one before the frame, so a frame that starts two cells
    // or none fails at once. The minimum allows the last frame to end at the full number.
    for (int n = count(); n < cells; n = count()) {
        EXPECT_EQ(arrows(), 0) << "no arrow before every cell has popped in";
        World().Step(1);
        ++frames;
        EXPECT_EQ(count(), std::min(cells, n + 1)) << "one cell a frame";
        // 15 frames are 0.25 s, half of the pop-in, where an out-bounce stands at 0.7656 and a
        // linear growth would stand at 0.5. The tolerance takes up a frame more or less.
        if (frames == 15) {
            EXPECT_NEAR(first->gameObject().transform().localScale().x, 0.7656f, 0.06f) << "out-bounce, not linear";
        }
        // Ends the test if cells stop starting; without it the loop would run forever.
        ASSERT_LT(frames, cells + 5);
    }
    ASSERT_TRUE(Pump([&] { return Map().m_shown; }));
    EXPECT_EQ(arrows(), 2);
    // The last cell started just before the arrows, so its half second has to run out before the
    // full size can be checked.
    World().Advance(0.6);
    for (auto& cell : Map().m_oneArray) EXPECT_FLOAT_EQ(cell->gameObject().transform().localScale().x, 1.0f);
}

// Leaving the scene: both panels slide out and the map shrinks an open enemy window away; the scene change
// goes on once all three are done, the map a second after it began.
TEST_F(WarRaceSceneTest, CloseSlidesThePanelsOutAndShrinksTheEnemyWindow) {
    EnterRace();
    OpenEnemiesOnFirstTile();
    auto& enemy = Enemies().gameObject().transform();
    ASSERT_FLOAT_EQ(enemy.localScale().x, 1.0f);
    bool done = false;
    // The closing is started by hand and not through a scene change, so the scene stays loaded and
    // its panels can be looked at after they have gone.
    Scene()->StartRoutine(Scene()->DoClose(SceneKind::Main, [&] { done = true; }));
    World().Advance(0.125);
    const float mid = enemy.localScale().x;
    // At half its time an in-bounce has covered about 0.23 of the way, which leaves a scale near
    // 0.77. A linear shrink would be at 0.5, below the bound.
    EXPECT_GT(mid, 0.6f) << "an in-bounce shrinks slowly first";
    EXPECT_LT(mid, 0.95f);
    World().Advance(0.15);
    EXPECT_FLOAT_EQ(enemy.localScale().x, 0.0f);
    // 0.125 + 0.15 + 0.2 = 0.475 s have passed, more than the 0.4 s of the panels' slide but less
    // than the map's second.
    World().Advance(0.2);
    auto* info = Scene()->m_warRaceInfo->gameObject().GetComponent<Norvik::UIMover>();
    auto* medal = Scene()->m_warRaceMedal->gameObject().GetComponent<Norvik::UIMover>();
    EXPECT_EQ(Scene()->m_warRaceInfo->gameObject().rectTransform()->anchoredPosition(), info->ExitDestination());
    EXPECT_EQ(Scene()->m_warRaceMedal->gameObject().rectTransform()->anchoredPosition(), medal->ExitDestination());
    EXPECT_FALSE(done) << "the map waits a second";
    // This makes 1.075 s in all, past the map's second, the last of the three to finish.
    World().Advance(0.6);
    EXPECT_TRUE(done);
}

// Forcing the share background on shows it on every tile; off, only tiles in battle or occupied keep it.
TEST_F(WarRaceSceneTest, ForcedShareBackground) {
    EnterRace();
    struct Case {
        int cell;
        const char* status;
        bool off;   // shown when not forced
    };
    const Case cases[] = {{0, "B", true}, {1, "O", true}, {3, "W", false}, {5, "T", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        auto& cell = Cell(c.cell);
        // Checked first, so that a change of the sample board fails here by name and not in the
        // background checks.
        ASSERT_EQ(cell.Status(), c.status);
        cell.FrorceBgVisible(true);
        EXPECT_TRUE(Shown(cell.m_bgRoot));
        // Turning the force off has to go back to the rule for the status and not simply hide the
        // background, as the first two rows show.
        cell.FrorceBgVisible(false);
        EXPECT_EQ(Shown(cell.m_bgRoot), c.off);
    }
}

} // namespace wartest

namespace wartest {

// The season title: the defeat frame comes in at the start marker, waits out its opening, drops to the end
// marker with an in-back move and settles from 1.5 to 1 with an out-back scale; only then the roots show.
TEST_F(WarRaceRewardTest, TheTitleDropsAndSettlesBeforeTheRootsShow) {
    // Enter alone, so the frame is caught as it comes up and its start can be measured before it
    // moves.
    Enter(SceneKind::WarRace);
    ASSERT_TRUE(Pump([&] { return Scene() && Scene()->m_resultWindow && Scene()->m_resultWindow->m_sgDefeat->gameObject().activeSelf(); }));
    auto& result = *Scene()->m_resultWindow.Get();
    auto& defeat = result.m_sgDefeat->gameObject();
    EXPECT_FALSE(result.m_sgVictory->gameObject().activeSelf()) << "equal totals lose";
    const float startY = result.m_resultPositionStart->transform().position().y;
    const float endY = result.m_resultPositionEnd->transform().position().y;
    // The drop must be long enough for the position checks to mean something.
    ASSERT_GT(startY - endY, 50.0f);
    auto& frame = defeat.transform();
    EXPECT_FLOAT_EQ(frame.position().y, startY);
    // Without art the opening lasts half a second; half way through the move, in-back still holds it back.
    World().Advance(0.75);
    // 0.75 s are the opening and half of the move. In-back stands at about -0.09 of the way at
    // that point, so the frame is still above its start.
    EXPECT_GE(frame.position().y, startY) << "in-back first pulls away from the end";
    EXPECT_FALSE(result.IsShownWhole());
    // Half way through the settle, out-back has swung below the final size.
    World().Advance(0.5);
    EXPECT_FLOAT_EQ(frame.position().y, endY);
    // 1.25 s are past the move and half way through the settle. Out-back is at about 1.09 of the
    // way there, so the scale is 1.5 - 0.5 * 1.09, close to 0.96.
    EXPECT_LT(frame.localScale().x, 1.0f);
    EXPECT_GT(frame.localScale().x, 0.9f);
    EXPECT_FALSE(result.IsShownWhole()) << "the roots wait for the title";
    ASSERT_TRUE(Pump([&] { return result.IsShownWhole(); }));
    EXPECT_FLOAT_EQ(frame.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(frame.position().y, endY);
    EXPECT_TRUE(Shown(result.m_titleMsgRoot));
    EXPECT_TRUE(Shown(result.m_scoreRoot));
}

// The other side's name keeps the game's colour, the union's blue or the empire's red, which read on no
// one ground: the title's plate and its own words follow the other side so that both read (4.5:1).
TEST_F(WarRaceRewardTest, TheSeasonTitleReadsOnItsPlateForEitherOtherSide) {
    EnterRace();
    auto& result = *Scene()->m_resultWindow.Get();
    ASSERT_TRUE(Pump([&] { return result.IsShownWhole(); }));
    auto info = Norvik::Player::PlayerEmpire::Instance()->GetInfo();
    ASSERT_TRUE(info);
    // Relative luminance as the web's contrast rule defines it: channels are made linear before
    // they are weighted, since the stored values are gamma coded.
    auto luminance = [](engine::Color c) {
        auto channel = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    auto contrast = [&](engine::Color a, engine::Color b) {
        const float la = luminance(a), lb = luminance(b);
        // The lighter colour goes on top, so the order of the arguments does not matter; equal
        // colours give 1, black on white gives 21.
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    };
    auto reward = std::make_shared<Norvik::Player::PlayerWarRaceResult::Reward>();
    reward->round = 2;
    reward->total_1 = 500;
    reward->total_2 = 400;
    const struct {
        int side;
        const char* otherColour;
    } cases[] = {{1, "#1967be"}, {2, "#ff2900"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        // SetData is given the reward alone, so the player's side is changed in the store before
        // it is called.
        info->side = c.side;
        result.SetData(reward);
        // Shows that the other side did change with the case; otherwise the contrast would be
        // measured for a colour that the title does not use.
        ASSERT_NE(TextOf(result.m_titleLabel).find(c.otherColour), std::string::npos);
        const engine::Color plate = result.m_titleMsgRoot->GetComponent<engine::Image>()->color();
        EXPECT_GE(contrast(Norvik::HelperColor::Make(c.otherColour, 1.0f), plate), 4.5f);
        // The side's name and the rest of the title share one plate, so a plate chosen for the
        // name alone could leave these words unreadable.
        EXPECT_GE(contrast(result.m_titleLabel->color(), plate), 4.5f);
    }
}

} // namespace wartest

namespace wartest {

// The ranking window's overall panel: the layout's values until something fills it; filled, each side's
// share, score and tiles, its gauge that share of the frame; the sheens sweep across the frames every 2 s
// from where the frames stand when a sweep ends, Arvon's rightwards and Tessal's leftwards.
TEST_F(WarRaceSceneTest, OverallPanelFillsItsGaugesAndSweepsItsSheens) {
    EnterRace();
    ASSERT_TRUE(Click(Info().m_btnRanking));
    auto& window = *Scene()->m_recordWindow.Get();
    ASSERT_TRUE(Pump([&] { return window.gameObject().activeInHierarchy(); }));
    auto& overall = *window.m_overallInfo.Get();
    auto& view = *overall.m_view.Get();
    ASSERT_TRUE(Shown(view.m_inWarRoot));
    EXPECT_FALSE(Shown(view.m_truceRoot));
    auto width = [](const engine::Ref<engine::GameObject>& go) { return go->rectTransform()->size().x; };
    const float frameWidth = width(view.Arvon.frame);
    // The panel stands at an even split before any data has come: half the share and half the
    // frame.
    EXPECT_EQ(TextOf(view.Arvon.share), "50%");
    EXPECT_FLOAT_EQ(width(view.Arvon.gauge), frameWidth / 2);

    // An entry is the side, its share, score, tiles being won and bases held. A list with one side
    // is ignored as a whole, so the layout's 50% stays.
    overall.SetOverallList({{1, 40, 12345, 3, 1}});
    EXPECT_EQ(TextOf(view.Arvon.share), "50%") << "one entry fills nothing";
    overall.SetOverallList({{1, 40, 12345, 3, 1}, {2, 60, 800, 5, 2}});
    EXPECT_EQ(TextOf(view.Arvon.share), "40%");
    EXPECT_EQ(TextOf(view.Arvon.score), "12,345");
    EXPECT_EQ(TextOf(view.Arvon.status), Term("popup_desc_battle_winning") + " 3 " + Term("popup_desc_battle_base") + " 1");
    EXPECT_FLOAT_EQ(width(view.Arvon.gauge), frameWidth * 0.4f);
    EXPECT_EQ(TextOf(view.Tessal.share), "60%");
    EXPECT_EQ(TextOf(view.Tessal.score), "800");
    EXPECT_FLOAT_EQ(width(view.Tessal.gauge), frameWidth * 0.6f);
    EXPECT_FLOAT_EQ(view.Arvon.gauge->rectTransform()->size().y, view.Arvon.frame->rectTransform()->size().y) << "height unchanged";

    // The frames move; the next sweep starts from their new places.
    auto* arvon = view.Arvon.frame->rectTransform();
    auto* tessal = view.Tessal.frame->rectTransform();
    // Both frames are moved by hand in the middle of a sweep, by different amounts, so that ends
    // kept from the old places would be noticed on either side.
    arvon->SetAnchoredPosition(arvon->anchoredPosition() + engine::Vector2{50, 4});
    tessal->SetAnchoredPosition(tessal->anchoredPosition() + engine::Vector2{-30, 0});
    // A sweep lasts 2 s, so 2.1 s bring at least one to its end after the frames have moved, and
    // the next one takes up the new places.
    World().Advance(2.1);
    const float shinyWidth = width(view.Arvon.shiny);
    // Arvon's sheen ends one sheen width to the right of the frame's anchor and starts a frame
    // width before that; Tessal's does the same mirrored.
    const engine::Vector2 arvonEnd{arvon->anchoredPosition().x + shinyWidth, arvon->anchoredPosition().y};
    const engine::Vector2 tessalEnd{tessal->anchoredPosition().x - shinyWidth, tessal->anchoredPosition().y};
    EXPECT_EQ(overall.m_ourShinyEndPos, arvonEnd);
    EXPECT_EQ(overall.m_ourShinyStartPos, (arvonEnd - engine::Vector2{frameWidth, 0}));
    EXPECT_EQ(overall.m_theirShinyEndPos, tessalEnd);
    EXPECT_EQ(overall.m_theirShinyStartPos, (tessalEnd + engine::Vector2{frameWidth, 0}));
    auto x = [](const engine::Ref<engine::GameObject>& go) { return go->rectTransform()->anchoredPosition().x; };
    // From the start of a sweep, half of it in a second.
    ASSERT_TRUE(Pump([&] { return x(view.Arvon.shiny) - overall.m_ourShinyStartPos.x < 2; }));
    // Measured from where the sheens are and not from the exact start, because the wait ends on
    // the first frame within 2 pixels of it.
    const float arvonFrom = x(view.Arvon.shiny), tessalFrom = x(view.Tessal.shiny);
    EXPECT_NEAR(tessalFrom, overall.m_theirShinyStartPos.x, 2);
    World().Advance(1.0);
    // Half of the 2 s covers half the frame. Both sheens are checked in the same second, which
    // shows that they sweep together and in opposite directions.
    EXPECT_NEAR(x(view.Arvon.shiny) - arvonFrom, frameWidth / 2, 2);
    EXPECT_NEAR(x(view.Tessal.shiny) - tessalFrom, -frameWidth / 2, 2);
    EXPECT_FLOAT_EQ(view.Arvon.shiny->rectTransform()->anchoredPosition().y, arvonEnd.y);

    // IsTruce and IsInWar set a state here, whatever their names suggest. Each switches its own
    // root, so both have to be called to change the panel over.
    view.IsTruce(true);
    view.IsInWar(false);
    view.TruceNote("x");
    EXPECT_TRUE(Shown(view.m_truceRoot));
    EXPECT_FALSE(Shown(view.m_inWarRoot));
    EXPECT_EQ(TextOf(view.m_truceNote), "x");
}

} // namespace wartest

namespace wartest {

// The enemy cards rise into their places one after another, each with an in-quint slide: slow at first,
// in place once its time is out.
TEST_F(WarRaceSceneTest, EnemyCardsRiseIntoPlaceInTurn) {
    // Taps a tile without the usual helper, which would return only after the cards are in place.
    EnterRace();
    auto& cards = Enemies().m_enemyArray;
    ASSERT_EQ(cards.size(), 3u);
    auto mover = [&](int k) { return cards[k]->gameObject().GetComponent<Norvik::UIMover>(); };
    auto y = [&](int k) { return cards[k]->gameObject().rectTransform()->anchoredPosition().y; };
    ASSERT_NE(mover(0), nullptr);
    ASSERT_TRUE(Click(Cell(0).m_btnBattle));
    ASSERT_TRUE(Pump([&] { return mover(0)->IsPlaying(); }));
    // Both ends are read from the mover, so the checks hold for whatever layout the cards have.
    const float home = mover(0)->Origin().y, below = mover(0)->ExitDestination().y;
    ASSERT_GT(home - below, 100.0f);
    EXPECT_FLOAT_EQ(y(1), below) << "the next card waits its turn";
    EXPECT_FALSE(mover(1)->IsPlaying());
    World().Advance(0.15);
    // In-quint at half its time has covered 0.5 to the fifth power, about 3% of the way, well
    // under the tenth allowed.
    EXPECT_LT(y(0), below + (home - below) * 0.1f) << "in-quint: hardly moved at half its time";
    World().Advance(0.2);
    EXPECT_FLOAT_EQ(y(0), home);
    // The second card may be on its way or already there, so either will do; only standing still
    // below would be wrong.
    EXPECT_TRUE(mover(1)->IsPlaying() || y(1) == home);
    ASSERT_TRUE(Pump([&] { return Shown(Enemies().m_buttonRoot); }));
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(y(k), home) << k;
}

} // namespace wartest

#include "war/WarRaceEnemyOne.h"

#include "core/HelperColor.h"
#include "hero/HeroSingleHolder.h"
#include "ui/UIScaler.h"

namespace wartest {

namespace {
// The label colours of the window's buttons: grey while a button is at rest, white once it takes
// taps.
const engine::Color kGrey = Norvik::HelperColor::Make("#AEAEAE", 1.0f);
const engine::Color kWhiteLabel{1, 1, 1, 1};
} // namespace

class WarRaceEnemyBodyTest : public WarRaceSceneTest {
protected:
    engine::Transform& Body() { return Enemies().m_bodyRoot->transform(); }
    // Found on the body itself. Its playing state tells a test when the shrink begins and ends,
    // which the scale alone would not show exactly.
    Norvik::UIScaler& Scaler() { return *Enemies().m_bodyRoot->GetComponent<Norvik::UIScaler>(); }
    float BodyScale() { return Body().localScale().x; }
};

// A new offer shrinks the body away fast (out-quint), stands it at full size again without its buttons and
// with the reload greyed, and brings the new cards in.
TEST_F(WarRaceEnemyBodyTest, ReloadShrinksTheBodyAndStandsItUpAgain) {
    EnterRace();
    OpenEnemiesOnFirstTile();
    ASSERT_FLOAT_EQ(BodyScale(), 1.0f);
    ASSERT_TRUE(Click(Enemies().m_reloadButton));
    // The shrink starts only after the press has been handled, so its beginning is awaited before
    // time is measured.
    ASSERT_TRUE(Pump([&] { return Scaler().IsPlaying(); }));
    World().Advance(0.1);
    EXPECT_GT(BodyScale(), 0.0f);
    // Out-quint has covered about 97% of the way at half its time, which leaves a scale near 0.03.
    EXPECT_LT(BodyScale(), 0.1f) << "out-quint: nearly gone at half its time";
    EXPECT_TRUE(Shown(Enemies().m_buttonRoot)) << "the buttons go with the body";
    ASSERT_TRUE(Pump([&] { return !Scaler().IsPlaying(); }));
    // The body is put back to full size in the frame after the shrink ends, now empty, so that the
    // new cards rise into a body that is already standing.
    World().Step(1);
    EXPECT_FLOAT_EQ(BodyScale(), 1.0f);
    EXPECT_FALSE(Shown(Enemies().m_buttonRoot));
    EXPECT_FALSE(Interactable(Enemies().m_reloadButton));
    EXPECT_EQ(Enemies().m_reloadLabel->color(), kGrey);
    // Both come back by themselves once the new offer is in; until then the grey reload keeps the
    // player from asking twice.
    ASSERT_TRUE(Pump([&] { return Shown(Enemies().m_buttonRoot) && Interactable(Enemies().m_reloadButton); }));
    EXPECT_EQ(Enemies().m_reloadLabel->color(), kWhiteLabel);
    EXPECT_FLOAT_EQ(BodyScale(), 1.0f);
}

// Cancelling unmarks the choice and closes the window: the body shrinks first, the cards go in reverse
// order, and once closed both buttons are grey and the tiles take taps again.
TEST_F(WarRaceEnemyBodyTest, CancelUnmarksAndClosesBehindTheShrinkingBody) {
    EnterRace();
    OpenEnemiesOnFirstTile();
    auto& cards = Enemies().m_enemyArray;
    ASSERT_TRUE(Click(cards[1]->m_btnClick));
    ASSERT_TRUE(Shown(cards[1]->m_selected));
    // Makes sure that the tiles are at rest before the cancel, so that their return at the end is
    // the cancel's work.
    ASSERT_FALSE(Interactable(Cell(2).m_btnBattle));
    // Called on the map, which owns the step that frees the tiles, so the path through the
    // window's closing is covered as well.
    Map().OnClick_CancelBattle();
    EXPECT_FALSE(Shown(cards[1]->m_selected));
    World().Advance(0.1);
    EXPECT_LT(BodyScale(), 0.1f);
    EXPECT_TRUE(Enemies().gameObject().activeSelf()) << "the window waits for its body";
    // The cards are still on while the body shrinks; they are taken away only behind it.
    EXPECT_TRUE(cards[0]->gameObject().activeSelf());
    ASSERT_TRUE(Pump([&] { return !Enemies().gameObject().activeSelf(); }));
    EXPECT_FLOAT_EQ(BodyScale(), 1.0f);
    // Read as activeSelf because the window is off by now: Shown would be false whatever the
    // root's own state, and the next opening would start with it.
    EXPECT_FALSE(Enemies().m_buttonRoot->activeSelf());
    for (auto& card : cards) EXPECT_FALSE(card->gameObject().activeSelf());
    EXPECT_FALSE(Interactable(Enemies().m_okButton));
    EXPECT_FALSE(Interactable(Enemies().m_reloadButton));
    EXPECT_EQ(Enemies().m_okLabel->color(), kGrey);
    EXPECT_EQ(Enemies().m_reloadLabel->color(), kGrey);
    EXPECT_TRUE(Interactable(Cell(2).m_btnBattle)) << "the closing step ran";
    // The step is meant for one closing. Left in place, it would run again at the next one.
    EXPECT_FALSE(Enemies().OnClosed) << "and was cleared";
    // The next tap opens a full window again.
    OpenEnemiesOnFirstTile();
    EXPECT_FLOAT_EQ(BodyScale(), 1.0f);
}

// Opening: the window starts from its initial state (cards out and closed, reload grey), and the reload
// button takes taps as soon as the window has opened, before the cards have come in.
TEST_F(WarRaceEnemyBodyTest, ReloadIsUsableOnceTheWindowHasOpenedAndTheWrappersReportTheirEnd) {
    EnterRace();
    auto& window = Enemies();
    auto& cards = window.m_enemyArray;
    ASSERT_TRUE(Click(Cell(0).m_btnBattle));
    // The window opens before its cards arrive, so the wait is for the reload button and not for
    // the button root, which comes later.
    ASSERT_TRUE(Pump([&] { return window.gameObject().activeSelf() && Interactable(window.m_reloadButton); }));
    EXPECT_EQ(window.m_reloadLabel->color(), kWhiteLabel);
    EXPECT_FALSE(Shown(window.m_buttonRoot)) << "the cards are still coming in";
    auto* last = cards.back()->gameObject().GetComponent<Norvik::UIMover>();
    EXPECT_NE(cards.back()->gameObject().rectTransform()->anchoredPosition().y, last->Origin().y) << "the last card has not risen yet";
    ASSERT_TRUE(Pump([&] { return Shown(window.m_buttonRoot); }));

    // The reversed order is a list of its own; the comparisons read the cards in their usual order
    // after the call.
    const auto reversed = window.ReverseEnemy();
    ASSERT_EQ(reversed.size(), cards.size());
    EXPECT_EQ(reversed.front().Get(), cards.back().Get());
    EXPECT_EQ(reversed.back().Get(), cards.front().Get());

    bool closed = false, shown = false;
    // The closing and the showing are run here without a tap, to check that each calls its end
    // step and leaves the body and the buttons as the next one needs them.
    window.CloseEnemys([&] { closed = true; });
    ASSERT_TRUE(Pump([&] { return closed; }));
    EXPECT_FLOAT_EQ(BodyScale(), 1.0f);
    EXPECT_FALSE(Shown(window.m_buttonRoot));
    window.ShowEnemys(true, [&] { shown = true; });
    ASSERT_TRUE(Pump([&] { return shown; }));
    EXPECT_TRUE(Shown(window.m_buttonRoot));

    // Init goes straight back to the starting state from an open window, without playing the
    // closing, so the checks follow with no frame in between.
    window.Init();
    EXPECT_FALSE(window.gameObject().activeSelf());
    EXPECT_FALSE(Interactable(window.m_reloadButton));
    for (auto& card : cards) EXPECT_FALSE(card->gameObject().activeSelf());
}

// The decorations grow back one after another, 0.1 s apart, each turning once about z in 0.2 s.
TEST_F(WarRaceSceneTest, DecorationsGrowBackInTurnWhileTurningOnce) {
    EnterRace();
    auto& window = Enemies();
    // Switched on by hand, since opening it through a tile would run the decorations before the
    // test could watch them.
    window.gameObject().SetActive(true);
    auto& decs = window.m_decArray;
    ASSERT_GE(decs.size(), 3u);
    auto scale = [&](std::size_t k) { return decs[k]->transform().localScale().x; };
    auto turn = [&](std::size_t k) { return decs[k]->transform().localEulerAngles().z; };
    window.Invisible();
    for (std::size_t k = 0; k < decs.size(); ++k) EXPECT_EQ(decs[k]->transform().localScale(), (engine::Vector3{0, 0, 0})) << k;
    window.Visible();
    // At 0.15 s the first has run three quarters of its 0.2 s, the second, begun at 0.1 s, a
    // quarter, and the third has not begun.
    World().Advance(0.15);
    EXPECT_GT(scale(0), scale(1)) << "the first is ahead";
    EXPECT_GT(scale(1), 0.0f) << "the second began at 0.1 s";
    EXPECT_FLOAT_EQ(scale(2), 0.0f) << "the third waits until 0.2 s";
    EXPECT_GT(turn(0), 180.0f) << "out-quad: past half a turn at three quarters of its time";
    // Brings the clock to 0.2 + 0.1 * n seconds for n decorations. The last starts at 0.1 * (n -
    // 1) and needs 0.2 s, so 0.1 s remains to spare.
    World().Advance(0.05 + 0.1 * decs.size());
    for (std::size_t k = 0; k < decs.size(); ++k) {
        EXPECT_FLOAT_EQ(scale(k), 1.0f) << k;
        // The turn is left at 360 and not folded back to 0, so code that reads the angle must
        // expect either for the same picture.
        EXPECT_NEAR(turn(k), 360.0f, 1e-3) << k;
    }
}

// The in-house board makes one race card per listed figure; the cards fill and draw like the game's.
class WarRaceEnemyOneTest : public WarRaceSceneTest {
protected:
    void SetUp() override {
        // The base set-up starts the server and the world, so it has to come before the race can
        // be entered.
        WarRaceSceneTest::SetUp();
        EnterRace();
        auto& scene = *Scene()->gameObject().scene();
        auto& root = scene.CreateUIObject("InHouse", &Scene()->gameObject());
        parent = &scene.CreateUIObject("Cards", &root);
        board = &root.AddComponent<Norvik::War::InHouse_WarRaceMapEnemy>();
        // The board makes its cards under this object during the frames below, so the parent has
        // to be set before them.
        board->m_parenet = parent;
        World().Step(2);
    }
    WarRaceEnemyOne& Card(std::size_t k) { return *board->m_cards[k].Get(); }
    // The scene owns both objects; the pointers hold only while the race scene is loaded.
    engine::GameObject* parent = nullptr;
    InHouse_WarRaceMapEnemy* board = nullptr;
};

TEST_F(WarRaceEnemyOneTest, TheBoardMakesOneCardPerListedFigure) {
    ASSERT_EQ(board->m_cards.size(), InHouse_WarRaceMapEnemy::kResourceIds.size());
    EXPECT_EQ(parent->transform().childCount(), 45u);
    // The last of the 45 cards, so the checks also show that the board finished its list.
    auto& card = Card(44);
    EXPECT_EQ(card.gameObject().parent(), parent);
    EXPECT_EQ(TextOf(card.m_fleetSizeLabel), Term("info_enemy_fleetsize"));
    EXPECT_EQ(TextOf(card.m_contributionLabel), Term("popup_info_base_contribution"));
    EXPECT_NE(TextOf(card.m_fleetSizeLabel), Term("no_such_term_anywhere")) << "the term is in the content";
    card.Name("Storm<b>");
    EXPECT_EQ(TextOf(card.m_name), engine::ui::EscapeRichText("Storm<b>"));
    // The two numbers are the ends of the enemy's score range, written with a tilde between them.
    card.Score({12, 40});
    EXPECT_EQ(TextOf(card.m_score), "12~40");
    card.SetSelected(true);
    EXPECT_TRUE(Shown(card.m_selected));
    card.SetSelected(false);
    EXPECT_FALSE(Shown(card.m_selected));
}

TEST_F(WarRaceEnemyOneTest, ShowPopsTheCardUpToFullSize) {
    auto& card = Card(0);
    // The card starts off and at scale zero, so Show has both to switch it on and to grow it.
    card.gameObject().SetActive(false);
    card.transform().SetLocalScale({0, 0, 0});
    card.Show();
    EXPECT_TRUE(card.gameObject().activeSelf());
    World().Advance(0.1);
    EXPECT_GT(card.transform().localScale().x, 0.7f) << "out-quad: three quarters at half its time";
    EXPECT_LT(card.transform().localScale().x, 0.8f);
    World().Advance(0.15);
    EXPECT_FLOAT_EQ(card.transform().localScale().x, 1.0f);
}

TEST_F(WarRaceEnemyOneTest, DifficultyLightsBarsByTheFleetRatio) {
    const auto green = Norvik::HelperColor::Make("#00FF65", 1.0f), yellow = Norvik::HelperColor::Make("#FFDD00", 1.0f),
               red = Norvik::HelperColor::Make("#FF3700", 1.0f);
    struct Row {
        float enemy, mine;
        int bars;
        engine::Color color;
    };
    // The bars follow the enemy's strength as a percentage of the player's: up to 70 one bar, up
    // to 90 two, up to 110 three, up to 130 four, above that five, with each limit belonging to
    // the lower step. 13 against 10 is 130%, so four. A player's strength of 0 gives five bars
    // instead of a division by zero.
    const Row rows[] = {
        {0, 100, 1, green},   {70, 100, 1, green},  {70.5f, 100, 2, green}, {90, 100, 2, green},
        {91, 100, 3, yellow}, {110, 100, 3, yellow}, {111, 100, 4, yellow}, {130, 100, 4, yellow},
        {131, 100, 5, red},   {13, 10, 4, yellow},  {1, 0, 5, red},
    };
    // One card serves all rows, so a row also has to switch off what the stronger one before it
    // lit.
    auto& card = Card(0);
    ASSERT_EQ(card.m_difficults.size(), 5u);
    for (const auto& row : rows) {
        card.Diffculty({row.enemy, row.mine});
        int lit = 0;
        for (std::size_t i = 0; i < card.m_difficults.size(); ++i) {
            auto* bar = card.m_difficults[i].Get();
            if (!bar->enabled()) continue;
            ++lit;
            // lit has just been raised, so the n-th lit bar must have index n - 1; a gap in the
            // row would break this.
            EXPECT_EQ(static_cast<int>(i), lit - 1) << "the lit bars come first";
            EXPECT_EQ(bar->color(), row.color) << row.enemy << " vs " << row.mine;
        }
        EXPECT_EQ(lit, row.bars) << row.enemy << " vs " << row.mine;
        EXPECT_EQ(card.m_name->color(), row.color) << row.enemy;
        EXPECT_EQ(card.m_contributionLabel->color(), row.color) << row.enemy;
    }
}

TEST_F(WarRaceEnemyOneTest, TheCommanderComesFromTheHeroPoolAndGoesBackWhenTheCardIsOff) {
    auto& card = Card(0);
    auto* holder = card.m_heroSingle.Get();
    auto& root = card.m_heroSingleRoot->transform();
    card.HeroImageId(1011);
    // The figure arrives over later frames, so it is awaited before anything is read from it.
    ASSERT_TRUE(Pump([&] { return holder->Figure() != nullptr; }));
    auto* figure = holder->Figure();
    EXPECT_EQ(figure->GetId(), 1011);
    EXPECT_EQ(&figure->gameObject().parent()->transform(), &root);
    EXPECT_TRUE(figure->gameObject().activeInHierarchy());
    EXPECT_TRUE(figure->Interactable());
    // Two placements follow each other on the same figure, so the second has to replace the scale
    // of the first and not multiply it.
    card.SetImageTransf("111_01_5");
    EXPECT_FLOAT_EQ(figure->transform().localScale().x, 0.4f);
    card.SetImageTransf("101_01_1");
    EXPECT_FLOAT_EQ(figure->transform().localScale().x, 0.5f);
    EXPECT_EQ(figure->AnchoredPosition(), (engine::Vector3{0, -80, 0}));

    card.HeroImageId(0);
    EXPECT_EQ(holder->Figure(), nullptr) << "no id, no figure";
    // The root is counted as well as the holder, since a holder that merely forgot its figure
    // would leave it standing under the card.
    EXPECT_EQ(root.childCount(), 0u);
    card.HeroImageId(701);
    ASSERT_TRUE(Pump([&] { return holder->Figure() != nullptr; }));
    // Switching the card off is enough to give the figure back; the id is not cleared first,
    // unlike above.
    card.gameObject().SetActive(false);
    EXPECT_EQ(holder->Figure(), nullptr);
    EXPECT_EQ(root.childCount(), 0u) << "the figure went back to the pool";
}

} // namespace wartest
