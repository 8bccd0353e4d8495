/*
 * Checks the cut-in scene and the single hero scene, mostly for input they must refuse or survive:
 * a number out of range, an unknown skill id and a figure that has been released. The warnings in
 * the captured log tell a refusal from a click that did nothing.
 */
#include "DevScenesFixture.h"

#include "devtools/InhouseHeroSingle.h"
#include "devtools/InhouseHeroSkill.h"

namespace devtest {
namespace {

using Norvik::InHosue::InhouseHeroSingle;
using Norvik::InHosue::InhouseHeroSkill;

TEST_F(DevScenesTest, CutinTestPlaysTheChosenCutinAndRefusesANumberBeyondTheLargeOnes) {
    auto* test = StartScene<InhouseHeroSkill>("cutin");
    ASSERT_NE(test, nullptr);
    ASSERT_TRUE(Pump([&] { return test->m_playerSmall.Get() != nullptr; })) << "the cut-ins were not built from the pack";
    EXPECT_FALSE(test->m_playerSmall->gameObject().activeSelf());
    EXPECT_FALSE(test->m_enemySmall->gameObject().activeSelf());
    const int larges = static_cast<int>(test->m_playerLarges.size());
    ASSERT_GT(larges, 0);
    EXPECT_EQ(LabelOf("BtnPlayerLarge"), "Player large 1");

    engine::LogCapture log;
    // Large cut-ins are numbered from 1, so 0 and larges + 1 are the nearest numbers outside the
    // range.
    for (int num : {0, larges + 1, 1000}) {
        test->OnClick_PlayerLarge(num);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "OnClick_PlayerLarge => num이 범위를 벗어났어요.")) << num;
        // Without clearing, the first warning would also satisfy the checks for the next numbers.
        log.Clear();
    }
    EXPECT_FALSE(test->IsPlaying());

    Tap("BtnPlayerSmall");
    ASSERT_TRUE(Pump([&] { return test->PlayedCount() == 1 && !test->IsPlaying(); }));
    // A skill id the table does not hold plays as a common skill, with a warning.
    test->m_enemySkillId = 99999;
    Tap("BtnEnemySmall");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "skill 99999 is not in the hero skill table"));
    ASSERT_TRUE(Pump([&] { return test->PlayedCount() == 2 && !test->IsPlaying(); }));
}

TEST_F(DevScenesTest, HeroFigureTestDoesNothingWithoutAFigure) {
    auto* test = StartScene<InhouseHeroSingle>("hero");
    ASSERT_NE(test, nullptr);
    ASSERT_NE(test->m_target.Get(), nullptr);
    // Loading has to finish before Release, or a figure arriving late could undo the empty state
    // this test needs.
    Pump([&] { return !test->m_target->IsLoading(); });
    engine::LogCapture log;
    test->m_target->Release();
    DropdownNamed("Emotion").SetValue(3);
    Tap("BtnShow");
    Tap("BtnEmotion");
    EXPECT_FALSE(log.Contains("emotion"));
    EXPECT_FALSE(log.Contains("situation"));
}

} // namespace
} // namespace devtest
