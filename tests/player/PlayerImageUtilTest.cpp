/*
 * Pins how a numeric hero image id turns into a picture name, the aide, npc and raid flags and a
 * grade, and how a grade picks its frame.
 */
#include "player/PlayerImageUtil.h"

#include <gtest/gtest.h>

using namespace Norvik::Player;

TEST(PlayerHeroImageUtil, ImageIdKindsNamesAndGradeFrames) {
    struct Case {
        int id;
        const char* name;
        bool aide, npc, raid;
        int grade;
    };
    // 1302 is padded to six digits, 001302, and split as 001, 30 and 2, the last digit being the
    // grade. Its neighbour 1301 is an npc and raid id instead.
    const Case cases[] = {
        {301012, "hero_301_01_2", false, false, false, 2},
        {405023, "hero_405_02_3", false, false, false, 3},
        {701, "hero_701_1", true, false, false, 1},
        {702, "hero_702_1", true, false, false, 2},
        {805, "npc_805", false, true, false, 5},
        {851, "npc_851", false, true, false, 1},
        {910, "npc_910", false, true, false, 0},
        {1301, "npc_1301", false, true, true, 1},
        {1302, "hero_001_30_2", false, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(PlayerHeroImageUtil::GetResId(c.id), c.name);
        EXPECT_EQ(PlayerHeroImageUtil::IsAide(c.id), c.aide);
        EXPECT_EQ(PlayerHeroImageUtil::IsNpc(c.id), c.npc);
        EXPECT_EQ(PlayerHeroImageUtil::IsRaid(c.id), c.raid);
        EXPECT_EQ(PlayerHeroImageUtil::ToGrade(c.id), c.grade);
    }
    // A frame is the grade plus one, held between 1 and 7, so -1 gives 1 and 9 gives 7.
    const std::pair<int, int> frames[] = {{-1, 1}, {0, 1}, {1, 2}, {5, 6}, {6, 7}, {9, 7}};
    for (auto [grade, frame] : frames) EXPECT_EQ(PlayerHeroImageUtil::ToGradeResId(grade), frame) << grade;

    int loaded = 0;
    PlayerHeroImageUtil::LoadGradeSingleAsync(nullptr, 0, [&](const engine::Sprite* sprite) {
        EXPECT_EQ(sprite, nullptr);
        ++loaded;
    });
    EXPECT_EQ(loaded, 1) << "no frame for grade 0, answered at once";
}
