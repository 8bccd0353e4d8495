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
    EXPECT_FLOAT_EQ(panel->UnlockRoot()->transform().localScale().x, 0);
    panel->Show();
    EXPECT_TRUE(panel->Body()->activeSelf());
    int completed = 0;
    panel->Close([&] { ++completed; });
    EXPECT_FALSE(panel->Body()->activeSelf());
    EXPECT_FALSE(panel->Background()->activeSelf());
    EXPECT_EQ(completed, 1);
    panel->Init(false);
    EXPECT_FALSE(panel->Background()->activeSelf());
}

TEST_F(LevelUpUserPanelTest, NoteCursorWalksTheListThenReportsTheEnd) {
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
    world.Scenes().LoadScene(Norvik::SceneKindUtil::ToName(Norvik::SceneKind::Game), engine::LoadSceneMode::Additive);
    world.Step();
    auto* common = Norvik::GameCommon::Instance();
    ASSERT_NE(common, nullptr);
    auto* held = common->GetLevelPanel().Get<LevelUpUserPanel>();
    ASSERT_NE(held, nullptr);
    held->Init(true);
    held->Show();
    common->CloseAllPopups();
    EXPECT_FALSE(held->Body()->activeSelf());
}

} // namespace
