/*
 * Tests the level-up panel in three layers, each fixture building on the one before. The first
 * creates a bare panel and checks the level comparison, the initial state and the note cursor. The
 * second adds a skeleton whose events time the sequence and puts both the empire record and the
 * last seen level at 9. The third adds terms and the unlock table, so that a note stage follows
 * the level-up stage. A sequence is prepared in the order SetLevel, TryLevelUp, Init and Play, and
 * PlayerSelect holds the seen level that decides whether there is anything to play.
 */
#include "popups/LevelUpUserPanel.h"

#include "core/GameCommon.h"
#include "core/GameScene.h"
#include "core/SceneKind.h"
#include "player/PlayerSelect.h"

#include "PopupFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

using namespace Norvik::Popups;
using Norvik::Player::PlayerSelect;

namespace {

struct LevelUpUserPanelTest : popuptest::PopupFixture {
    LevelUpUserPanel* panel = nullptr;
    LevelUpUserPanelTest() { panel = &LevelUpUserPanel::Create(*canvasObject); }
};

// A level counts as a rise only when it is above the stored one, so 10 passes against 9 while 0,
// -3, 4 and 9 do not. Asking has no side effect, which is why the same stored value serves all the
// cases.
TEST_F(LevelUpUserPanelTest, OnlyALevelAboveTheLastSeenOneIsARise) {
    PlayerSelect::Instance().EmpireLevel = 9;
    struct Case {
        const char* name;
        int level;
        bool rise;
    };
    const Case cases[] = {{"none yet", 0, false}, {"below zero", -3, false}, {"the level seen", 9, false},
                          {"below the level seen", 4, false}, {"a rise", 10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->SetLevel(c.level);
        EXPECT_EQ(panel->TryLevelUp(), c.rise);
        EXPECT_EQ(PlayerSelect::Instance().EmpireLevel, 9);  // only the level-change moment moves it
    }
}

TEST_F(LevelUpUserPanelTest, InitHidesTheCloseButtonAndNoteAndSetsTheDimmer) {
    panel->Init(true);
    EXPECT_TRUE(panel->Background()->activeSelf());
    EXPECT_FALSE(panel->CloseButton()->activeSelf());
    EXPECT_FALSE(panel->Note()->activeSelf());
    EXPECT_FALSE(panel->DoneButton()->interactable());
    // The unlock stage starts at scale 0, so it stays invisible until its own scale-in.
    EXPECT_FLOAT_EQ(panel->UnlockRoot()->transform().localScale().x, 0);
    panel->Show();
    EXPECT_TRUE(panel->Body()->activeSelf());
    int completed = 0;
    // With no sequence running, Close hides the body and the dimmer and calls back at once; no
    // frame is stepped before the checks.
    panel->Close([&] { ++completed; });
    EXPECT_FALSE(panel->Body()->activeSelf());
    EXPECT_FALSE(panel->Background()->activeSelf());
    EXPECT_EQ(completed, 1);
    panel->Init(false);
    EXPECT_FALSE(panel->Background()->activeSelf());
}

TEST_F(LevelUpUserPanelTest, NoteCursorWalksTheListThenReportsTheEnd) {
    // The cursor starts before the first entry, so NextMessage has to be called once before there
    // is a current message. Stepping past "b" returns false and leaves no current message again.
    panel->SetMessageList({"a", "b"});
    EXPECT_FALSE(panel->CurrentMessage().has_value());
    EXPECT_TRUE(panel->NextMessage());
    EXPECT_EQ(panel->CurrentMessage(), "a");
    EXPECT_TRUE(panel->NextMessage());
    EXPECT_EQ(panel->CurrentMessage(), "b");
    EXPECT_FALSE(panel->NextMessage());
    EXPECT_FALSE(panel->CurrentMessage().has_value());
}

TEST_F(LevelUpUserPanelTest, TheGameSceneHoldsThePanelAndASceneChangeHidesIt) {
    Norvik::RegisterGameScene();
    // The scene is loaded additively, so the test scene with its canvas stays alive beside it.
    world.Scenes().LoadScene(Norvik::SceneKindUtil::ToName(Norvik::SceneKind::Game), engine::LoadSceneMode::Additive);
    world.Step();
    auto* common = Norvik::GameCommon::Instance();
    ASSERT_NE(common, nullptr);
    // This is the panel held by the game scene, not the one the fixture created.
    auto* held = common->GetLevelPanel().Get<LevelUpUserPanel>();
    ASSERT_NE(held, nullptr);
    held->Init(true);
    held->Show();
    common->CloseAllPopups();
    EXPECT_FALSE(held->Body()->activeSelf());
}

} // namespace

#include "data/InfoTermTable.h"
#include "data/LevelTables.h"
#include "player/PlayerEmpire.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/ui/Text.h"

namespace {

const char* kSpin = R"({"name":"spin","events":{"txt_on":{},"lv_change":{}},
  "animations":{"into":{"duration":1,"events":[{"name":"txt_on","time":0.2},{"name":"lv_change","time":0.6}]},"idle":{"duration":1}}})";

// Supplies what a sequence needs to run: a skeleton with the two events and matching level 9
// records. The second animation is left null, and the sequence still plays to its end.
struct LevelUpPlay : LevelUpUserPanelTest {
    int completed = 0;
    LevelUpPlay() {
        auto& spinGo = scene->CreateUIObject("Spin", panel->Body());
        auto& spin = spinGo.AddComponent<engine::SkeletonGraphic>(engine::SkeletonData::FromJson(kSpin));
        spin.Initialize(true);
        panel->SetAnimations(&spin, nullptr);
        auto empire = std::make_shared<Norvik::Player::PlayerEmpireInfo>();
        empire->level = 9;
        Norvik::Player::PlayerEmpire::Instance()->UpdateInfo(empire, true);
        PlayerSelect::Instance().EmpireLevel = 9;
    }
    // TryLevelUp must accept the level before Init and Play prepare and start the sequence. The
    // callback only counts, so a sequence ending twice would show up.
    void Start(int level) {
        panel->SetLevel(level);
        ASSERT_TRUE(panel->TryLevelUp());
        panel->Init(true);
        panel->Play(0, [this] { ++completed; });
    }
};

TEST_F(LevelUpPlay, TheLevelMovesAtTheLevelChangeEventAndTheCloseTapEndsTheSequence) {
    Start(10);
    // The level change comes 0.6 seconds into the animation, which itself starts only after the
    // scale-in. At 0.7 seconds it is therefore still ahead, and at 1.1 seconds it has passed.
    world.Advance(0.7);  // scale-in and the text-on event
    EXPECT_EQ(PlayerSelect::Instance().EmpireLevel, 9);
    EXPECT_EQ(panel->LevelText()->text(), "9");
    world.Advance(0.4);  // past the level change
    EXPECT_EQ(PlayerSelect::Instance().EmpireLevel, 10);
    EXPECT_EQ(panel->LevelText()->text(), "10");
    world.Advance(1.0);
    EXPECT_TRUE(panel->CloseButton()->activeSelf());
    EXPECT_EQ(Norvik::Player::PlayerEmpire::Instance()->GetInfo()->level, 10);  // before the tap
    // The close button being visible is not the end: the callback waits for the tap.
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(Tap(*panel->CloseButton()));
    world.Advance(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(panel->Body()->activeSelf());
    // Level 10 has now been seen, so the same level is no longer a rise and would not be played
    // again.
    panel->SetLevel(10);
    EXPECT_FALSE(panel->TryLevelUp());
}

// The panel is hidden at 0.3 seconds, before the level change event. The seen level must still
// reach 11 and the callback must still run without a tap, or the caller would wait forever and the
// same rise would count as new.
TEST_F(LevelUpPlay, ASequenceHiddenBySceneChangeStillCompletes) {
    Start(11);
    world.Advance(0.3);
    panel->Close();
    world.Advance(2.0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(PlayerSelect::Instance().EmpireLevel, 11);
    EXPECT_FALSE(panel->Body()->activeSelf());
}

TEST_F(LevelUpPlay, ALaterPlayFinishesTheEarlierOneFirst) {
    Start(11);
    world.Advance(0.3);
    int second = 0;
    panel->Play(0, [&] { ++second; });
    // The earlier callback runs inside the second Play, before any frame passes, so no caller
    // loses its completion.
    EXPECT_EQ(completed, 1);
    world.Advance(2.0);
    ASSERT_TRUE(Tap(*panel->CloseButton()));
    world.Advance(0.5);
    EXPECT_EQ(second, 1);
}

} // namespace

namespace {

// Adds the three note texts and the unlock table to the playable panel. The {0} in the first text
// is replaced by the level reached.
struct LevelUpNotes : LevelUpPlay {
    LevelUpNotes() {
        Norvik::InfoTermTable::SetTerms({{"info_release_gremlin", "Gremlins at level {0}"},
                                         {"info_release_war", "War"},
                                         {"info_release_reinforce", "Reinforce"}});
        bool loaded = false;
        world.StartRoutine([](bool& done) -> engine::Routine {
            engine::Routine load = Norvik::UserLevelUnLockTable::Instance().DoLoad(0, 100, nullptr);
            co_await std::move(load);
            done = true;
        }(loaded));
        // Loading is a routine, so it needs a few frames before a test may start a sequence.
        world.Step(3);
    }
    // The same button has two jobs: during typing it completes the text, and afterwards it moves
    // on to the next note.
    bool TapDone() { return Tap(panel->DoneButton()->gameObject()); }
};

TEST_F(LevelUpNotes, EachNoteNeedsATapAfterItIsTypedAndTheLastCloseEndsIt) {
    Start(10);
    world.Advance(2.0);
    ASSERT_TRUE(Tap(*panel->CloseButton()));  // the level-up stage
    world.Advance(0.6);                        // the unlock stage scales in; the first note types
    EXPECT_FALSE(panel->CloseButton()->activeSelf());
    ASSERT_TRUE(panel->Note()->activeSelf());
    ASSERT_TRUE(TapDone());                    // finishes the typing at once
    EXPECT_EQ(panel->Message()->text(), "Gremlins at level 10");
    // A few frames let the panel go from typing to waiting, so that the next tap counts as "next"
    // and not as "finish typing".
    world.Step(3);
    ASSERT_TRUE(TapDone());                    // next note
    world.Advance(0.5);
    EXPECT_EQ(panel->Message()->text(), "War");
    ASSERT_TRUE(TapDone());
    // Tapped just as the last note has typed itself out, a frame before it waits for its tap: that tap
    // ends the notes.
    for (int i = 0; panel->Message()->text() != "Reinforce" && i < 120; ++i) world.Step();
    EXPECT_FALSE(panel->CloseButton()->activeSelf());
    ASSERT_TRUE(engine::testing::Click(*panel->DoneButton()));
    world.Advance(0.2);
    EXPECT_TRUE(panel->CloseButton()->activeSelf()) << "the tap was swallowed";
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(Tap(*panel->CloseButton()));
    world.Advance(0.2);
    EXPECT_EQ(completed, 1);
}

} // namespace
