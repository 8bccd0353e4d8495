#include "HeroSceneFixture.h"

#include "core/HelperColor.h"
#include "network/HttpStatusCode.h"
#include "player/PlayerGremlin.h"
#include "popups/SortPopup.h"
#include "ui/ToggleController.h"

#include "StandinHero.h"

namespace herotest {
namespace {

using Norvik::HelperColor;

TEST_F(HeroSceneTest, RowsShowTheirHeroesLevelNameJobStatsPostGremlinAndLock) {
    EnterHeroScene();
    struct Case {
        std::int64_t uid;
        std::string level, name, job, portrait, ornament;
        std::string attack, defence, govern, leadership;
        std::string post;   // the post icon, empty without one
        bool gremlin, locked;
    };
    // Each total is the stat, plus the hero's special bonus where it names the stat (9001's leadership +5,
    // 9003's attack +3, 9004's govern +10), plus what its gremlins' options add (9002, 9004, 9005); the
    // sample title adds nothing to stats.
    const Case cases[] = {
        // Commands the sample world's fleet 8001.
        {9001, "Lv.1", "Brann", "Repeater expert", "hero_001_02_1", "", "30", "20", "10", "145", "icon_status_01", false, false},
        {9002, "Lv.12", "Cass", "Repeater expert", "hero_001_03_1", "", "68", "45", "20", "260", "", true, true},
        {9003, "Lv.3", "Edda", "Gunnery master", "hero_001_04_1", "", "21", "12", "8", "90", "", false, false},
        // Governs the sample world's island 6101; grade 4 wears the second ornament.
        {9004, "Lv.8", "Falk", "Tax collector", "hero_001_05_1", "grade_deco_02", "40", "40", "109", "182", "icon_status_03", true, false},
        // Grade 5, with stats in the thousands.
        {9005, "Lv.20", "Gudrun", "Gunnery master", "hero_001_06_1", "grade_deco_01", "1,250", "2,400", "3,106", "12,000", "", true, true},
        // Posted to a fleet the player does not own: no post icon.
        {9009, "Lv.2", "Brann", "Repeater expert", "hero_001_02_1", "", "20", "20", "10", "101", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        auto* row = Row(c.uid);
        ASSERT_NE(row, nullptr);
        auto& view = *row->GetView();
        EXPECT_FALSE(row->IsStatusEmptyActive());
        EXPECT_EQ(view.m_heroLevel->text(), c.level);
        EXPECT_EQ(view.m_heroName->text(), c.name);
        EXPECT_EQ(view.m_heroJob->text(), c.job);
        EXPECT_EQ(SpriteOf(view.m_heroIcon.Get()), c.portrait);
        EXPECT_FALSE(SpriteOf(view.m_heroGrade.Get()).empty());
        EXPECT_EQ(SpriteOf(view.m_gradeSlot.Get()), c.ornament);
        const auto grade = Norvik::Player::PlayerHero::Instance().GetInfoOrNull(c.uid)->grade;
        EXPECT_EQ(view.m_coverDeco->color(), HelperColor::Make(HelperColor::GetGradeStr(grade + 1), 1.0f));
        EXPECT_EQ(view.m_statAttack->text(), c.attack);
        EXPECT_EQ(view.m_statDefense->text(), c.defence);
        EXPECT_EQ(view.m_statAdmin->text(), c.govern);
        EXPECT_EQ(view.m_statLeadership->text(), c.leadership);
        EXPECT_EQ(SpriteOf(view.m_assignIcon.Get()), c.post);
        EXPECT_EQ(Shown(view.m_gremlinIcon.Get()), c.gremlin);
        EXPECT_EQ(SpriteOf(view.m_lockedSellIcon.Get()), c.locked ? "icon_slot_locked" : "icon_slot_unlocked");
        EXPECT_EQ(view.m_lockedSellIcon->color(), c.locked ? engine::Color(0, 0, 0, 1) : engine::Color(1, 1, 1, 0.8f));
        EXPECT_FLOAT_EQ(view.m_lockedSellBg->color().a, c.locked ? 1.0f : 120.0f / 255.0f);
        EXPECT_TRUE(Shown(view.m_lockRoot.Get()));
        EXPECT_FALSE(Shown(view.m_fireRoot.Get()));
        EXPECT_FALSE(Shown(view.m_new.Get()));
    }
}

} // namespace
} // namespace herotest
