// The developer test scenes exist only in builds with NORVIK_DEVTOOLS; the walk visits them there.
#ifdef NORVIK_DEVTOOLS
#include "ScreenWalk.h"

#include "devtools/DevScenesFixture.h"
#include "devtools/HttpTest.h"
#include "devtools/InhouseBattleFleet.h"
#include "devtools/InhouseChat.h"
#include "devtools/InhouseHeroSingle.h"
#include "devtools/InhouseHeroSkill.h"
#include "devtools/InhouseIslandWorldOne.h"

#include "data/ResourceText.h"
#include "war/WarRaceEnemyOne.h"

#include "engine/core/Scene.h"

namespace {

using namespace Norvik::InHosue;

class DevScenesWalkTest : public devtest::DevScenesTest {
protected:
    void SetUp() override {
        DevScenesTest::SetUp();
        audit.StartLook(World());
    }
    void TearDown() override {
        audit.EndLook();
        DevScenesTest::TearDown();
    }

    // Audits the labels of the canvas of the test scene that holds `component`.
    template <class T>
    void Walk(const std::string& name) {
        SCOPED_TRACE(name);
        auto* test = StartScene<T>(name);
        ASSERT_NE(test, nullptr) << name;
        World().Step(5);   // the cut-ins and figures come in from the pack
        auto* canvas = engine::testing::FindByName(World(), "Canvas");
        ASSERT_NE(canvas, nullptr);
        EXPECT_GE(audit.Labels("dev " + name, *canvas), 2) << name;
        for (auto* go : {engine::testing::FindByName(*canvas, "Title")})
            if (go) audit.Fits("dev " + name, *go, walk::ReferenceScreen());
        audit.Look("dev " + name);
        ++visited;
    }

    walk::ScreenAudit audit;
    int visited = 0;
};

TEST_F(DevScenesWalkTest, EveryDeveloperSceneShowsReadableLabels) {
    Walk<InhouseBattleFleet>("fleet");
    Walk<InhouseHeroSkill>("cutin");
    Walk<InhouseHeroSingle>("hero");
    Walk<InhouseIslandWorldOne>("island");
    Walk<InhouseChat>("chat");
    Walk<HttpTest>("probe");
    Walk<Norvik::War::InHouse_WarRaceMapEnemy>("raceenemy");
    EXPECT_EQ(visited, static_cast<int>(DevScenes::Names().size()));
    EXPECT_TRUE(audit.Findings().empty()) << audit.Findings().size() << " finding(s):\n" << audit.Report();
}

// The labels read in Korean as well.
TEST_F(DevScenesWalkTest, DeveloperLabelsReadInKorean) {
    Norvik::Player::PlayerSetting::SetLang(Norvik::ResourceText::kLanguageKorean);
    ASSERT_TRUE(Norvik::Player::PlayerSetting::Save());
    Walk<HttpTest>("probe");
    EXPECT_EQ(LabelOf("BtnAddCash"), "다이아 추가");
    EXPECT_TRUE(audit.Findings().empty()) << audit.Report();
}

} // namespace

#endif // NORVIK_DEVTOOLS
