/*
 * Opens the island compare popup once for each of its three buttons and checks which answer runs,
 * that the popup closes and whether the callbacks stay set.
 */
#include "IslandWindowFixture.h"

#include "island/IslandCompareWindow.h"

#include "ui/UIButtonOne.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace islandtest {
namespace {

using Norvik::Island::IslandCompareWindow;

TEST_F(IslandWindowsTest, ComparePopupShowsBothIslandsAndRunsOneAnswerOnce) {
    auto& window = *IslandCompareWindow::Build(*scene, canvas).GetComponent<IslandCompareWindow>();
    auto* view = window.GetView();
    struct Case {
        const char* name;
        // A function instead of a button pointer, so the button is looked up in the view at the
        // moment of the click.
        engine::Button* (*button)(Norvik::Island::IslandCompareWindowView&);
        int yes, no;
        bool answersKept;
    };
    const Case cases[] = {
        {"yes", [](Norvik::Island::IslandCompareWindowView& v) { return v.YesButtonOne()->Button(); }, 1, 0, false},
        {"no", [](Norvik::Island::IslandCompareWindowView& v) { return v.NoButtonOne()->Button(); }, 0, 1, false},
        {"close", [](Norvik::Island::IslandCompareWindowView& v) { return v.CancelButton(); }, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int yes = 0, no = 0;
        // Set again for each case, since yes and no leave both callbacks empty.
        window.onYes = [&] { ++yes; };
        window.onNo = [&] { ++no; };
        window.ShowIslandComparePopup(Island(4, 12), Island(1, 8));
        world.Step(2);
        ASSERT_TRUE(window.IsShow());
        for (size_t i = 0; i < 5; ++i) {
            // The first argument of `Island` counts from 1 and the pictures from 0: 4 lights index
            // 3, and 1 lights index 0.
            EXPECT_EQ(view->m_new.envAnis[i]->gameObject().activeSelf(), i == 3);
            EXPECT_EQ(view->m_old.envAnis[i]->gameObject().activeSelf(), i == 0);
        }
        EXPECT_EQ(view->m_new.maxLevel->text(), "12");
        EXPECT_EQ(view->m_old.maxLevel->text(), "8");

        ASSERT_TRUE(engine::testing::Click(*c.button(*view)));
        world.Step();
        EXPECT_FALSE(window.IsShow());
        EXPECT_EQ(yes, c.yes);
        EXPECT_EQ(no, c.no);
        // Either answer clears both callbacks, so a later press cannot run an old one; closing
        // keeps both.
        EXPECT_EQ(static_cast<bool>(window.onYes), c.answersKept);
        EXPECT_EQ(static_cast<bool>(window.onNo), c.answersKept);
    }
}

} // namespace
} // namespace islandtest
