#include "WarBattleSceneFixture.h"

#include "battle/WarBattleMapBackground.h"
#include "network/HttpStatusCode.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <vector>

namespace battletest {
namespace {

std::string SpriteName(const engine::Image* image) { return image && image->sprite() ? image->sprite()->name : std::string(); }

// A race battle from the lobby: the field and the cards come from the battle of the ready preset's own
// fleets against the recorded opponent, the show sequence plays the fleets in, the replay runs to the end
// and the battle goes on to the race war through its result.
TEST_F(WarBattleSceneTest, ARaceBattleFromTheLobbyReplaysAndReturnsToTheLobby) {
    SignInToLobby();
    EnterBattle();
    auto* scene = Scene();
    EXPECT_EQ(scene->GetFakeScene()->GetSceneKind(), SceneKind::WarBattle);
    EXPECT_EQ(scene->m_info->m_view->m_my.name->text(), Player::PlayerEmpire::Instance()->GetInfo()->name);
    EXPECT_EQ(scene->m_info->m_view->m_enemy.name->text(), "Tessal Watch");
    // Both fleets of the ready preset in its first two places, the enemy's two; the fifth card stays
    // empty and hidden.
    auto& mine = *scene->m_myHeroOwn.Get();
    ASSERT_NE(mine.GetOne(1)->Fleet(), nullptr);
    EXPECT_EQ(mine.GetOne(0)->Fleet()->fleetId, 8001);
    EXPECT_EQ(mine.GetOne(1)->Fleet()->fleetId, 8002);
    EXPECT_EQ(mine.GetOne(1)->View()->m_slotNumber->text(), "2");
    EXPECT_FLOAT_EQ(mine.GetOne(0)->View()->m_shipGageCur->fillAmount(), 1) << "12 of 12 ships";
    EXPECT_EQ(mine.GetOne(2)->Fleet(), nullptr);
    EXPECT_FALSE(scene->m_control->activeSelf());
    EXPECT_FALSE(scene->m_prologue->m_prologueHudRoot->activeSelf());
    EXPECT_EQ(scene->m_map->MyFleetList().size(), 2u);
    ASSERT_NE(scene->m_battle->MapBg(), nullptr);
    EXPECT_EQ(scene->m_battle->MapBg()->gameObject().parent(), &scene->m_map->gameObject()) << "the field's own background";
    EXPECT_FLOAT_EQ(scene->m_map->GetMyFleet(0)->transform().localScale().x, 0);
    const int turns = Player::PlayerWarBattle::Instance().RxTurnInfo().Value()->max;
    EXPECT_GT(turns, 1);

    // The fleets and their cards enter; the player's before the enemy's.
    ASSERT_TRUE(Pump([&] { return mine.GetOne(0)->gameObject().activeSelf(); }));
    EXPECT_FALSE(scene->m_enemyHeroOwn->GetOne(0)->gameObject().activeSelf());
    UntilControls();
    EXPECT_TRUE(scene->m_enemyHeroOwn->GetOne(1)->gameObject().activeSelf());
    EXPECT_FALSE(mine.GetOne(2)->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(scene->m_map->GetEnemyFleet(1)->transform().localScale().x, 1);
    EXPECT_EQ(SpriteName(scene->m_imgSpeed.Get()), "btn_battle_speed_x1");
    EXPECT_EQ(scene->m_btnPause->GetComponentInChildren<engine::Text>()->text(), Term("button_war_pause"));
    EXPECT_EQ(scene->m_btnSkip->GetComponentInChildren<engine::Text>()->text(), Term("button_war_skip"));

    // The banner opens the info bar, which counts both sides' ships up to their totals (12 + 8 and 6 + 5).
    ASSERT_TRUE(Pump([&] { return scene->m_info->m_view->m_my.fleetAmount->text() == "20"; }));
    ASSERT_TRUE(Pump([&] { return scene->m_info->m_view->m_enemy.fleetAmount->text() == "11"; }));

    // The last turn, then the end: the battle goes on to the race war.
    ASSERT_TRUE(Pump([&] { return Scene() && Scene()->IsDoEnd(); }, std::chrono::seconds(30)));
    EXPECT_FALSE(Scene()->IsSkip());
    EXPECT_EQ(Player::PlayerWarBattle::Instance().RxTurnInfo().Value()->current, turns);
    ASSERT_TRUE(Pump([&] { return RaceBackThroughResult(); })) << "the battle never went on to the race war";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(Player::PlayerWarBattle::Instance().MyRxFleetList().empty());
}

// Both formations' slot grids are drawn inside the field's frame, and none under a fleet card at the
// screen's edges.
TEST_F(WarBattleSceneTest, TheSlotGridsLieInsideTheFieldClearOfTheFleetCards) {
    SignInToLobby();
    EnterBattle();
    UntilControls();
    const engine::DrawList list = engine::BuildDrawList(World());
    const engine::GameObject& map = Scene()->m_map->gameObject();
    std::optional<engine::Rect> field;
    std::vector<engine::Rect> slots, cards;
    for (const auto& c : list.commands) {
        if (!c.object || !c.object->parent()) continue;
        const engine::GameObject& parent = *c.object->parent();
        if (c.object->GetName() == "Background" && &parent == &map) field = c.rect;
        if (parent.GetName() == "MyFormation" || parent.GetName() == "EnemyFormation") slots.push_back(c.rect);
        if (c.object->GetName() == "Background" && parent.parent() && parent.parent()->GetName() == "WarBattleFleetOne") cards.push_back(c.rect);
    }
    ASSERT_TRUE(field);
    EXPECT_EQ(slots.size(), 50u);
    EXPECT_GE(cards.size(), 4u);
    const auto overlap = [](engine::Rect a, engine::Rect b) { return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax(); };
    for (const auto& slot : slots) {
        EXPECT_TRUE(slot.x >= field->x && slot.xMax() <= field->xMax() && slot.y >= field->y && slot.yMax() <= field->yMax())
            << "slot at " << slot.x << "," << slot.y << " outside the field";
        for (const auto& card : cards) EXPECT_FALSE(overlap(slot, card)) << "slot at " << slot.x << "," << slot.y << " under a card";
    }
}

// Speed, pause, skip and the back key all act on the game's time scale.
TEST_F(WarBattleSceneTest, SpeedPauseSkipAndTheBackKeyKeepTheTimeScale) {
    SignInToLobby();
    EnterBattle();
    UntilControls();
    auto* scene = Scene();

    // Double speed, then pause twice: the second press changes nothing, resuming returns to double.
    ASSERT_TRUE(Press(scene->m_btnSpeed.Get()));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
    EXPECT_EQ(SpriteName(scene->m_imgSpeed.Get()), "btn_battle_speed_x2");
    ASSERT_TRUE(Press(scene->m_btnPause.Get()));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(scene->m_pause->activeSelf());
    EXPECT_FALSE(scene->m_btnSkip->gameObject().activeSelf());
    EXPECT_EQ(scene->m_pause->GetComponentInChildren<engine::Text>()->text(), Term("info_war_pause"));
    scene->OnClick_Pause();   // the button is hidden; a second pause from code changes nothing either
    EXPECT_FLOAT_EQ(scene->TimeScaleCur(), 2);
    const int turn = Player::PlayerWarBattle::Instance().RxTurnInfo().Value()->current;
    PumpFor(3);
    EXPECT_EQ(Player::PlayerWarBattle::Instance().RxTurnInfo().Value()->current, turn) << "the replay went on while paused";
    ASSERT_TRUE(Press(scene->m_btnStart.Get()));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
    EXPECT_FALSE(scene->m_pause->activeSelf());
    EXPECT_TRUE(scene->m_btnSkip->gameObject().activeSelf());

    // Skip at double speed and cancel (by the back key): double speed again.
    ASSERT_TRUE(Press(scene->m_btnSkip.Get()));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(ConfirmShown());
    EXPECT_EQ(Confirm()->GetNoteLabel()->text(), Term("msg_war_skipwarshowresult"));
    Escape();
    ASSERT_TRUE(Pump([&] { return !ConfirmShown(); }));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);

    // The back key opens the question; a second press within 0.2 s of real time is ignored, a third
    // after it cancels.
    PumpFor(0.3);
    Escape();
    ASSERT_TRUE(ConfirmShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    PumpFor(0.05);
    Escape();
    PumpFor(0.05);
    EXPECT_TRUE(ConfirmShown()) << "a press within 0.2 s cancelled the question";
    PumpFor(0.15);
    Escape();
    ASSERT_TRUE(Pump([&] { return !ConfirmShown(); }));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);

    // Skip confirmed: the replay stops at once, normal speed, and the battle leaves.
    ASSERT_TRUE(Press(scene->m_btnSkip.Get()));
    ASSERT_TRUE(ConfirmShown());
    ASSERT_TRUE(Press(Confirm()->GetBtnOk()));
    ASSERT_TRUE(Pump([&] { return !Scene() || Scene()->IsDoEnd(); }));
    if (Scene()) {
        EXPECT_TRUE(Scene()->IsSkip());
        for (const auto& fleet : Scene()->m_map->MyFleetList()) EXPECT_FALSE(fleet->IsMoving());
    }
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(SfxManager::IsPlaying(SfxKind::move_fleet));
    ASSERT_TRUE(Pump([&] { return RaceBackThroughResult(); }));
    EXPECT_LT(Player::PlayerWarBattle::Instance().RxTurnInfo().Value()->current, 5) << "the skip did not stop the replay";
}

// The bounty tutorial's end: a refused end is shown and the battle goes on without the tutorial's step.
class WarBattleBountyTutorialTest : public WarBattleSceneTest {
protected:
    std::string ExtraReplies() const override { return R"({"Tutorial_End": {"status": 122}})"; }
};

TEST_F(WarBattleBountyTutorialTest, ARefusedTutorialEndStillLeavesTheBattle) {
    SignInToLobby();
    BattleTutorial tutorial;
    tutorial.id = 1221;
    TutorialManagerLink::Set(&tutorial);
    EnterBattle();
    UntilControls();
    EXPECT_TRUE(tutorial.battle);
    EXPECT_FALSE(tutorial.touchblock);
    ASSERT_TRUE(Press(Scene()->m_btnSkip.Get()));
    ASSERT_TRUE(Press(Confirm()->GetBtnOk()));
    ASSERT_TRUE(Pump([&] { return RaceBackThroughResult(); })) << "the battle waited on the refused tutorial end";
    EXPECT_EQ(CountMethod("mutation Tutorial_End 122"), 1);
    EXPECT_TRUE(Toasted(Network::HttpStatusUtil::ToStr(static_cast<Network::HttpStatusCode>(122))));
    // The record of 1100 is a win; the tutorial's own step did not run.
    EXPECT_EQ(tutorial.calls, (std::vector<std::string>{"battle on", "won", "battle off"}));
    EXPECT_TRUE(tutorial.touchblock);
    TutorialManagerLink::Unset(&tutorial);
}

} // namespace
} // namespace battletest
