/*
 * Checks the resource reward panel with and without a record, then its play routine, which waits
 * for OK but leaves the panel open for its owner to close.
 */
#include "PlayToEnd.h"
#include "popups/PopupFixture.h"

#include "island/RewardResoucePanel.h"

#include "engine/ui/Text.h"

namespace {

using islandtest::PlayToEnd;
using Norvik::Island::RewardResoucePanel;

using RewardResoucePanelTest = popuptest::PopupFixture;

TEST_F(RewardResoucePanelTest, ShowsZerosWithoutResourcesAndEndsOnOk) {
    auto& panel = RewardResoucePanel::Create(*scene, canvasObject);
    panel.Show();
    world.Step();
    // No record must count as no resources and still write zeros into the labels.
    panel.SetInfo(std::nullopt);
    EXPECT_FALSE(panel.HaveResources());
    auto& view = *panel.GetView();
    for (auto* t : {view.m_gold.Get(), view.m_mineral.Get(), view.m_elements[0].number.Get(), view.m_elements[1].number.Get(),
                    view.m_elements[2].number.Get()})
        EXPECT_EQ(t->text(), "0");
    panel.SetInfo(Norvik::IslandReward::Resources{12000, 300, 1, 2, 3});
    EXPECT_TRUE(panel.HaveResources());
    EXPECT_EQ(view.m_gold->text(), "12,000");

    // OK before the scale-in has finished ends the wait as soon as the routine gets there.
    auto done = std::make_shared<bool>(false);
    // The routine gets a shared flag, so it can set it after its last wait without depending on
    // this test's locals.
    panel.StartRoutine(PlayToEnd(&panel, done));
    world.Step();
    // The press comes one step after the start and must be remembered until the routine begins to
    // wait.
    panel.Onclick_OkButton();
    world.Advance(1.0);
    EXPECT_TRUE(*done);
    EXPECT_TRUE(panel.gameObject().activeSelf()) << "the owner closes the panel";
}

} // namespace
