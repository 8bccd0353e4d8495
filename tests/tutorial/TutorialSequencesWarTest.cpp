// The bounty hunt's sequence: never offered by the list, and its end after the battle as the battle
// scene runs it.
#include "TutorialFixture.h"
#include "TutorialRecorder.h"

#include "tutorial/TutorialSequencesWar.h"

#include "engine/routine/Routine.h"

namespace tutorialtest {
namespace {

using namespace Norvik;

TEST_F(TutorialFixture, TheBountySequenceIsNeverOffered) {
    auto* bounty = manager->GetSeqOrNull(1221);
    ASSERT_NE(dynamic_cast<TutorialSequenceWarBounty*>(bounty), nullptr);
    EXPECT_EQ(Position(bounty), 19);
    EXPECT_EQ(bounty->GetMinimumLevel(), 40);
    for (int level : {0, 40, 99}) {
        SCOPED_TRACE(level);
        Empire(level);
        Records(AllIds("N"));
        EXPECT_FALSE(bounty->IsPlayable());
        auto onlyBounty = AllIds("R");
        onlyBounty[1221] = "N";
        Records(onlyBounty);
        EXPECT_FALSE(bounty->IsPlayable());
        EXPECT_FALSE(manager->IsPlayable()) << "with every other id rewarded nothing is offered";
    }
}

TEST_F(TutorialFixture, AfterTheBountyBattleTheTipFollowsTheResultAndTheOverlayGoesOff) {
    auto& recorder = manager->gameObject().AddComponent<Recorder>();
    manager->SetDlgTip(&recorder);
    auto* bounty = manager->GetSeqOrNull(1221);
    ASSERT_NE(bounty, nullptr);
    Empire(40);
    Records(AllIds("N"));
    for (const auto& [won, tip] : {std::pair{true, 201}, std::pair{false, 202}}) {
        SCOPED_TRACE(won ? "won" : "lost");
        recorder.tips.clear();
        bounty->ActiveId = 1221;
        manager->SetActive(true);
        manager->SetBattleWin(won);
        auto running = manager->StartRoutine(bounty->DoCustomWarBounty());
        world.Step(5);
        EXPECT_EQ(recorder.tips, (std::vector<std::int64_t>{tip}));
        EXPECT_TRUE(recorder.tipShown) << "the tip stays up for its time";
        EXPECT_TRUE(manager->IsActive());
        world.Step(200);
        EXPECT_FALSE(static_cast<bool>(running)) << "the step ends";
        EXPECT_FALSE(recorder.tipShown);
        EXPECT_FALSE(manager->IsActive());
        EXPECT_FALSE(manager->IsBattleWin()) << "the result is not carried to the next battle";
    }
}

} // namespace
} // namespace tutorialtest
