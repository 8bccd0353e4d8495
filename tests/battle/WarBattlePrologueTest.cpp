#include "WarBattleSceneFixture.h"

#include "battle/HelperDevelopInfo.h"
#include "core/SoundPlayers.h"
#include "start/RaceOwnPanel.h"

#include "engine/fs/Files.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace battletest {
namespace {

// A new guest signs in as `norvik --yes` does until the side choice has opened the opening battle; from
// there the test plays it through the battle scene's own parts.
class WarBattlePrologueTest : public WarBattleSceneTest {
protected:
    WarBattlePrologue* Prologue() { return World().FindObjectOfType<WarBattlePrologue>(); }
    Start::LoginEmpire* NamePrompt() {
        auto* panel = World().FindObjectOfType<Start::RaceOwnPanel>(true);
        auto* name = panel ? panel->Empire() : nullptr;
        return name && name->gameObject().activeInHierarchy() ? name : nullptr;
    }
    void UntilPrologue() {
        StartScene::s_answerDialogs = true;
        Start::LoginScene::s_autoPlay = true;
        Boot();
        ASSERT_TRUE(Pump([&] { return Prologue() != nullptr || Quit(); }, std::chrono::seconds(40))) << "the opening battle never loaded";
        StartScene::s_answerDialogs = false;
        Start::LoginScene::s_autoPlay = false;
        // From here on the test answers in place of the sign-in's auto-answer.
        if (auto* autoPlay = World().FindObjectOfType<Start::LoginAutoPlay>()) autoPlay->SetEnabled(false);
        ASSERT_TRUE(Player::PlayerSelect::Instance().PrologueActive());
        ASSERT_TRUE(Pump([&] { return Prologue()->IsPlaying() && !engine::ButtonClickLock::IsLocked(); }));
    }
    bool Shown(const engine::Ref<engine::GameObject>& go) { return go.Get() && go->activeInHierarchy(); }
    float CoverAlpha() { return Prologue()->m_background->color().a; }
    int Turn() {
        const auto& info = Player::PlayerWarBattle::Instance().RxTurnInfo().Value();
        return info ? info->current : -1;
    }
    // The login's name prompt follows once the battle scene has been unloaded.
    void UntilNamePrompt() {
        ASSERT_TRUE(Pump([&] { return NamePrompt() != nullptr; }, std::chrono::seconds(30))) << "the name prompt never showed";
        EXPECT_FALSE(SceneLoader::IsLoaded(SceneKind::WarBattle));
        EXPECT_FALSE(Player::PlayerSelect::Instance().PrologueActive());
        EXPECT_FALSE(engine::ButtonClickLock::IsLocked());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    }
};

// Skipping during the talk closes the talk box at once and goes on to the commander name without the
// closing narration; a cancelled skip goes on at normal speed whatever the speed was.
TEST_F(WarBattlePrologueTest, ASkipDuringTheTalkClosesItAndGoesOnToTheCommanderName) {
    UntilPrologue();
    auto* prologue = Prologue();
    auto* talk = prologue->m_dlgTalk.Get();
    EXPECT_FALSE(Shown(prologue->m_hudRoot));
    EXPECT_TRUE(Shown(prologue->m_prologueHudRoot));
    EXPECT_EQ(prologue->m_btnSkip->GetComponentInChildren<engine::Text>()->text(), Term("button_war_skip"));
    // The opening narration of chapter 100 for the chosen side, a line at a time.
    ASSERT_TRUE(Pump([&] { return Shown(prologue->m_narrationRoot) && !prologue->m_narrationLabel->text().empty(); }));
    EXPECT_EQ(prologue->m_narrationLabel->text(), "Line 1");
    PumpFor(3.05);
    EXPECT_EQ(prologue->m_narrationLabel->text(), "Line 2");
    // The talk of round 100 after the fleets have entered.
    ASSERT_TRUE(Pump([&] { return talk->IsShow() && talk->IsCompletedMessage() && !talk->m_messageLabel->text().empty(); }));
    EXPECT_FALSE(Shown(prologue->m_narrationRoot));
    EXPECT_TRUE(Scene()->m_myHeroOwn->GetOne(0)->gameObject().activeSelf());
    EXPECT_EQ(talk->m_talkerLabel->text(), "Aide");
    EXPECT_EQ(talk->m_messageLabel->text(), "Line 1");

    engine::Time::SetTimeScale(2);
    ASSERT_TRUE(Press(prologue->m_btnSkip.Get()));
    ASSERT_TRUE(ConfirmShown());
    EXPECT_EQ(Confirm()->GetNoteLabel()->text(), Term("popup_skipscene"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(prologue->m_btnSkip->interactable());
    Escape();
    ASSERT_TRUE(Pump([&] { return !ConfirmShown(); }));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(prologue->m_btnSkip->interactable());
    EXPECT_TRUE(talk->IsShow());

    PumpFor(0.3);
    ASSERT_TRUE(Press(prologue->m_btnSkip.Get()));
    ASSERT_TRUE(Press(Confirm()->GetBtnOk()));
    World().Step();
    EXPECT_FALSE(talk->IsShow()) << "the talk box stayed open after the skip";
    EXPECT_FALSE(Shown(prologue->m_narrationRoot));
    EXPECT_TRUE(prologue->IsSkip());
    UntilNamePrompt();
    const auto events = AnalyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "start_video_intro"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "start_video_skip"), events.end());
}

// Played through: from turn 7 the field fades to black over 15 s while the turns go on, then the closing
// narration, the cover and the commander name.
TEST_F(WarBattlePrologueTest, PlayedThroughTheFieldFadesFromTurnSevenAndTheNamePromptFollows) {
    UntilPrologue();
    auto* prologue = Prologue();
    auto* talk = prologue->m_dlgTalk.Get();
    ASSERT_TRUE(Pump([&] { return talk->IsShow(); }));
    // The opening fade has uncovered the field; taps on the talk read it through, a line at a time.
    EXPECT_FALSE(prologue->m_background->gameObject().activeSelf());
    for (int taps = 0; taps < 20 && talk->IsShow(); ++taps) {
        ASSERT_TRUE(Pump([&] { return !talk->IsShow() || talk->m_btnDone->interactable(); }));
        if (talk->IsShow()) { ASSERT_TRUE(engine::testing::Tap(World(), talk->m_btnDone->gameObject())); }
        World().Step();
    }
    ASSERT_TRUE(Pump([&] { return !talk->IsShow(); }));
    ASSERT_TRUE(Pump([&] { return Turn() == 6; }));
    EXPECT_FALSE(prologue->m_background->gameObject().activeSelf());
    ASSERT_TRUE(Pump([&] { return Turn() == 7; }));
    World().Step();
    EXPECT_TRUE(prologue->m_background->gameObject().activeSelf());
    EXPECT_LT(CoverAlpha(), 0.05f);
    PumpFor(3);
    EXPECT_NEAR(CoverAlpha(), 0.2f, 0.02f) << "the cover should reach a fifth after 3 of its 15 s";
    // The last turn wipes the raiders out; the closing narration follows on the darkening field.
    ASSERT_TRUE(Pump([&] { return Shown(prologue->m_narrationRoot); }, std::chrono::seconds(30)));
    EXPECT_EQ(Turn(), 10);
    // The closing narration stops the war music: it fades out while the first line shows.
    EXPECT_TRUE(Pump([&] { return !BgmManager::IsPlaying(BgmKind::bgm_war); }, std::chrono::seconds(3)));
    EXPECT_TRUE(Shown(prologue->m_narrationRoot));
    EXPECT_FALSE(prologue->IsSkip());
    UntilNamePrompt();
}

// An opening battle asset that does not read ends the opening battle at once; the sign-in goes on.
class WarBattleBrokenPrologueTest : public WarBattleSceneTest {
protected:
    void SetUp() override {
        WarBattleSceneTest::SetUp();
        engine::fs::WriteAll(m_dir / "pack" / "data" / "battle" / "Tutorial_Prologue.json", R"({"data": {"Tutorial_Prologue": {}}})");
    }
};

TEST_F(WarBattleBrokenPrologueTest, ABrokenOpeningBattleIsLeftAndTheSignInGoesOn) {
    SignInToLobby();
    const auto events = AnalyticsEvents();
    EXPECT_EQ(std::find(events.begin(), events.end(), "start_video_intro"), events.end());
}

// The opening battle's reader, on its own.
TEST(HelperDevelopInfo, ReadsTheOpeningBattleWholeOrLeavesTheRecord) {
    SingletonRegistry::ResetAllForTests();
    auto& battle = Player::PlayerWarBattle::Instance();
    const std::string fleets = R"("my_fleets": [{"fleetId": 5, "shipNumber": 4}, null, {"fleetId": 6, "shipNumber": 3}], "enemy_fleets": [null, {"fleetId": 9}])";
    const std::string head = R"("my_empire_name": "A", "enemy_empire_name": "B", "my_formation": 6001, "enemy_formation": 6002,
        "my_empire_hero": 701, "enemy_empire_hero": 801, "turn_info": {"distance": 1200, "max": 3, "current": 0}, "field_buff": [], )";
    const std::string rest = head + R"("turn_datas": [{"turnCur": 1, "distance": 1200, "actions": []}])";
    auto wrap = [](const std::string& body) { return R"({"data": {"Tutorial_Prologue": {"data": {)" + body + "}}}}"; };
    ASSERT_TRUE(HelperDevelopInfo::Load_TutorialPrologue_FromJson(wrap(fleets + ", " + rest)));
    ASSERT_EQ(battle.MyRxFleetList().size(), 2u);
    EXPECT_EQ(battle.MyRxFleetList()[1]->Value()->local_pos_index, 2) << "a null entry keeps its place";
    EXPECT_EQ(battle.MyRxFleetList()[1]->Value()->local_ship_max, 3);
    EXPECT_EQ(battle.EnemyRxFleetList()[0]->Value()->local_pos_index, 1);
    EXPECT_EQ(battle.my_hero_image_id, 701);
    EXPECT_EQ(battle.enemy_formation, 6002);
    EXPECT_EQ(battle.RxTurnInfo().Value()->max, 3);
    EXPECT_EQ(battle.TurnDataList().size(), 1u);

    struct Case {
        const char* name;
        std::string text;
    };
    const Case broken[] = {
        {"no JSON", "{"},
        {"no innermost data", R"({"data": {"Tutorial_Prologue": {}}})"},
        {"a member missing", wrap(fleets + R"(, "my_empire_name": "A")")},
        {"a mistyped member", wrap(fleets + ", " + head + R"("turn_datas": 5)")},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(HelperDevelopInfo::Load_TutorialPrologue_FromJson(c.text));
        EXPECT_EQ(battle.my_empire_name, "A");
        EXPECT_EQ(battle.MyRxFleetList().size(), 2u) << "a broken asset changed the record";
    }
    SingletonRegistry::ResetAllForTests();
}

} // namespace
} // namespace battletest
