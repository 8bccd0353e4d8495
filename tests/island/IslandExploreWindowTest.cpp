/*
 * Drives the explore window through its cancel, explore and close buttons in a running world. Both
 * questions are answered with OK, and the number of island requests counted once the window is
 * open must be the same at the end.
 */
#include "IslandWorld.h"

#include "island/IslandExploreWindow.h"

namespace islandtest {
namespace {

using Norvik::Island::IslandExploreWindow;

using IslandExploreWindowTest = IslandWorldTest;

TEST_F(IslandExploreWindowTest, AsksAndTellsButSendsNothing) {
    SignIn();
    auto* window = Open<IslandExploreWindow>(IslandExploreWindow::kPrefabAddress);
    ASSERT_NE(window, nullptr);
    int closed = 0;
    window->OnClosed = [&closed] { ++closed; };
    window->Show({}, false);
    World().Step(2);
    auto islandCalls = [this] {
        auto methods = GraphQLMethods();
        return std::count_if(methods.begin(), methods.end(), [](const std::string& m) { return m.find("Island") != std::string::npos; });
    };
    // Counted only after the window has opened, so requests made by signing in or opening it are
    // left out of the final comparison.
    const auto sent = islandCalls();
    auto& view = *window->GetView();

    ASSERT_TRUE(Press(view.m_btnCancel.Get()));
    World().Step(3);
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_TRUE(engine::testing::Click(*Dialog()->GetBtnOk()->Button()));
    World().Step(3);
    EXPECT_FALSE(Toasted("toast_start_discover")) << "a cancel does nothing after its question";

    ASSERT_TRUE(Press(view.m_btnExplore.Get()));
    World().Step(3);
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_TRUE(engine::testing::Click(*Dialog()->GetBtnOk()->Button()));
    EXPECT_TRUE(Toasted("toast_start_discover"));
    EXPECT_TRUE(Toasted("toast_island_discover"));

    ASSERT_TRUE(Press(view.m_btnClose.Get()));
    // The wait is for exactly one call: a window that closed twice before the first look would
    // never satisfy it.
    EXPECT_TRUE(Pump([&] { return closed == 1; }));
    EXPECT_EQ(islandCalls(), sent);
}

} // namespace
} // namespace islandtest
